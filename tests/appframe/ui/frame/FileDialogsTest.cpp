/*
 * Checks that the file dialog shows sizes and dates in German form, using one file of known size
 * and time in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include "appframe/ui/frame/FileDialogs.h"
#include "tests/support/Folders.h"
#include "tests/support/widgets/Controls.h"

namespace appframe {
namespace {

using namespace testsupport;

// Whatever the system's locale, which Qt's file model would follow.
TEST(FileDialogs, ShowSizesAndDatesInTheProgramsGerman) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TemporaryFolder folder;
    QFile file(QString::fromStdString((folder / "Stütze.col").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(123456, 'x'));
    // A fixed time makes the expected text independent of the day on which the test runs.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 29), QTime(10, 5)), QFileDevice::FileModificationTime));
    file.close();
    // Makes the dialog open in this folder, where the file is then looked up.
    RememberFolderOf(folder / "Stütze.col");

    QWidget parent;
    Drive(
        [&] {
            EXPECT_EQ(AskFileToOpen(parent, {"Stützen (*.col)", "col"}), std::nullopt);
        },
        On<QFileDialog>([](QFileDialog& dialog) {
            const auto& details = Find<QTreeView>(dialog, "treeView");
            const auto shown = [&](int column) {
                const QAbstractItemModel& files = *details.model();
                const QModelIndexList rows = files.match(files.index(0, 0, details.rootIndex()), Qt::DisplayRole,
                                                         "Stütze.col", 1, Qt::MatchExactly);
                return rows.isEmpty() ? std::string() : rows[0].siblingAtColumn(column).data().toString().toStdString();
            };
            // Qt's file model reads the folder in the background, so the row is absent at first
            // and shown() returns an empty text until it arrives.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(3).empty(); }));
            // 123456 / 1024 = 120.5625, rounded to two decimals and written with a comma.
            EXPECT_EQ(shown(1), "120,56 KiB");
            EXPECT_EQ(shown(3), "29.12.26 10:05");
            Screenshot(dialog, "file-open");
            dialog.reject();
        }));
    // Settings and default locale are shared by the process, so both are reset for the tests that
    // follow.
    QSettings().clear();
    QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace appframe
