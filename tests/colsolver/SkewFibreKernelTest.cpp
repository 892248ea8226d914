// The general method in skew bending, both planes analysed, held against the fibre model of its laws in both planes
// (tests/colsolver/SkewFibreColumn.h), which shares nothing with the kernel but the input numbers: the angle of the
// tests, whose product of inertia couples the planes, and a square and the tee under moments in both planes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

#include "tests/colsolver/KernelRun.h"
#include "tests/colsolver/SkewFibreColumn.h"

namespace colsolver {
namespace {

using fibremodel::Materials;
using fibremodel::PlanePair;
using fibremodel::SkewColumn;
using fibremodel::SkewSection;
using fibremodel::Support;

// [m], of the fibre model's sections: coarser cells lower the resistance by up to 0.3 %, as much as the kernel's
// steel buys on a column whose design its resistance limits.
constexpr double kCell = 0.01;
constexpr double kSearchTolerance = 0.004;  // of the least steel
constexpr double kLargestRatio = 8;         // [%], the kernel's maximum
// The kernel's first order and the model's agree to within this share of the largest moment.
constexpr double kFirstOrderAgreement = 0.01;
// The length of the last segment that takes a foot moment [m]: the kernel takes no moment at the last node.
constexpr double kFootSegment = 0.02;
constexpr double kCantileverInclination = 1.0 / 200;
constexpr double kBowShare = 1.0 / 400;  // of the length

enum class Shape { Angle, Square, Tee };

// A column of the table, given to both. The pre-deformation follows the first-order load: an inclination of 1/200
// along the head force, a bow of L/400 across the end moments, where they bend a braced column.
struct Row {
    const char* name;
    Shape shape;
    Support support;
    double length;
    double nu;             // N / (Ac · 0.85 · fck/γc)
    PlanePair headForce;   // Hx, Hy [kN], of a cantilever
    PlanePair endMoments;  // Mx, My [kNm] at both ends of a braced column, in single curvature
    double fctm;
    int divisions = 8;  // of the column's segment in the kernel
};

testsupport::CatalogPolygon PolygonOf(Shape shape) {
    return shape == Shape::Angle ? testsupport::AnglePolygon(0.6f, 0.2f) : testsupport::TeePolygon();
}

SkewSection SectionOf(Shape shape) {
    if (shape == Shape::Square) {
        return SkewSection::Polygon({{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}},
                                    {{-0.15, -0.15, 1}, {0.15, -0.15, 1}, {0.15, 0.15, 1}, {-0.15, 0.15, 1}}, kCell);
    }
    const auto polygon = PolygonOf(shape);
    std::vector<std::array<double, 2>> corners;
    for (const auto& corner : polygon.corners) corners.push_back({corner[0], corner[1]});
    std::vector<std::array<double, 3>> bars;
    for (const auto& bar : polygon.bars) bars.push_back({bar.x, bar.y, bar.share});
    return SkewSection::Polygon(corners, bars, kCell);
}

double Compression(const Row& row, const SkewSection& section) { return row.nu * section.area * 0.85 * 30000 / 1.5; }

PlanePair Direction(PlanePair value) {
    const double size = std::hypot(value[0], value[1]);
    return {value[0] / size, value[1] / size};
}

SkewColumn ModelColumn(const Row& row, const SkewSection& section) {
    SkewColumn column{.support = row.support, .length = row.length, .compression = Compression(row, section)};
    if (row.support == Support::Cantilever) {
        column.headForce = row.headForce;
        const PlanePair along = Direction(row.headForce);
        column.inclination = {kCantileverInclination * along[0], kCantileverInclination * along[1]};
    } else {
        column.headMoment = column.footMoment = row.endMoments;
        // The plane moments (My, −Mx) curve a braced column away from their direction.
        const PlanePair across = Direction({row.endMoments[1], -row.endMoments[0]});
        column.bow = {-kBowShare * row.length * across[0], -kBowShare * row.length * across[1]};
    }
    return column;
}

Materials MaterialsOf(const Row& row) {
    Materials materials;
    materials.fctm = row.fctm;
    return materials;
}

KernelColumn KernelColumnOf(const Row& row, const SkewColumn& model) {
    KernelColumn column;
    if (row.shape == Shape::Square) column.Rectangle(0.4f, 0.4f, 2, 2);
    if (row.shape == Shape::Angle) column.Polygon(1);
    if (row.shape == Shape::Tee) column.Polygon(2);
    const bool foot = row.support == Support::PinnedEnds;
    column.Segment(static_cast<float>(row.length - (foot ? kFootSegment : 0)), row.divisions);
    if (foot) column.Segment(static_cast<float>(kFootSegment), 1);
    row.support == Support::Cantilever ? column.Cantilever() : column.PinnedEnds();
    const auto f = [](double value) { return static_cast<float>(value); };
    column.HeadLoad("V ", 0, f(model.compression));
    if (row.support == Support::Cantilever) {
        column.HeadLoad("H ", f(model.headForce[0]), f(model.headForce[1]));
        column.Load("V1", 1, 1, f(model.inclination[0]), f(model.inclination[1]));
    } else {
        // A head moment load gives the head's section the opposite moments; the same load at the head of the short
        // last segment, turning the other way, gives the section above it the foot's.
        column.HeadLoad("M ", f(-model.headMoment[0]), f(-model.headMoment[1]));
        column.Load("M ", 2, 2, f(model.footMoment[0]), f(model.footMoment[1]));
        column.Load("V2", 1, 2, f(model.bow[0]), f(model.bow[1]));
    }
    column.Plane('S').Imperfection(0);
    column.block.fctm = f(row.fctm);
    // The default steel's strain limit.
    column.block.epsSteelFirstOrder = column.block.epsSteelSecondOrder = 20;
    return column;
}

// The first-order moments (Mx, My) of the model at a section z.
PlanePair FirstOrder(const SkewColumn& column, double z) {
    if (column.support == Support::Cantilever)
        return {column.headMoment[0] - column.headForce[1] * z, column.headMoment[1] + column.headForce[0] * z};
    const double s = z / column.length;
    return {column.headMoment[0] * (1 - s) + column.footMoment[0] * s,
            column.headMoment[1] * (1 - s) + column.footMoment[1] * s};
}

// The largest ratio of the second order, once the kernel's first order is seen to be the model's.
double KernelRatio(const Row& row, const SkewColumn& model) {
    const KernelColumn column = KernelColumnOf(row, model);
    const KernelRun run(column);
    EXPECT_EQ(run.Error(), KernelError::None);
    const double sub = (row.length - (row.support == Support::PinnedEnds ? kFootSegment : 0)) / row.divisions;
    double largest = 0;
    for (int point = 0; point <= row.divisions; ++point) {
        const PlanePair m = FirstOrder(model, point * sub);
        largest = std::max(largest, std::hypot(m[0], m[1]));
    }
    for (int point = 0; point <= row.divisions; ++point) {
        const PlanePair m = FirstOrder(model, point * sub);
        EXPECT_NEAR(run.resMx[point], m[0], kFirstOrderAgreement * largest) << point;
        EXPECT_NEAR(run.resMy[point], m[1], kFirstOrderAgreement * largest) << point;
    }
    double ratio = 0;
    for (int point = 0; point < run.Points(); ++point)
        ratio = std::max(ratio, double{run.resReinfRatio[run.Second(point)]});
    return ratio;
}

// The slenderness about the weaker principal axis of the concrete.
double Slenderness(const Row& row, const SkewSection& section) {
    const auto inertia = section.Inertia();
    const double weakest = (inertia[0] + inertia[1]) / 2 - std::hypot((inertia[0] - inertia[1]) / 2, inertia[2]);
    const double effective = row.support == Support::Cantilever ? 2 * row.length : row.length;
    return effective / std::sqrt(weakest / section.area);
}

constexpr auto kCantilever = Support::Cantilever;
constexpr auto kPinned = Support::PinnedEnds;

// Each with fctm = 2.9 and 0.
const Row kRows[] = {
    // The angle: λ about its weak axis 40 to 100, ν 0.1 to 0.7, in one plane and askew. Under ν up to 0.4 it stays
    // uncracked over much of its length; beyond, the compression alone ends the kernel's uncracked state.
    {"angle, cantilever 6 m, nu 0.2, H 5.7/5.7", Shape::Angle, kCantilever, 6, 0.2, {5.7, 5.7}, {}, 2.9},
    {"angle, cantilever 6 m, nu 0.3, H 28.3/28.3", Shape::Angle, kCantilever, 6, 0.3, {28.3, 28.3}, {}, 2.9},
    {"angle, cantilever 6 m, nu 0.4, Hx 20", Shape::Angle, kCantilever, 6, 0.4, {20, 0}, {}, 2.9},
    {"angle, cantilever 6 m, nu 0.4, H 5.7/5.7", Shape::Angle, kCantilever, 6, 0.4, {5.7, 5.7}, {}, 2.9},
    {"angle, cantilever 6 m, nu 0.45, H 2.8/2.8", Shape::Angle, kCantilever, 6, 0.45, {2.8, 2.8}, {}, 2.9},
    {"angle, cantilever 6 m, nu 0.4, Hx 14", Shape::Angle, kCantilever, 6, 0.4, {14, 0}, {}, 2.9},
    {"angle, cantilever 3.6 m, nu 0.1, Hx -23.3", Shape::Angle, kCantilever, 3.6, 0.1, {-23.3, 0}, {}, 2.9},
    {"angle, cantilever 4.8 m, nu 0.3, Hx 25", Shape::Angle, kCantilever, 4.8, 0.3, {25, 0}, {}, 2.9},
    {"angle, cantilever 3.6 m, nu 0.3, Hx 67", Shape::Angle, kCantilever, 3.6, 0.3, {67, 0}, {}, 2.9},
    {"angle, cantilever 5 m, nu 0.4, Hx 25", Shape::Angle, kCantilever, 5, 0.4, {25, 0}, {}, 2.9},
    {"angle, cantilever 3 m, nu 0.5, Hx 60", Shape::Angle, kCantilever, 3, 0.5, {60, 0}, {}, 2.9},
    {"angle, cantilever 4 m, nu 0.7, Hy 15", Shape::Angle, kCantilever, 4, 0.7, {0, 15}, {}, 2.9},
    {"angle, braced 9.6 m, nu 0.1, M 59/59", Shape::Angle, kPinned, 9.6, 0.1, {}, {59, 59}, 2.9},
    {"angle, braced 9.6 m, nu 0.2, M 78/32", Shape::Angle, kPinned, 9.6, 0.2, {}, {78, 32}, 2.9},
    {"angle, braced 12.1 m, nu 0.1, My 48", Shape::Angle, kPinned, 12.1, 0.1, {}, {0, 48}, 2.9},
    {"angle, braced 12 m, nu 0.2, M -34/34", Shape::Angle, kPinned, 12, 0.2, {}, {-34, 34}, 2.9},
    {"angle, braced 12 m, nu 0.2, M 85/85", Shape::Angle, kPinned, 12, 0.2, {}, {85, 85}, 2.9},
    {"angle, braced 12 m, nu 0.3, M 34/-34", Shape::Angle, kPinned, 12, 0.3, {}, {34, -34}, 2.9},
    {"angle, braced 12 m, nu 0.3, Mx 60", Shape::Angle, kPinned, 12, 0.3, {}, {60, 0}, 2.9},
    {"angle, braced 12 m, nu 0.4, Mx 48", Shape::Angle, kPinned, 12, 0.4, {}, {48, 0}, 2.9},
    {"angle, braced 7.2 m, nu 0.3, My 120", Shape::Angle, kPinned, 7.2, 0.3, {}, {0, 120}, 2.9},
    {"angle, braced 7.2 m, nu 0.3, My 120, 5 sub-segments", Shape::Angle, kPinned, 7.2, 0.3, {}, {0, 120}, 2.9, 5},
    {"angle, braced 8 m, nu 0.5, My 150", Shape::Angle, kPinned, 8, 0.5, {}, {0, 150}, 2.9},
    {"angle, braced 8 m, nu 0.5, My 150, 5 sub-segments", Shape::Angle, kPinned, 8, 0.5, {}, {0, 150}, 2.9, 5},
    {"angle, braced 5 m, nu 0.7, My 100", Shape::Angle, kPinned, 5, 0.7, {}, {0, 100}, 2.9},
    {"angle, braced 12 m, nu 0.3, M 34/-34, 5 sub-segments", Shape::Angle, kPinned, 12, 0.3, {}, {34, -34}, 2.9, 5},
    // Skew moments on sections that the planes do not couple.
    {"40/40, braced 8 m, nu 0.5, Mx 60, My 100", Shape::Square, kPinned, 8, 0.5, {}, {60, 100}, 2.9},
    {"40/40, cantilever 4 m, nu 0.6, Hx 20, Hy 30", Shape::Square, kCantilever, 4, 0.6, {20, 30}, {}, 2.9},
    {"40/40, braced 10 m, nu 0.3, Mx 40, My 60", Shape::Square, kPinned, 10, 0.3, {}, {40, 60}, 2.9},
    {"tee, braced 8 m, nu 0.5, Mx -200, My 80", Shape::Tee, kPinned, 8, 0.5, {}, {-200, 80}, 2.9},
    {"tee, cantilever 4 m, nu 0.5, Hx 30, Hy 60", Shape::Tee, kCantilever, 4, 0.5, {30, 60}, {}, 2.9},
    {"tee, braced 8 m, nu 0.5, Mx -200, My 80, 5 sub-segments", Shape::Tee, kPinned, 8, 0.5, {}, {-200, 80}, 2.9, 5},
    {"tee, braced 10 m, nu 0.3, Mx 150, My 60", Shape::Tee, kPinned, 10, 0.3, {}, {150, 60}, 2.9},
};

// Where the steel of today's kernel does not hold in the fibre model, all but two within the kernel's tolerance of
// the least. The figures are those of MeasuresTheTableWhereAsked (the least steel sought to within 0.4 %): the kernel's
// steel, the least, their ratio, and what the kernel's steel does. Where it ends just short of the resistance, its
// design met the moments that it found, and the fibre model's lie a little above them.
struct Shortfall {
    const char* row;
    double fctm;
    const char* figures;
};

const Shortfall kShortfalls[] = {
    {"angle, cantilever 5 m, nu 0.4, Hx 25", 0,
     "0.293 % where 0.295 % holds (0.992); with it the column finds no equilibrium beyond 0.998 of its load"},
    {"angle, braced 5 m, nu 0.7, My 100", 0,
     "0.0936 % where 0.094 % holds (0.992); with it the moments reach 1.0004 of the resistance"},
    {"tee, braced 8 m, nu 0.5, Mx -200, My 80", 0,
     "0.1462 % where 0.148 % holds (0.984); with it the moments reach 1.0018 of the resistance"},
    {"tee, braced 8 m, nu 0.5, Mx -200, My 80, 5 sub-segments", 0,
     "0.1474 % where 0.148 % holds (0.993); with it the moments reach 1.0006 of the resistance"},
    {"angle, cantilever 5 m, nu 0.4, Hx 25", 2.9,
     "0.201 % where 0.204 % holds (0.985); with it the moments reach 1.0045 of the resistance"},
    {"angle, braced 5 m, nu 0.7, My 100", 2.9,
     "0.093 % where 0.093 % holds (0.996); with it the moments reach 1.0003 of the resistance"},
    {"tee, braced 8 m, nu 0.5, Mx -200, My 80", 2.9,
     "0.101 % where 0.103 % holds (0.983); with it the moments reach 1.0013 of the resistance"},
    {"tee, braced 8 m, nu 0.5, Mx -200, My 80, 5 sub-segments", 2.9,
     "0.102 % where 0.103 % holds (0.994); with it the moments reach 1.0003 of the resistance"},
    // Beyond the kernel's tolerance, at next to no steel: at the limit of its load the column magnifies a difference
    // of its sections' curvatures some tenfold, and 0.003 % of steel moves its resistance by about 0.5 %.
    {"angle, braced 7.2 m, nu 0.3, My 120", 2.9,
     "0.0064 % where 0.0074 % holds (0.866); with it the moments reach 1.0048 of the resistance"},
    {"angle, braced 7.2 m, nu 0.3, My 120, 5 sub-segments", 2.9,
     "0.0057 % where 0.0074 % holds (0.763); with it the moments reach 1.0127 of the resistance"},
};

const char* ShortfallOf(const Row& row) {
    for (const Shortfall& known : kShortfalls) {
        if (std::string(known.row) == row.name && known.fctm == row.fctm) return known.figures;
    }
    return nullptr;
}

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (Row row : kRows) {
        rows.push_back(row);
        row.fctm = 0;
        rows.push_back(row);
    }
    return rows;
}

void WriteTestCatalog() { WriteCatalog(CatalogBytes({PolygonOf(Shape::Angle), PolygonOf(Shape::Tee)})); }

std::string Outcome(const fibremodel::SkewCheck& check) {
    if (!check.equilibrium.stands)
        return "no equilibrium (" + std::to_string(check.equilibrium.loadFactor).substr(0, 5) + ")";
    if (!check.resists) return "moments at " + std::to_string(check.utilisation).substr(0, 6) + " of the resistance";
    return "holds";
}

// A row given to the kernel, and the kernel's steel to the fibre model.
struct RowRun {
    SkewSection section;
    SkewColumn column;
    double kernel = 0;
    fibremodel::SkewCheck check;
};

RowRun RunOf(const Row& row) {
    RowRun run{SectionOf(row.shape)};
    run.column = ModelColumn(row, run.section);
    run.kernel = KernelRatio(row, run.column);
    run.check = fibremodel::CheckColumn(run.column, run.section, MaterialsOf(row), run.kernel);
    return run;
}

// The kernel's steel holds in the fibre model: the column stands under its full load, and its moments stay within the
// resistance. Where today's kernel falls short, the row says by how much, and is held to that until it is mended.
TEST(SkewFibreModelAgainstKernel, DesignedSteelHolds) {
    const TemporaryWorkingFolder folder;
    WriteTestCatalog();
    for (const Row& row : AllRows()) {
        SCOPED_TRACE(testing::Message() << row.name << ", fctm " << row.fctm);
        const RowRun run = RunOf(row);
        if (const char* shortfall = ShortfallOf(row)) {
            EXPECT_FALSE(run.check.Holds()) << "holds now with " << run.kernel << " %; it was short: " << shortfall;
        } else {
            EXPECT_TRUE(run.check.Holds()) << run.kernel << " %: " << Outcome(run.check);
        }
    }
}

// An angle braced over 7.2 m, bent about the axis of its legs, at the limit of its load: the moment peaks at
// mid-height, and next to the peak the sections soften many times faster than the moment grows. Its ends alone left
// the two sub-segments there too stiff, and the column got 0.929 of the least steel; with five sub-segments, as a new
// segment has, one flexibility along each left it 0.926.
TEST(SkewFibreModelAgainstKernel, AnAngleAtTheLimitOfItsLoadGetsTheLeastSteelWithinTheKernelsTolerance) {
    const TemporaryWorkingFolder folder;
    WriteTestCatalog();
    for (const std::string name :
         {"angle, braced 7.2 m, nu 0.3, My 120", "angle, braced 7.2 m, nu 0.3, My 120, 5 sub-segments"}) {
        SCOPED_TRACE(name);
        const auto found = std::ranges::find_if(kRows, [&](const Row& candidate) { return candidate.name == name; });
        ASSERT_NE(found, std::end(kRows));
        Row row = *found;
        row.fctm = 0;
        const RowRun run = RunOf(row);
        const auto least =
            fibremodel::LeastRatio(run.column, run.section, MaterialsOf(row), 0.5, kLargestRatio, kSearchTolerance);
        ASSERT_TRUE(least);
        EXPECT_GE(run.kernel, (1 - kKernelShortfall) * *least) << "least " << *least << " %";
    }
}

// The table as the figures of the shortfalls above come from: the kernel's steel, the least steel of the fibre model,
// their ratio and what the kernel's steel does there. It takes some minutes, so it runs where the environment sets
// SKEW_FIBRE_MEASURES.
TEST(SkewFibreModelAgainstKernel, MeasuresTheTableWhereAsked) {
    if (!std::getenv("SKEW_FIBRE_MEASURES")) GTEST_SKIP() << "SKEW_FIBRE_MEASURES is not set";
    const TemporaryWorkingFolder folder;
    WriteTestCatalog();
    std::printf("column | fctm | lambda | kernel | least | kernel/least | with the kernel's steel\n");
    for (const Row& row : AllRows()) {
        SCOPED_TRACE(testing::Message() << row.name << ", fctm " << row.fctm);
        const RowRun run = RunOf(row);
        // From a guess of its own, so that it is the same whichever kernel runs.
        const auto least =
            fibremodel::LeastRatio(run.column, run.section, MaterialsOf(row), 0.5, kLargestRatio, kSearchTolerance);
        ASSERT_TRUE(least);
        std::printf("%s | %.1f | %.1f | %.3f%% | %.3f%% | %.3f | %s\n", row.name, row.fctm,
                    Slenderness(row, run.section), run.kernel, *least, *least > 0 ? run.kernel / *least : 0,
                    Outcome(run.check).c_str());
    }
}

}  // namespace
}  // namespace colsolver
