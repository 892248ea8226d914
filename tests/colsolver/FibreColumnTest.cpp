// The general method held against a fibre model of its own laws (tests/colsolver/FibreColumn.h), which shares
// nothing with the kernel but the input numbers.
#include <algorithm>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

#include "tests/colsolver/FibreColumn.h"
#include "tests/colsolver/KernelRun.h"

namespace colsolver {
namespace {

using fibremodel::Column;
using fibremodel::ConcreteLaw;
using fibremodel::Materials;
using fibremodel::Support;

constexpr int kStrips = 80;
constexpr int kRingBars = 48;
// The resultants of the fibres against closed forms.
constexpr double kFibreAccuracy = 0.005;
// And no farther above it where none of its known safe-side limits applies.
constexpr double kKernelExcess = 0.30;
// A column that keeps its start ratio ends within this share of it: the design's own resolution.
constexpr double kKeptStart = 0.01;
// The least steel is sought to within this share.
constexpr double kSearchTolerance = 0.004;
constexpr double kLargestRatio = 8;  // [%], the kernel's maximum

const std::vector<std::array<double, 3>> kCornerBars{
    {-0.15, -0.15, 1}, {0.15, -0.15, 1}, {0.15, 0.15, 1}, {-0.15, 0.15, 1}};

fibremodel::Section Square() { return fibremodel::Section::Rectangle(0.4, 0.4, kCornerBars, kStrips); }

TEST(FibreModel, SectionResultantsMatchClosedForms) {
    const Materials materials;
    const auto square = Square();
    const fibremodel::SectionLaws laws(square, materials, 2);
    const double fc = 20000;  // fck/γc [kN/m²]
    const double fcd = 0.85 * fc;
    const double steel = 0.02 * 0.16;

    // Uniform strains: the concrete law times the area, the steel elastic or at fyk/γs.
    auto r = laws.Stiffness(-1e-3, 0, fibremodel::SectionLaws::State::Cracked);
    EXPECT_NEAR(r.n, -0.75 * fc * 0.16 - 200e3 * steel, 1e-6 * fc);
    EXPECT_NEAR(r.m, 0, 1e-9);
    r = laws.Stiffness(-3e-3, 0, fibremodel::SectionLaws::State::Cracked);
    EXPECT_NEAR(r.n, -fc * 0.16 - 500e3 / 1.15 * steel, 1e-6 * fc);

    // The design block at εcu over a neutral-axis depth x: 0.8095·fcd·b·x acting at 0.416·x below the edge.
    const double x = 0.25;
    const double k = 3.5e-3 / x;
    const double e0 = -3.5e-3 + k * 0.2;
    fibremodel::SectionLaws plain(square, materials, 0);
    r = plain.Design(e0, k);
    const double block = 17.0 / 21 * fcd * 0.4 * x;
    EXPECT_NEAR(r.n, -block, kFibreAccuracy * block);
    EXPECT_NEAR(r.m, block * (0.2 - 99.0 / 238 * x), kFibreAccuracy * block * 0.2);

    // A circle and an annulus keep their area and second moment.
    for (double inner : {0.0, 0.15}) {
        const auto circle = fibremodel::Section::Circle(0.25, inner, 0.2, kStrips, kRingBars);
        const double area = std::numbers::pi * (0.0625 - inner * inner);
        EXPECT_NEAR(circle.area, area, kFibreAccuracy * area);
        double inertia = 0;
        for (const auto& fibre : circle.concrete) inertia += fibre.area * fibre.y * fibre.y;
        const double exact = std::numbers::pi / 4 * (std::pow(0.25, 4) - std::pow(inner, 4));
        EXPECT_NEAR(inertia, exact, kFibreAccuracy * exact);
    }

    // Pure compression by the design: the concrete at fcd, the steel at the −2 ‰ of the pivot.
    const double capacity = -(fcd * 0.16 + 400e3 * steel);
    const auto resistance = fibremodel::MomentResistance(laws, 0.999 * capacity, 1);
    ASSERT_TRUE(resistance);
    EXPECT_LT(*resistance, 0.01 * 0.4 * -capacity);
    EXPECT_FALSE(fibremodel::MomentResistance(laws, 1.01 * capacity, 1));
}

TEST(FibreModel, ElasticColumnsMatchEulerAndTheirMagnification) {
    constexpr double kStiffness = 60000;  // [kNm²]
    fibremodel::ElasticSection section(kStiffness);
    for (Support support : {Support::Cantilever, Support::PinnedEnds}) {
        Column column{.support = support,
                      .length = 6,
                      .headForce = support == Support::Cantilever ? 1.0 : 0.0,
                      .headMoment = support == Support::PinnedEnds ? 1.0 : 0.0};
        const double effective = support == Support::Cantilever ? 12 : 6;
        const double euler = std::numbers::pi * std::numbers::pi * kStiffness / (effective * effective);
        column.compression = 1.2 * euler;
        const auto beyond = fibremodel::Solve(column, section);
        EXPECT_FALSE(beyond.stands);
        EXPECT_NEAR(beyond.loadFactor * column.compression, euler, kFibreAccuracy * euler);
    }
    // A cantilever under P and H: the foot moment is H·L·tan(u)/u with u = L·√(P/EI).
    Column column{.support = Support::Cantilever, .length = 6, .headForce = 10};
    column.compression = 0.5 * std::numbers::pi * std::numbers::pi * kStiffness / 144;
    const auto found = fibremodel::Solve(column, section);
    ASSERT_TRUE(found.stands);
    const double u = 6 * std::sqrt(column.compression / kStiffness);
    EXPECT_NEAR(found.moment.back(), 60 * std::tan(u) / u, kFibreAccuracy * 60);

    // A pinned column under end moments M0 and ML: M(x) = M0·cos(kx) + (ML − M0·cos(kL))/sin(kL)·sin(kx) with
    // k = √(P/EI). Equal moments (single curvature) grow at mid-height by sec(π/2·√(P/PE)); opposite ones (double
    // curvature) leave it at zero, their first-order value there, and grow between it and the ends.
    const double euler = std::numbers::pi * std::numbers::pi * kStiffness / 36;
    for (double foot : {20.0, -20.0}) {
        Column pinned{.support = Support::PinnedEnds, .length = 6, .headMoment = 20, .footMoment = foot};
        pinned.compression = 0.6 * euler;
        const auto bent = fibremodel::Solve(pinned, section);
        ASSERT_TRUE(bent.stands);
        const double k = std::sqrt(pinned.compression / kStiffness);
        const auto exact = [&](double x) {
            return 20 * std::cos(k * x) + (foot - 20 * std::cos(k * 6)) / std::sin(k * 6) * std::sin(k * x);
        };
        for (int node = 0; node <= pinned.elements; ++node) {
            EXPECT_NEAR(bent.moment[node], exact(6.0 * node / pinned.elements), kFibreAccuracy * 20) << node;
        }
        const double middle = bent.moment[pinned.elements / 2];
        const double grown = foot > 0 ? 20 / std::cos(std::numbers::pi / 2 * std::sqrt(0.6)) : 0;
        EXPECT_NEAR(middle, grown, foot > 0 ? kFibreAccuracy * 20 : 1e-9);
    }
}

// The kernel's worked examples of its stiffness (KernelStiffness.UncrackedRectangle and
// CrackedRectangleWithTensionStiffening): by hand, the 40/60 with 1 % in 3 × 4 bars on 30/50 under 1000 kN reaches the
// cracking strain at its tension edge under 174.3 kNm, bends with its uncracked plane under 150 kNm, 148,340 kNm², and
// between its states under 200 kNm, 133,100 kNm².
TEST(FibreModel, InterpolatesTheCurvatureAsItsStatementSays) {
    const auto section = fibremodel::Section::FortyBySixty(4 * kStrips);
    const fibremodel::SectionLaws laws(section, Materials{}, 1);
    fibremodel::FibreSection response(laws);
    EXPECT_NEAR(response.CrackingMoment(-1000, 1) / 174.27, 1, 0.01);
    response.StartLoadStep(-1000);
    const auto uncracked = response.At(-1000, 150, 0);
    const auto cracked = response.At(-1000, 200, 0);
    ASSERT_TRUE(uncracked && cracked);
    EXPECT_NEAR(150 / uncracked->k / 148340, 1, 0.01);
    EXPECT_NEAR(200 / cracked->k / 133100, 1, 0.01);
    // Its derivative by the moment, as the column's Newton steps take it.
    const auto above = response.At(-1000, 201, 0);
    const auto below = response.At(-1000, 199, 0);
    ASSERT_TRUE(above && below);
    EXPECT_NEAR((above->k - below->k) / 2, cracked->dk, 0.01 * cracked->dk);
}

// The measurement of docs/engineering.md ("General method: deflection and steel"), without concrete in tension:
// 2.12 % give 81.2 mm at the head and 231.9 kNm at the foot.
TEST(FibreModel, ReproducesTheMeasuredCantilever) {
    Materials materials;
    materials.fctm = 0;
    const Column column{.length = 5, .compression = 2025, .headForce = 13.5, .imperfection = 0.0266};
    const auto check = fibremodel::CheckColumn(column, Square(), materials, 2.12);
    ASSERT_TRUE(check.Holds());
    EXPECT_NEAR(check.equilibrium.deflection.front(), 0.0812, 0.0001);
    EXPECT_NEAR(check.equilibrium.moment.back(), 231.9, 0.1);
    EXPECT_FALSE(fibremodel::CheckColumn(column, Square(), materials, 1.73).equilibrium.stands);
}

// Where the column cracks near its limit, the least steel must not hang on the number of strips and elements.
TEST(FibreModel, TheLeastSteelDoesNotHangOnTheDiscretisation) {
    constexpr double kAgreement = 2 * kSearchTolerance;
    const Materials materials;
    Column column{.length = 5, .compression = 1360, .headForce = 13.5, .imperfection = 0.025};
    const auto coarse = fibremodel::LeastRatio(column, Square(), materials, 0.6, kLargestRatio, kSearchTolerance);
    column.elements = 80;
    const auto fine = fibremodel::LeastRatio(column, fibremodel::Section::Rectangle(0.4, 0.4, kCornerBars, 2 * kStrips),
                                             materials, 0.6, kLargestRatio, kSearchTolerance);
    ASSERT_TRUE(coarse && fine);
    EXPECT_NEAR(*coarse, *fine, kAgreement * *fine);
}

// How the excess of a row with a known safe-side limit is measured all the same, against the least steel of the
// fibre model, within the same bounds.
enum class Excess {
    None,       // a row without such a limit, held to the least steel of the fibre model
    KeptSteel,  // the kernel, started from the least steel, is held to it: the rest is steel that a step added and
                // kept
    KeptSteelOfASofterAnalysis,  // the kernel's analysis lies softer than the fibre model's, within kKernelShortfall:
                                 // started from the least steel the design adds steel and keeps it, far more than
                                 // the excess allows (held so until mended), and started that much above it, it keeps
                                 // its start
};

// A column of the table, given to both.
struct Row {
    const char* name;
    // 'R' the square 40/40, 'S' and 'W' a 30/50 bent about its strong and its weak axis, 'K' the circle D 50, 'A' an
    // annulus of it, 'T' the tee of the test catalogue
    char shape;
    Support support;
    double length;
    double nu;          // N / (Ac · 0.85 · fck/γc)
    double headForce;   // [kN]
    double headMoment;  // [kNm]
    double footMoment;  // [kNm], of a braced column: equal to the head's in single curvature, opposite in double
    double fctm;
    ConcreteLaw law;
    const char* safeSideLimit = nullptr;  // the kernel's known limit that allows more steel, and why
    Excess excess = Excess::None;         // how that excess is measured all the same
    int divisions = 8;                    // of the column's segment in the kernel
};

double EffectiveLength(const Row& row) { return row.support == Support::Cantilever ? 2 * row.length : row.length; }

// EC2 5.2 (9): ei = l0/400.
double Imperfection(const Row& row) { return EffectiveLength(row) / 400; }

constexpr double kHole = 0.15;  // the inner radius of the annulus

double AreaOf(char shape) {
    if (shape == 'R') return 0.16;
    if (shape == 'S' || shape == 'W') return 0.15;
    if (shape == 'T') return 0.26;
    return std::numbers::pi * (0.0625 - (shape == 'A' ? kHole * kHole : 0));
}

double Compression(const Row& row) { return row.nu * AreaOf(row.shape) * 0.85 * 30000 / 1.5; }

fibremodel::Section FibreSectionOf(char shape) {
    if (shape == 'R') return Square();
    // Four corner bars at 5 cm; the first coordinate runs across the plane of bending.
    if (shape == 'S') {
        return fibremodel::Section::Rectangle(
            0.3, 0.5, {{-0.1, -0.2, 1}, {0.1, -0.2, 1}, {0.1, 0.2, 1}, {-0.1, 0.2, 1}}, kStrips);
    }
    if (shape == 'W') {
        return fibremodel::Section::Rectangle(
            0.5, 0.3, {{-0.2, -0.1, 1}, {0.2, -0.1, 1}, {0.2, 0.1, 1}, {-0.2, 0.1, 1}}, kStrips);
    }
    if (shape == 'K' || shape == 'A') {
        return fibremodel::Section::Circle(0.25, shape == 'A' ? kHole : 0, 0.2, kStrips, kRingBars);
    }
    // Bent in the plane of its web, so along the catalogue's y.
    const auto tee = testsupport::TeePolygon();
    std::vector<std::array<double, 2>> corners;
    for (const auto& corner : tee.corners) corners.push_back({corner[0], corner[1]});
    std::vector<std::array<double, 3>> bars;
    for (const auto& bar : tee.bars) bars.push_back({bar.x, bar.y, bar.share});
    return fibremodel::Section::Polygon(corners, bars, kStrips);
}

// The length of the last segment that takes a foot moment [m].
constexpr double kFootSegment = 0.02;
// Above that segment the kernel's first order keeps the foot moment to within about 2·kFootSegment/L of it.
constexpr double kFootMomentAgreement = 0.01;

KernelColumn KernelColumnOf(const Row& row) {
    KernelColumn column;
    const bool tee = row.shape == 'T';
    if (row.shape == 'R') column.Rectangle(0.4f, 0.4f, 2, 2);
    // Bent in the X plane, across the width.
    if (row.shape == 'S') column.Rectangle(0.5f, 0.3f, 2, 2);
    if (row.shape == 'W') column.Rectangle(0.3f, 0.5f, 2, 2);
    if (row.shape == 'K') column.Circle(0.25f);
    if (row.shape == 'A') column.Circle(0.25f, static_cast<float>(kHole));
    if (tee) column.Polygon();
    // The kernel takes no moment at the last node, so a foot moment acts at the head of a short last segment.
    const double foot = row.footMoment != 0 ? kFootSegment : 0;
    column.Segment(static_cast<float>(row.length - foot), row.divisions);
    if (foot != 0) column.Segment(static_cast<float>(foot), 1);
    row.support == Support::Cantilever ? column.Cantilever() : column.PinnedEnds();
    const auto force = static_cast<float>(row.headForce);
    const auto moment = static_cast<float>(row.headMoment);
    column.HeadLoad("V ", 0, static_cast<float>(Compression(row)));
    // The tee bends in the Y plane, where a head force in +y and a head moment about +x compress its flange.
    if (force != 0) column.HeadLoad("H ", tee ? 0 : force, tee ? force : 0);
    if (moment != 0) column.HeadLoad("M ", tee ? moment : 0, tee ? 0 : -moment);
    // Turning the other way, it bends the column as the head's moment does, so that the section above it carries the
    // same moment: single curvature under equal end moments.
    if (const auto footMoment = static_cast<float>(row.footMoment); footMoment != 0)
        column.Load("M ", 2, 2, tee ? -footMoment : 0, tee ? 0 : footMoment);
    column.Plane(tee ? 'Y' : 'X').Imperfection(static_cast<float>(Imperfection(row)));
    column.block.fctm = static_cast<float>(row.fctm);
    column.block.concreteLaw = static_cast<std::int16_t>(row.law == ConcreteLaw::Nonlinear ? 1 : 0);
    // The default steel's strain limit.
    column.block.epsSteelFirstOrder = column.block.epsSteelSecondOrder = 20;
    return column;
}

// The largest ratio of the second order; the start ratio is that of every point.
double KernelRatio(const Row& row, double startRatio = 0) {
    KernelColumn column = KernelColumnOf(row);
    std::fill(std::begin(column.block.startReinfRatio), std::end(column.block.startReinfRatio),
              static_cast<float>(startRatio));
    const KernelRun run(column);
    EXPECT_EQ(run.Error(), KernelError::None) << row.name;
    // The first order carries the foot moment just above the short segment, as the head's moment at the head.
    if (row.footMoment != 0) {
        const float* moment = row.shape == 'T' ? run.resMx : run.resMy;
        EXPECT_NEAR(moment[column.block.segmentDivisions[0]] / moment[0], row.footMoment / row.headMoment,
                    kFootMomentAgreement)
            << row.name;
    }
    double ratio = 0;
    for (int point = 0; point < run.Points(); ++point)
        ratio = std::max(ratio, double{run.resReinfRatio[run.Second(point)]});
    return ratio;
}

double Slenderness(const Row& row, const fibremodel::Section& section) {
    double inertia = 0;
    for (const auto& fibre : section.concrete) inertia += fibre.area * fibre.y * fibre.y;
    return EffectiveLength(row) / std::sqrt(inertia / section.area);
}

constexpr auto kParabola = ConcreteLaw::ParabolaRectangle;
constexpr auto kBild41 = ConcreteLaw::Nonlinear;
constexpr auto kCantilever = Support::Cantilever;
constexpr auto kPinned = Support::PinnedEnds;
// Its design asks for less than the kernel ends with; the steel comes from the second-order steps.
constexpr const char* kStiffnessSteelKept =
    "steel that a step adds for the stiffness is never taken back, so a slender column with little steel by the "
    "design can end with far more";

// The six columns of the report, with fctm = 2.9.
const Row kReported[] = {
    {"cantilever 40/40, 5 m, 2025 kN", 'R', kCantilever, 5, 2025 / 2720.0, 13.5, 0, 0, 2.9, kParabola},
    {"cantilever 40/40, 3 m", 'R', kCantilever, 3, 0.9, 10, 0, 0, 2.9, kParabola},
    {"braced 40/40, 9 m, 120 kNm", 'R', kPinned, 9, 0.8, 0, 120, 0, 2.9, kParabola},
    {"circle, cantilever 4 m", 'K', kCantilever, 4, 0.9, 10, 0, 0, 2.9, kParabola},
    {"cantilever 40/40, 5 m", 'R', kCantilever, 5, 0.5, 13.5, 0, 0, 2.9, kParabola},
    {"circle, cantilever 5 m", 'K', kCantilever, 5, 0.7, 15, 0, 0, 2.9, kParabola},
};

const Row kFurther[] = {
    // Across the range of slenderness and compression, both laws.
    {"slender cantilever 40/40, 8 m", 'R', kCantilever, 8, 0.2, 10, 0, 0, 2.9, kParabola},
    {"slender cantilever 40/40, 7 m", 'R', kCantilever, 7, 0.3, 15, 0, 0, 0, kBild41},
    {"stocky braced 40/40, 4.7 m", 'R', kPinned, 4.7, 0.6, 0, 250, 0, 2.9, kParabola},
    {"braced 40/40, 12 m", 'R', kPinned, 12, 0.4, 0, 60, 0, 2.9, kBild41, kStiffnessSteelKept,
     Excess::KeptSteelOfASofterAnalysis},
    {"braced 40/40, 12 m", 'R', kPinned, 12, 0.4, 0, 60, 0, 0, kBild41, kStiffnessSteelKept,
     Excess::KeptSteelOfASofterAnalysis},
    {"cantilever 40/40, 5 m, 2025 kN", 'R', kCantilever, 5, 2025 / 2720.0, 13.5, 0, 0, 2.9, kBild41},
    {"circle, braced 8 m", 'K', kPinned, 8, 0.6, 0, 200, 0, 2.9, kBild41},
    {"circle, cantilever 7 m", 'K', kCantilever, 7, 0.3, 15, 0, 0, 0, kParabola},
    {"annulus, cantilever 5 m", 'A', kCantilever, 5, 0.5, 40, 0, 0, 2.9, kParabola, kStiffnessSteelKept,
     Excess::KeptSteel},
    {"tee, cantilever 4 m, flange compressed", 'T', kCantilever, 4, 0.6, 100, 0, 0, 2.9, kParabola},
    {"tee, cantilever 4 m, web compressed", 'T', kCantilever, 4, 0.6, -70, 0, 0, 2.9, kParabola},
    {"tee, braced 10 m", 'T', kPinned, 10, 0.5, 0, 400, 0, 0, kBild41},
    // Braced, with moments at both ends.
    {"braced 40/40, 8 m, equal end moments", 'R', kPinned, 8, 0.6, 0, 100, 100, 2.9, kParabola},
    {"braced 40/40, 9 m, opposite end moments", 'R', kPinned, 9, 0.6, 0, 150, -150, 2.9, kBild41},
    {"circle, braced 9 m, equal end moments", 'K', kPinned, 9, 0.6, 0, 150, 150, 2.9, kParabola},
    // In double curvature, with little steel: the largest moment lies between two points, the steel is a small share
    // of the resistance, and the deflections must have settled.
    {"braced 40/40, 7 m, ±120 kNm", 'R', kPinned, 7, 0.7, 0, 120, -120, 2.9, kParabola},
    {"braced 40/40, 9 m, ±120 kNm", 'R', kPinned, 9, 0.6, 0, 120, -120, 0, kParabola},
    {"braced 40/40, 11 m, ±120 kNm", 'R', kPinned, 11, 0.5, 0, 120, -120, 0, kParabola},
    {"circle, braced 7 m, ±150 kNm", 'K', kPinned, 7, 0.7, 0, 150, -150, 0, kParabola},
    {"circle, braced 9 m, ±150 kNm", 'K', kPinned, 9, 0.6, 0, 150, -150, 0, kBild41},
    // Lightly compressed, where the bars yield before the concrete gives out.
    {"cantilever 40/40, 4.04 m, 15 kN", 'R', kCantilever, 4.04, 0.1, 15, 0, 0, 0, kParabola},
    {"tee, cantilever 2.61 m, 250 kNm", 'T', kCantilever, 2.61, 0.3, 0, 250, 0, 0, kBild41},
    {"tee, braced 8.71 m, 250 kNm", 'T', kPinned, 8.71, 0.3, 0, 250, 0, 0, kBild41},
    // Slender in double curvature: with the steel that the S-shaped deflection asks for, the column would turn into
    // single curvature under its tangent stiffness before the full load, which its imperfection does not excite.
    {"braced 40/40, opposite end moments, λ 110", 'R', kPinned, 12.7, 0.5, 0, 120, -120, 0, kBild41},
    {"braced 30/50 weak, opposite end moments, λ 110", 'W', kPinned, 9.53, 0.5, 0, 85, -85, 0, kParabola,
     kStiffnessSteelKept, Excess::KeptSteel},
    {"circle, braced, opposite end moments, λ 110", 'K', kPinned, 13.75, 0.5, 0, 150, -150, 0, kBild41},
    {"braced 30/50, opposite end moments, λ 110", 'S', kPinned, 15.88, 0.7, 0, 140, -140, 2.9, kBild41,
     kStiffnessSteelKept, Excess::KeptSteel},
    // The moment rises steeply from an end moment and turns within the first sub-segment, where the pre-deformation
    // bulges over its chord.
    {"circle, braced 11.25 m, ±150 kNm", 'K', kPinned, 11.25, 0.3, 0, 150, -150, 0, kBild41},
    {"circle, braced 11.25 m, ±150 kNm", 'K', kPinned, 11.25, 0.3, 0, 150, -150, 0, kParabola},
    {"braced 30/50 weak, 6.06 m, 85 and −42.5 kNm", 'W', kPinned, 6.06, 0.5, 0, 85, -42.5, 0, kBild41},
    {"braced 40/40, 10.39 m, 120 and −60 kNm", 'R', kPinned, 10.39, 0.7, 0, 120, -60, 0, kBild41},
    // Five sub-segments, as a new segment has: the moment peaks between the points, and the sections there are
    // softer than those at the points.
    {"braced 40/40, 11 m, ±120 kNm, 5 sub-segments", 'R', kPinned, 11, 0.5, 0, 120, -120, 0, kParabola, nullptr,
     Excess::None, 5},
    {"circle, braced 11.25 m, ±150 kNm, 5 sub-segments", 'K', kPinned, 11.25, 0.3, 0, 150, -150, 0, kParabola, nullptr,
     Excess::None, 5},
    // Five sub-segments under a moment that falls from the head along a long sub-segment, whose middle bulges above the
    // chord of its ends: the sections near the head are far softer than the mean of the ends.
    {"circle, braced 11.25 m, 150 and −75 kNm, 5 sub-segments", 'K', kPinned, 11.25, 0.3, 0, 150, -75, 0, kParabola,
     nullptr, Excess::None, 5},
    {"braced 40/40, 10.39 m, 120 and −60 kNm, 5 sub-segments", 'R', kPinned, 10.39, 0.3, 0, 120, -60, 0, kParabola,
     nullptr, Excess::None, 5},
    // Below a head moment the softest sections of a sub-segment carry its largest moments.
    {"braced 40/40, 8.08 m, 120 kNm at the head, 5 sub-segments", 'R', kPinned, 8.08, 0.5, 0, 120, 0, 0, kBild41,
     nullptr, Excess::None, 5},
    {"circle, braced 8.75 m, 150 kNm at the head, 5 sub-segments", 'K', kPinned, 8.75, 0.3, 0, 150, 0, 0, kParabola,
     nullptr, Excess::None, 5},
    // A tee in double curvature under a high axial force, whose bars bend it by themselves: the moment changes sign
    // along a long sub-segment.
    {"tee, braced 15.67 m, ±250 kNm, 5 sub-segments", 'T', kPinned, 15.67, 0.9, 0, 250, -250, 0, kBild41, nullptr,
     Excess::None, 5},
    // A tee in double curvature whose moment peaks near each end, inside the sub-segment next to it, where the
    // imperfection bends most steeply and beside the short segment that carries the foot's moment.
    {"tee, braced 8.71 m, ±250 kNm, 5 sub-segments", 'T', kPinned, 8.71, 0.7, 0, 250, -250, 0, kParabola, nullptr,
     Excess::None, 5},
    // Symmetric sections in double curvature at λ 140: on its way the iteration turns into single curvature, which the
    // column need not, and would keep the steel of that shape.
    {"braced 40/40, opposite end moments, λ 140", 'R', kPinned, 16.16, 0.3, 0, 120, -120, 0, kBild41},
    {"circle, braced, opposite end moments, λ 140", 'K', kPinned, 17.5, 0.5, 0, 150, -150, 0, kBild41},
    // Unstable in its analysis on the way: the steel that each raise adds must stay, or the next design takes it back
    // and the column is unstable again until the step limit.
    {"braced 40/40, opposite end moments, λ 140, ν = 0.9", 'R', kPinned, 16.16, 0.9, 0, 120, -120, 2.9, kBild41},
    // Slender under little compression, its sections crack along the column: with the flexibility running along each
    // sub-segment the iteration swung between two states, and found no convergence.
    {"braced 30/50, 20.21 m, 140 kNm at the head, ν = 0.1", 'S', kPinned, 20.21, 0.1, 0, 140, 0, 0, kParabola},
};

TEST(FibreModelAgainstKernel, DesignedSteelStandsAndIsNotFarAboveTheLeast) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(CatalogBytes({testsupport::TeePolygon()}));
    std::printf("%-40s %4s %5s %5s  %7s %7s %7s  %s\n", "column", "law", "fctm", "nu", "lambda", "kernel", "least",
                "with the kernel's steel");
    std::vector<Row> rows(std::begin(kReported), std::end(kReported));
    // The same without concrete in tension.
    for (Row row : kReported) {
        row.fctm = 0;
        rows.push_back(row);
    }
    rows.insert(rows.end(), std::begin(kFurther), std::end(kFurther));
    for (const Row& row : rows) {
        char trace[120];
        std::snprintf(trace, sizeof trace, "%s, fctm %.1f, %s", row.name, row.fctm,
                      row.law == kBild41 ? "the law of Bild 4.1" : "parabola");
        SCOPED_TRACE(trace);
        const auto section = FibreSectionOf(row.shape);
        Materials materials;
        materials.fctm = row.fctm;
        materials.law = row.law;
        const Column column{.support = row.support,
                            .length = row.length,
                            .compression = Compression(row),
                            .headForce = row.headForce,
                            .headMoment = row.headMoment,
                            .footMoment = row.footMoment,
                            .imperfection = Imperfection(row)};
        const double kernel = KernelRatio(row);
        const auto check = fibremodel::CheckColumn(column, section, materials, kernel);
        const auto least =
            fibremodel::LeastRatio(column, section, materials, std::max(kernel, 0.1), kLargestRatio, kSearchTolerance);
        std::string outcome = "stands";
        if (!check.equilibrium.stands) {
            outcome = "no equilibrium (" + std::to_string(check.equilibrium.loadFactor).substr(0, 5) + ")";
        } else if (!check.resists) {
            outcome = "moments at " + std::to_string(check.utilisation).substr(0, 5) + " of the resistance";
        }
        // The kernel started from the least steel, where the excess is said to be the kept steel's, and from the top
        // of the band of kKernelShortfall above it, within which the kernel's analysis may lie softer than the fibre
        // model's.
        const bool kept = row.excess != Excess::None && least;
        const double bandTop = kept ? (1 + kKernelShortfall) * *least : 0;
        const double restarted = kept ? KernelRatio(row, *least) : 0;
        const double fromBandTop = kept ? KernelRatio(row, bandTop) : 0;
        std::string allowance;
        if (kept) {
            allowance = "; more steel allowed, from the least " + std::to_string(restarted).substr(0, 4) +
                        "%, from 3 % above it " + std::to_string(fromBandTop).substr(0, 4) + "%";
        }
        std::printf("%-40s %4s %5.1f %5.2f  %7.1f %6.2f%% %6.2f%%  %s%s\n", row.name, row.law == kBild41 ? "4.1" : "PR",
                    row.fctm, row.nu, Slenderness(row, section), kernel, least.value_or(-1), outcome.c_str(),
                    allowance.c_str());
        ASSERT_TRUE(least);
        EXPECT_GE(kernel, (1 - kKernelShortfall) * *least) << outcome;
        switch (row.excess) {
            case Excess::None: EXPECT_LE(kernel, (1 + kKernelExcess) * *least); break;
            case Excess::KeptSteel: EXPECT_LE(restarted, (1 + kKernelExcess) * *least); break;
            case Excess::KeptSteelOfASofterAnalysis:
                EXPECT_GT(restarted, (1 + kKernelExcess) * *least) << "keeps nearer its start now";
                EXPECT_LE(fromBandTop, (1 + kKeptStart) * bandTop);
                break;
        }
    }
}

// The tee's bars lie off its centroid: under its axial force alone it curves, wholly compressed and so uncracked
// whether the concrete carries tension or not. Pinned at both ends under next to no moment, with the same steel and no
// imperfection, the kernel's column bows as the fibre model's does. Bent from no moment, its uncracked section gave a
// third of the fibre model's moment with fctm = 2.9, and while its bars displaced their concrete, which they do not in
// the fibre model, 4 % less; now 0.3 % less.
TEST(FibreModelAgainstKernel, AnUncrackedTeeBowsUnderItsAxialForceAsTheFibreModelDoes) {
    const TemporaryWorkingFolder folder;
    WriteCatalog(CatalogBytes({testsupport::TeePolygon()}));
    constexpr double kRatio = 1;
    constexpr double kBowAgreement = 0.06;
    for (double fctm : {2.9, 0.0}) {
        SCOPED_TRACE(testing::Message() << "fctm " << fctm);
        const Row row{"tee, braced 12 m, 1 kNm", 'T', kPinned, 12, 0.4, 0, 1, 1, fctm, kParabola};
        KernelColumn column = KernelColumnOf(row).Imperfection(0);
        std::fill(std::begin(column.block.startReinfRatio), std::end(column.block.startReinfRatio), kRatio);
        std::fill(std::begin(column.block.maxReinfRatio), std::end(column.block.maxReinfRatio), kRatio);
        const KernelRun run(column);
        ASSERT_EQ(run.Error(), KernelError::None);
        // The kernel counts the tee's moments the other way round.
        const double kernel = -run.resMx[run.Second(row.divisions / 2)];

        Materials materials;
        materials.fctm = fctm;
        const Column fibreColumn{.support = row.support,
                                 .length = row.length,
                                 .compression = Compression(row),
                                 .headMoment = row.headMoment,
                                 .footMoment = row.footMoment};
        const auto check = fibremodel::CheckColumn(fibreColumn, FibreSectionOf('T'), materials, kRatio);
        ASSERT_TRUE(check.equilibrium.stands);
        const double fibre = check.equilibrium.moment[check.equilibrium.moment.size() / 2];
        // Three times the end moments: the bow is the section's own.
        ASSERT_GT(fibre, 3 * row.headMoment);
        EXPECT_NEAR(kernel / fibre, 1, kBowAgreement) << kernel << " kNm against " << fibre;
    }
}

}  // namespace
}  // namespace colsolver
