/*
 * Looks up printed texts by number, joins a resource library by name at run time, and checks the
 * version record and exported entry of three libraries. The text tests go through one helper,
 * which turns a plain number into a TextId, so that whole ranges can be looped over. A name that
 * no library has must end in an exception.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "appframe/core/Format.h"
#include "resources/chain/ResourceChain.h"
#include "tests/support/Folders.h"

namespace appframe {
namespace {

std::string Text(int number) { return LoadText(static_cast<TextId>(number)); }

TEST(Resources, TextsComeByNumberAsTheyStand) {
    EXPECT_EQ(Text(8001), "Material");
    EXPECT_EQ(Text(8173), "Absch.\nNr.");
    EXPECT_EQ(Text(8011), "");
    EXPECT_EQ(Text(5000), "Muster A   Seite 1");
    EXPECT_EQ(Text(8404), "[kN/m3]");
    EXPECT_EQ(Format(TextId{8277}, 4, 25.0), "E = 25 kN/m3");
}

TEST(Resources, NoPrintedTextIsMissing) {
    for (int number = 8000; number <= 8445; ++number) {
        // An unused number must give an empty text and a used one must not, so the comparison
        // fails on a text that is gone and also on one that turns up at 8011.
        const bool unused = number == 8011 || number == 8012 || (number >= 8050 && number <= 8105);
        EXPECT_EQ(Text(number).empty(), unused) << number;
    }
    for (int number = 5000; number <= 5007; ++number) EXPECT_NE(Text(number), "");
}

TEST(Resources, TheLibraryThatJoinedFirstWins) {
    // The load comes first, so both texts must hold with heatprint already joined.
    LoadResourceLibrary("heatprint");
    EXPECT_EQ(Text(91), "Stahlbetonstütze EC2");
    EXPECT_EQ(Text(92), "4.50g");
}

TEST(Resources, EachLibraryHasItsVersionAndItsExport) {
    const struct {
        const char* name;
        ResourceVersion version;
    } libraries[] = {
        {"colprint", {"1.0.0.1", "4.10.0.1", "Veltraz ZQ Stahlbetonstützen, Resource-DLL für Ausgabe"}},
        {"heatprint", {"1.0.0.1", "4.10.0.1", "Veltraz ZQ  Wärmebedarsausweis, Resource-DLL für Ausgabe"}},
        {"footres", {"1.10.001", "1.10", "Veltraz ZQ Resource-DLL für Eingabe"}},
    };
    for (const auto& [name, expected] : libraries) {
        const ResourceVersion* version = FindResourceVersion(name);
        ASSERT_NE(version, nullptr) << name;
        EXPECT_STREQ(version->fileVersion, expected.fileVersion);
        EXPECT_STREQ(version->productVersion, expected.productVersion);
        EXPECT_STREQ(version->description, expected.description);

        // RTLD_NOW binds the library's undefined functions at once, so one that cannot be resolved
        // fails here and not at a later call.
        void* library = dlopen((testsupport::BuildFolder() / Format("lib/lib%s.so", name)).c_str(), RTLD_NOW);
        ASSERT_NE(library, nullptr) << name;
        EXPECT_NE(dlsym(library, "InitKVT93DLL"), nullptr) << name;
    }
}

TEST(Resources, AMissingLibraryIsReported) { EXPECT_THROW(LoadResourceLibrary("missing"), std::runtime_error); }

}  // namespace
}  // namespace appframe
