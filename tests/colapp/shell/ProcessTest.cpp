// colapp as a process of its own.

#include <gmock/gmock.h>

#include <QProcess>
#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/Folders.h"

namespace colapp {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

// Bounds each of the three waits on its own, so one signal can take about 90 s before the test
// fails.
constexpr int kWaitMilliseconds = 30000;

// Looks at direct entries only and goes by the name's prefix. A missing folder throws instead of
// giving an empty list.
std::vector<fs::path> WorkingFolders(const fs::path& temporary) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(temporary)) {
        if (entry.path().filename().string().starts_with("veltraz-")) folders.push_back(entry.path());
    }
    return folders;
}

TEST(Process, ATerminationSignalEndsItWithoutLeavingItsWorkingFolder) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const testsupport::TemporaryFolder temporary;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString folder = QString::fromStdString(temporary.Path().string());
        // The search below looks only in this folder, so the program must put its temporary files
        // there.
        for (const char* variable : {"TMPDIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            environment.insert(variable, folder);
        }
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QString::fromStdString((testsupport::BuildFolder() / "bin/colapp").string()), {});
        ASSERT_TRUE(program.waitForStarted(kWaitMilliseconds));

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
        // The signal may go out only once the folder exists; otherwise finding none at the end
        // would prove nothing.
        while (WorkingFolders(temporary.Path()).empty() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_THAT(WorkingFolders(temporary.Path()), SizeIs(1));

        kill(static_cast<pid_t>(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(kWaitMilliseconds));
        // A process killed by the signal itself would report CrashExit. The program has to end by
        // its own exit, with 130 for SIGINT (2), 143 for SIGTERM (15) and 129 for SIGHUP (1).
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 128 + signal);
        EXPECT_THAT(WorkingFolders(temporary.Path()), IsEmpty());
    }
}

}  // namespace
}  // namespace colapp
