#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "appframe/core/PrivateWorkingFolder.h"

namespace appframe {

struct CommandLine {
    QStringList arguments;                     // as given, without the program's name
    std::vector<std::filesystem::path> files;  // the same as absolute paths, for a program that opens files
};

// Turns Qt's own buttons, dialogs and number formats German.
void UseGerman();

// A running program. It is made after the QApplication:
//
//     QApplication qt(argc, argv);
//     return ZPLRApp().Run(QApplication::arguments().mid(1));
//
// The user's data, which the programs share, lie in the folder "veltraz" of the standard place for data.
class ZOpranoApp {
public:
    // The name is that of the executable, its settings file and its desktop entry.
    ZOpranoApp(QString name, std::vector<std::string> resourceLibraries);
    virtual ~ZOpranoApp() = default;

    // Loads the texts, enters the private working folder and calls InitInstance. False, after a message, on a failure.
    bool Start(const QStringList& arguments);
    // Start and the event loop, which a termination signal ends too. Returns the exit code.
    int Run(const QStringList& arguments);

    virtual std::string GetVeltrazZQProgramNr() const = 0;

protected:
    // Makes the main frame, which the derived class owns, and shows it.
    virtual void InitInstance(const CommandLine& commandLine) = 0;

private:
    QString name_;
    std::vector<std::string> resourceLibraries_;
    std::optional<PrivateWorkingFolder> workingFolder_;
};

}  // namespace appframe
