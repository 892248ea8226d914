/*
 * Starts a program on an existing QApplication and runs its event loop. Run calls Start, which
 * sets names and language, loads the resource libraries, resolves the arguments and lets the
 * derived class build its frame in InitInstance. A std::exception from the libraries onwards
 * becomes a message, and Run returns EXIT_FAILURE without entering the loop.
 */
#include "appframe/ui/frame/ZOpranoApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdlib>

#include "appframe/core/ZOpranoControlValues.h"
#include "appframe/ui/dialogs/Messages.h"
#include "appframe/ui/frame/TerminationSignals.h"

namespace appframe {
namespace {

constexpr const char* kMaker = "veltraz";

CommandLine Resolve(const QStringList& arguments) {
    CommandLine commandLine{arguments};
    for (const QString& argument : arguments) {
        // Empty arguments stay in the raw list but name no file.
        if (!argument.isEmpty()) commandLine.files.push_back(std::filesystem::absolute(argument.toStdString()));
    }
    return commandLine;
}

std::filesystem::path UserDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(data.toStdString()) / kMaker;
}

}  // namespace

void UseGerman() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Owned by qApp, which must therefore exist. If the catalogue does not load, Qt's texts stay
    // untranslated.
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

ZOpranoApp::ZOpranoApp(QString name, std::vector<std::string> resourceLibraries)
    : name_(std::move(name)), resourceLibraries_(std::move(resourceLibraries)) {}

bool ZOpranoApp::Start(const QStringList& arguments) {
    QApplication::setOrganizationName(kMaker);
    QApplication::setApplicationName(name_);
    QApplication::setDesktopFileName(name_);
    UseGerman();
    try {
        for (const std::string& library : resourceLibraries_) LoadResourceLibrary(library);
        ZOpranoControlValues::setDefaultPath(UserDataFolder());
        // Must precede entering the working folder, or relative paths would be resolved there.
        const CommandLine commandLine = Resolve(arguments);
        workingFolder_.emplace();
        InitInstance(commandLine);
        return true;
    } catch (const std::exception& failure) {
        Opra_MessageBox(failure.what(), "Das Programm kann nicht gestartet werden", MessageStyle::Stop);
        return false;
    }
}

int ZOpranoApp::Run(const QStringList& arguments) {
    // Made before Start and kept until the loop ends, so it spans both.
    const TerminationSignals terminations;
    return Start(arguments) ? QApplication::exec() : EXIT_FAILURE;
}

}  // namespace appframe
