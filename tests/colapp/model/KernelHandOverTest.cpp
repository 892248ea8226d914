/*
 * Runs the column kernel on a complete document. The options, system, sections, supports and loads
 * write one after another into a shared block, entry1 calculates on that block, and the test reads
 * the results back from it. The polygon also travels through the file PLRDAT.POL in the working
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>

#include "colapp/model/sections/ZPLRPolygon.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/colapp/model/DocumentFixtures.h"
#include "tests/support/Folders.h"

namespace colapp {
namespace {

TEST(KernelHandOver, KernelFindsEachSectionAndThePolygonInTheCatalogue) {
    // The catalogue has a bare file name, so the working folder must be switched before the
    // sections are handed over.
    const testsupport::TemporaryWorkingFolder folder;
    ZPLRDoc document;
    fixtures::FillGeneralDocument(document);
    SCrossSections& sections = document.GetCrossSections();
    auto& polygon = *static_cast<ZPLRPolygon*>(sections.Find(SectionType::Polygon, "Konsole"));
    // A trapezoid closed by repeating its first point: parallel sides of 0.6 and 0.4 m, 0.4 m
    // apart, give 0.2 m².
    polygon.points = {{0, 0}, {0.6f, 0}, {0.4f, 0.4f}, {0, 0.4f}, {0, 0}};

    ColumnKernelBlock block{};
    document.GetBerechnungsOption().FillKernelBlock(block, 50);
    ASSERT_EQ(document.GetGeometrie()->FillKernelBlock(block, sections), FillOutcome::Filled);
    ASSERT_EQ(sections.FillKernelBlock(block), FillOutcome::Filled);
    ASSERT_EQ(document.GetAuflagers()->FillKernelBlock(block), FillOutcome::Filled);
    // Three sections in use, the second of them the polygon: one record of 1,614 bytes behind the count.
    ASSERT_EQ(std::string(block.sectionKind, block.sectionCount), "RPK");
    EXPECT_EQ(std::string(block.sectionKey[1], 4), "0002");
    EXPECT_EQ(std::filesystem::file_size("PLRDAT.POL"), 1696u);
    ASSERT_TRUE(document.GetCombination().FillKernelPermanentLoads(block));
    block.methodFlag = 1;  // the first order is enough
    entry1(&block);

    constexpr double kAreaTolerance = 1e-6;
    ASSERT_EQ(block.errorCode, 0);
    EXPECT_NEAR(block.sectionArea[0], 0.4 * 0.4, kAreaTolerance);
    EXPECT_NEAR(block.sectionArea[1], (0.6 + 0.4) / 2 * 0.4, kAreaTolerance);
    EXPECT_NEAR(block.sectionArea[2], std::numbers::pi * 0.2 * 0.2, kAreaTolerance);
    // An ASSERT, because the next line indexes with resultCount - 1.
    ASSERT_EQ(block.resultCount, document.GetGeometrie()->GetPointCount());
    EXPECT_FLOAT_EQ(block.resN[block.resultCount - 1], -1.35f * 900);
}

}  // namespace
}  // namespace colapp
