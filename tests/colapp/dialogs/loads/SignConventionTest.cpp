// The load dialog draws and states which way a positive value acts. These are the same statements, asked of the kernel.
#include <gtest/gtest.h>

#include <memory>

#include "colapp/calculation/modelcolumn/FirstOrderForces.h"
#include "colapp/dialogs/loads/LoadLayouts.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/support/column/ColumnBuilder.h"

namespace colapp {
namespace {

using enum LoadKind;

constexpr int kDivisions = 4;
constexpr float kValue = 0.01f;
constexpr int kHead = 0;
constexpr int kMidHeight = kDivisions / 2;

// A cantilever under one load, with a small positive value in one of the dialog's fields.
std::unique_ptr<ColumnKernelBlock> Solve(LoadKind kind, std::size_t field) {
    const LoadLayout& layout = LayoutOf(kind);
    std::vector<float> values(layout.values.size());
    values.at(layout.values.at(field).stored) = kValue;
    const int node = layout.nodes == NodeChoice::Support ? 2 : 1;

    ZPLRDoc document;
    testsupport::ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(4, kDivisions)
        .Permanent()
        .Load(kind, values, node)
        .Finish();
    auto block = std::make_unique<ColumnKernelBlock>();
    document.GetBerechnungsOption().FillKernelBlock(*block, 200);
    EXPECT_EQ(document.GetGeometrie()->FillKernelBlock(*block, document.GetCrossSections()), FillOutcome::Filled);
    EXPECT_EQ(document.GetCrossSections().FillKernelBlock(*block), FillOutcome::Filled);
    EXPECT_EQ(document.GetAuflagers()->FillKernelBlock(*block), FillOutcome::Filled);
    EXPECT_TRUE(document.GetCombination().FillKernelPermanentLoads(*block));
    entry1(block.get());
    EXPECT_EQ(block->errorCode, 0);
    return block;
}

int Sign(float deflection) {
    constexpr float kNone = 1e-9f;
    if (deflection > kNone) return 1;
    if (deflection < -kNone) return -1;
    return 0;
}

TEST(SignConvention, TheColumnMovesAsThePicturesSay) {
    const struct {
        LoadKind kind;
        std::size_t field;
        int x, y;
    } cases[] = {
        {HorizontalLast, 0, +1, 0},
        {HorizontalLast, 1, 0, +1},
        {LinienLast_X, 0, +1, 0},
        {LinienLast_Y, 1, 0, +1},
        {Zwangsverformung_X, 0, +1, 0},
        {Zwangsverformung_Y, 0, 0, +1},
        // With z downwards, a right-hand turn about x moves the head towards +y, one about y towards -x.
        {EinzelMoment, 0, 0, +1},
        {EinzelMoment, 1, -1, 0},
        {Zwangsverformung_X, 1, 0, +1},
        {Zwangsverformung_Y, 1, -1, 0},
        // A cantilever bends away from its warm side.
        {Temperature, 0, -1, 0},
        {Temperature, 1, 0, -1},
        {Schiefstellung, 0, +1, 0},
        {Schiefstellung, 1, 0, +1},
        {Vorverformung, 0, +1, 0},
        {Vorverformung, 1, 0, +1},
    };
    for (const auto& [kind, field, x, y] : cases) {
        SCOPED_TRACE(LayoutOf(kind).values[field].symbol);
        const auto block = Solve(kind, field);
        const int secondOrderPoint = block->resultCount / 2 + (kind == Vorverformung ? kMidHeight : kHead);
        EXPECT_EQ(Sign(block->resWx[secondOrderPoint]), x);
        EXPECT_EQ(Sign(block->resWy[secondOrderPoint]), y);
    }
}

// The picture draws an end moment at the head like a single moment there, and the one at the foot opposite to it.
// Together they are the load and the reaction of a cantilever under that single moment.
TEST(SignConvention, EqualEndMomentsActLikeASingleMomentAtTheHead) {
    constexpr float kTolerance = 1e-3f * kValue;
    const EndMoments aboutXAndY[] = {{.Mx_o = kValue, .Mx_u = kValue}, {.My_o = kValue, .My_u = kValue}};
    for (std::size_t field = 0; const EndMoments& ends : aboutXAndY) {
        const auto block = Solve(EinzelMoment, field++);
        const std::vector<ModelPointForces> single = KernelForces(*block);
        const float factor = block->loadFactor1[0];
        std::vector<ModelPointForces> fromEnds(single.size());
        SubtractEndMoments({&ends, 1}, fromEnds);
        for (std::size_t point = 0; point < single.size(); ++point) {
            EXPECT_NEAR(fromEnds[point].Mx, single[point].Mx / factor, kTolerance);
            EXPECT_NEAR(fromEnds[point].My, single[point].My / factor, kTolerance);
        }
    }
}

}  // namespace
}  // namespace colapp
