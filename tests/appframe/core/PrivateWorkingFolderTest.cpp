/*
 * Checks that a private folder is the current one while its object lives, and that its end
 * restores the former folder and removes its own.
 */
#include "appframe/core/PrivateWorkingFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace appframe {
namespace {

namespace fs = std::filesystem;

TEST(PrivateWorkingFolder, IsCurrentUnsharedAndGoneAfterwards) {
    const fs::path start = fs::current_path();
    fs::path used;
    {
        const PrivateWorkingFolder folder;
        used = folder.Path();
        EXPECT_TRUE(fs::equivalent(fs::current_path(), used));
        EXPECT_EQ(fs::status(used).permissions(), fs::perms::owner_all);
        // The relative name puts this into the first object's folder; the second must start
        // without it.
        std::ofstream("scratch") << "x";
        const PrivateWorkingFolder second;
        EXPECT_FALSE(fs::exists("scratch"));
    }
    EXPECT_EQ(fs::current_path(), start);
    EXPECT_FALSE(fs::exists(used));
}

TEST(PrivateWorkingFolder, SaysWhenThereIsNoPlaceForIt) {
    const fs::path usual = fs::temp_directory_path();
    setenv("TMPDIR", "/no/such/folder", 1);
    EXPECT_THROW(PrivateWorkingFolder(), std::runtime_error);
    // The environment outlives the test, so later ones would find no temporary folder.
    setenv("TMPDIR", usual.c_str(), 1);
}

}  // namespace
}  // namespace appframe
