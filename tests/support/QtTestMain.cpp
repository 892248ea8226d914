#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/Folders.h"
#include "tests/support/TestTexts.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // Settings and user data of a test never meet those of the user or of another test.
    const testsupport::TemporaryFolder home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "HOME"}) {
        qputenv(variable, home.Path().c_str());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    testsupport::LoadTestTexts();
    return RUN_ALL_TESTS();
}
