/*
 * Starts a program with the tests' environment less three display variables, waits for it to
 * finish and returns its exit code and both output streams.
 */
#include "tests/support/process/Execute.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace testsupport {

Outcome Execute(const std::filesystem::path& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) environment.remove(variable);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program.c_str(), arguments);
    // In milliseconds. A failed expectation does not return, so an outcome is handed back even
    // then.
    EXPECT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

}  // namespace testsupport
