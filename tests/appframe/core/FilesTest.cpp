/*
 * Checks in temporary folders that saving either replaces a file completely or leaves the old one
 * alone, and that a document changes its path and modified mark only once a save has succeeded.
 * Failures have to arrive as FileError, and where the message is tested, it has to name the path.
 */
#include "appframe/core/Files.h"

#include <gmock/gmock.h>

#include "appframe/core/ZDocument.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Folders.h"

namespace appframe {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testsupport::FileSizeLimit;
using testsupport::TemporaryFolder;

TEST(Files, ASaveThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    SaveFileSafely(folder / "a", Bytes{1, 2, 3});
    {
        // 101 bytes are one too many. The block lifts the limit again before the folder is
        // examined.
        const FileSizeLimit limit(100);
        EXPECT_THROW(SaveFileSafely(folder / "a", Bytes(101)), FileError);
    }
    EXPECT_EQ(ReadWholeFile(folder / "a"), (Bytes{1, 2, 3}));
    // A count of 1 shows that no half-written helper file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, SavingKeepsPermissionsAndLinks) {
    const TemporaryFolder folder;
    SaveFileSafely(folder / "a", "old");
    fs::permissions(folder / "a", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("a", folder / "link");

    // Saving through the link has to change the file behind it, not put a file in the link's
    // place.
    SaveFileSafely(folder / "link", Bytes{7});
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(ReadWholeFile(folder / "a"), Bytes{7});
    EXPECT_EQ(fs::status(folder / "a").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, FailuresNameTheFile) {
    const TemporaryFolder folder;
    EXPECT_THAT([&] { ReadWholeFile(folder / "missing"); }, ThrowsMessage<FileError>(HasSubstr("missing")));
    EXPECT_THAT([&] { SaveFileSafely(folder / "missing/a", "x"); }, ThrowsMessage<FileError>(HasSubstr("missing/a")));
    EXPECT_THROW(ReadWholeFile(folder.Path()), FileError);
    EXPECT_THROW(SaveFileSafely(folder.Path(), "x"), FileError);
}

TEST(Document, OnlyASuccessfulSaveBindsTheFileAndClearsTheModifiedMark) {
    const TemporaryFolder folder;
    ZDocument document;
    document.SetPositionName("Stütze S1");
    document.SetModifiedFlag();

    EXPECT_THROW(document.Save(folder / "missing/a"), FileError);
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(document.GetPathName().empty());

    document.Save(folder / "a");
    EXPECT_FALSE(document.IsModified());

    ZDocument loaded;
    loaded.Load(folder / "a");
    EXPECT_EQ(loaded.GetPositionName(), "Stütze S1");
    // Loading binds the document to its file, just as a successful save does.
    EXPECT_EQ(loaded.GetPathName(), folder / "a");
}

}  // namespace
}  // namespace appframe
