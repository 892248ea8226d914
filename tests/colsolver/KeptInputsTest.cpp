// Inputs that once came back as a success with values that are not finite numbers, kept as they were found.
#include <cstring>
#include <fstream>
#include <iterator>

#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

std::string KeptInput(const char* name) {
    std::ifstream file(testsupport::SourceFolder() / "tests/colsolver/data" / name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

// A whole block as the column model hands it over: a circle with a radius of 5e29 m, whose area is too large for
// the float of the section area.
TEST(KernelKeptInput, ACircleOfHugeRadiusIsRefused) {
    const std::string bytes = KeptInput("huge-circle.blk");
    ColumnKernelBlock block{};
    ASSERT_EQ(bytes.size(), sizeof block);
    std::memcpy(&block, bytes.data(), sizeof block);
    ASSERT_EQ(block.sectionKind[0], 'K');
    EXPECT_EQ(entry1(&block), 1);
    EXPECT_EQ(static_cast<KernelError>(block.errorCode), KernelError::SectionOutOfRange);
}

// A catalogue whose square has corners at 1e20 m: finite coordinates, an area of 1e40 m².
TEST(KernelKeptInput, AHugeSquareOfTheCatalogueIsRefused) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(KeptInput("huge-square.pol"));
    const auto column = KernelColumn().Polygon(1).Segment(2, 2).Cantilever().HeadLoad("V ", 0, 500);
    EXPECT_EQ(ErrorOf(column), KernelError::SectionOutOfRange);
}

// Each section finite in floats, but wider than a section may be.
TEST(KernelKeptInput, ASquareOfTheCatalogueBeyondTheLongestDimensionIsRefused) {
    const TemporaryWorkingFolder folder;
    const auto column = KernelColumn().Polygon(1).Segment(2, 2).Cantilever().HeadLoad("V ", 0, 500);
    for (const float half : {3e9f, 1000.1f}) {
        CatalogPolygon square{{{-half, -half}, {half, -half}, {half, half}, {-half, half}}, {{0, 0}}};
        WriteCatalog(CatalogBytes({square}));
        EXPECT_EQ(ErrorOf(column), KernelError::SectionOutOfRange) << half;
    }
    WriteCatalog(CatalogBytes({testsupport::RectanglePolygon(1000, 1000)}));
    EXPECT_NE(ErrorOf(column), KernelError::SectionOutOfRange);
}

// The block of a column of the general method, with its catalogue, whose concrete has fck = 6·10⁻³⁹ N/mm² and
// absurd partial factor and ultimate strain. It passed the input check, and the run took more than a second before it
// failed with code 5.
TEST(KernelKeptInput, AbsurdMaterialValuesAreRefusedAtOnce) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(KeptInput("absurd-concrete.pol"));
    const std::string bytes = KeptInput("absurd-concrete.blk");
    ColumnKernelBlock block{};
    ASSERT_EQ(bytes.size(), sizeof block);
    std::memcpy(&block, bytes.data(), sizeof block);
    ASSERT_LT(block.fck, 1e-30f);
    EXPECT_EQ(entry1(&block), 1);
    EXPECT_EQ(static_cast<KernelError>(block.errorCode), KernelError::MaterialOutOfRange);
}

}  // namespace
}  // namespace colsolver
