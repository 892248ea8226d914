/*
 * Checks the sections from their own values up to the lists that hold them. The first tests cover
 * the shapes: values, bars, limits and stored bytes. Then sections with bad values are written and
 * read back, which must fail with the right message, and polygon geometry is tried on outlines
 * small enough to calculate by hand. The last tests use the document's section list, which numbers
 * sections, fills the kernel block and writes the polygon catalogue, and the section library with
 * its file. Numbering has to come before the kernel block is filled.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <numbers>
#include <tuple>

#include "appframe/core/Files.h"
#include "colapp/model/sections/SectionLimits.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/colapp/model/DocumentFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Folders.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace fixtures;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

constexpr float kFloatTolerance = 1e-6f;

// Width and height, both edge distances and both bar counts differ, so a result with x and y
// exchanged cannot pass.
ZPLRRechteck UnevenRectangle() {
    ZPLRRechteck rectangle;
    rectangle.b = 0.3f;
    rectangle.h = 0.6f;
    rectangle.edgeX = 0.04f;
    rectangle.edgeY = 0.06f;
    rectangle.barsX = 3;
    rectangle.barsY = 4;
    rectangle.limits = {MinReinfRule::CompressionMember, 0.5f, 6};
    return rectangle;
}

// A closed counterclockwise outline of 3 m² with a notch at the upper right and one bar in the
// upper arm. The notch gives the tests a place that is inside the bounding box but outside the
// section.
ZPLRPolygon LShape() {
    ZPLRPolygon polygon;
    polygon.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}};
    polygon.bars = {{0.5f, 1.5f}};
    return polygon;
}

TEST(Sections, DefaultsHaveTheirNotionalSizeAndSummary) {
    const struct {
        SectionType type;
        double h0;
        const char* summary;
    } cases[] = {
        {SectionType::Rechteck, 200, "b:40.0 x h:40.0, db:5, 2x, dh:5, 2x"},
        {SectionType::Kreis, 200, "d:40.0, dd:5"},
        {SectionType::Kreisring, 171.875, "da:40.0, di:15.0, dd:5"},
        {SectionType::Polygon, 200, "Punkte: 5x, Bewehrungstäbe: 4x"},
        {SectionType::Allgemein, 500, "A:10000.0, Ix:1e+08, Iy:1e+08, b:100.0, h:100.0"},
    };
    for (const auto& [type, h0, summary] : cases) {
        const auto section = CreateSection(type);
        // The notional size is 2A/u in mm. For the square it is 2 · 0.16 / 1.6 = 0.2 m. The
        // annulus counts only its outer perimeter: (0.4² - 0.15²) / (2 · 0.4) = 0.171875 m.
        EXPECT_NEAR(section->GetNotionalSize(), h0, 1e-3) << summary;
        EXPECT_EQ(section->GetSummary(), summary);
    }
}

TEST(Sections, RectangleAndCircleGiveTheirValuesAndBarsToTheDesign) {
    const ZPLRRechteck rectangle = UnevenRectangle();
    // Ix is b·h³/12 = 0.3 · 0.216 / 12, and Iy has b and h exchanged.
    EXPECT_NEAR(rectangle.GetIx(), 0.0054, 1e-8);
    EXPECT_NEAR(rectangle.GetIy(), 0.00135, 1e-8);
    std::vector<BarRecord> bars(rectangle.GetDesignBarCount());
    rectangle.FillDesignBars(bars);
    std::vector<float> places;
    for (const BarRecord& bar : bars) places.insert(places.end(), {bar.x, bar.y});
    // The outer bars lie at x = 0.15 - 0.04 = 0.11 and y = 0.3 - 0.06 = 0.24. First come the three
    // pairs below and above, from left to right. Then the sides get the barsY - 2 = 2 bars between
    // the corners, 0.48 / 3 = 0.16 apart, so at y = -0.08 and 0.08. That makes 10 bars, with no
    // corner counted twice.
    EXPECT_THAT(places, Pointwise(FloatNear(kFloatTolerance),
                                  {-.11f, -.24f, -.11f, .24f,  0.f,  -.24f, 0.f,   .24f, .11f, -.24f,
                                   .11f,  .24f,  -.11f, -.08f, .11f, -.08f, -.11f, .08f, .11f, .08f}));
    DesignOutline outline;
    std::vector<float> values;
    rectangle.FillDesignOutline(outline, values);
    EXPECT_EQ(outline.kind, OutlineKind::Rectangle);
    EXPECT_THAT(std::vector(outline.values, outline.values + outline.valueCount), ElementsAre(0.3f, 0.6f));

    const ZPLRKreis circle;
    // π·r⁴/4 with r = 0.2, so r⁴ = 0.0016.
    EXPECT_NEAR(circle.GetIy(), std::numbers::pi * 0.0016 / 4, 1e-9);
    circle.FillDesignBars(bars);
    // A circle needs one record for all its steel. It is a ring, and x holds its radius: 0.2 -
    // 0.05 = 0.15.
    EXPECT_EQ(bars[0].kind, BarKind::Ring);
    EXPECT_FLOAT_EQ(bars[0].x, 0.15f);
}

TEST(Sections, MinimumRulesBecomeTheDesignsModes) {
    // The section keeps its ratios in percent and the design gets fractions, so 0.5 and 6 become
    // 0.005 and 0.06. Only UserRatio passes both on. Wall replaces the minimum by 0.004, and the
    // other two rules send zeros with their mode.
    const struct {
        MinReinfRule rule;
        int mode;
        float minRatio, maxRatio;
    } cases[] = {{MinReinfRule::UserRatio, 0, 0.005f, 0.06f},
                 {MinReinfRule::Beam, 2, 0, 0},
                 {MinReinfRule::CompressionMember, 1, 0, 0},
                 {MinReinfRule::Wall, 0, 0.004f, 0.06f}};
    for (const auto& expected : cases) {
        ZPLRRechteck rectangle = UnevenRectangle();
        rectangle.limits.rule = expected.rule;
        const DesignLimits limits = rectangle.GetMinReinforcementRule().value();
        EXPECT_EQ(static_cast<int>(limits.mode), expected.mode);
        EXPECT_FLOAT_EQ(limits.minRatio, expected.minRatio);
        EXPECT_FLOAT_EQ(limits.maxRatio, expected.maxRatio);
    }
}

// A number belongs to a place in a list and not to the content. Assign therefore keeps the number
// of its target, and a clone starts with 0. Assigning a section of another type throws.
TEST(Sections, TheNumberStaysWithThePlaceInTheList) {
    ZPLRRechteck numbered;
    numbered.SetNummer(3);
    numbered.Assign(UnevenRectangle());
    EXPECT_EQ(numbered.GetNummer(), 3);
    EXPECT_EQ(numbered.barsY, 4);
    EXPECT_EQ(numbered.Clone()->GetNummer(), 0);
    EXPECT_THROW(numbered.Assign(ZPLRKreis()), std::bad_cast);
}

TEST(Sections, RectangleIsStoredFieldByField) {
    ZPLRRechteck rectangle = UnevenRectangle();
    rectangle.UpdateBoundingBox();
    rectangle.SetName("Süd");
    rectangle.SetNummer(7);
    rectangle.SetInUse(true);
    // Fixes the stored layout byte by byte, since a changed order would make existing files
    // unreadable. The name has a length byte and one byte per character, and the height comes
    // before the width.
    EXPECT_EQ(BytesOf(rectangle), BytesOf([](ArchiveWriter& out) {
                  out.WriteBytes(Bytes{20, 0, 20, 0});
                  // The float literals are needed: the box is calculated from float members, and
                  // 0.15 written as a double would have other bytes.
                  PutDoubles(out, {-0.3f / 2, -0.6f / 2, 0.3f / 2, 0.6f / 2});
                  out.WriteBytes(Bytes{7, 0, 3, 'S', 0xfc, 'd', 1, 0});
                  PutFloats(out, {0.6f, 0.3f, 0.06f});
                  PutWords(out, {4});
                  PutFloats(out, {0.04f});
                  PutWords(out, {3, 2});
                  PutFloats(out, {0.5f, 6});
              }));
}

// The reason for which reading the stored section gives DamagedFile; empty when it is read.
std::string RefusalOf(ZPLRQuerschnitt& section) {
    // All expected messages name S1. The box is brought up to date before storing because the
    // readers check it as well.
    section.SetName("S1");
    section.UpdateBoundingBox();
    // The reader needs an object of the same kind, as the stored bytes of a section here do not
    // name its class.
    const auto read = CreateSection(section.GetTyp());
    try {
        ReadInto(*read, BytesOf(section));
    } catch (const DamagedFile& damage) {
        return damage.what();
    }
    return {};
}

TEST(Sections, ReadersRefuseValuesThatNoDialogAccepts) {
    ZPLRRechteck rectangle;
    rectangle.b = kMaxSectionLength;
    // The limit itself is still accepted.
    EXPECT_EQ(RefusalOf(rectangle), "");
    rectangle.h = 1000.1f;
    EXPECT_THAT(RefusalOf(rectangle),
                HasSubstr("Der Querschnitt \"S1\" hat ein Maß, das nicht größer als 0 m oder größer als 1000 m ist."));

    ZPLRKreis circle;
    // The box is checked before the dimensions, so a huge circle is refused for its box. The
    // annulus of 1500 m below reaches only 750 m from its centre, passes that check and is refused
    // for its diameter.
    circle.d = 1e30f;
    EXPECT_THAT(RefusalOf(circle), HasSubstr("Die Umgrenzung des Querschnitts \"S1\" reicht weiter als 2000 m."));
    ZPLRKreisring annulus;
    annulus.da = 1500;
    EXPECT_THAT(RefusalOf(annulus), HasSubstr("hat ein Maß, das nicht größer als 0 m"));

    ZPLRAllgemein general;
    general.A = kMaxSectionArea;
    general.Ix = kMaxSectionInertia;
    EXPECT_EQ(RefusalOf(general), "");
    // Each of the three values has to be within its limit; A and Ix still stand exactly on theirs.
    general.Iy = 2e12f;
    EXPECT_THAT(RefusalOf(general), HasSubstr("eine Fläche über 1000000 m² oder ein Trägheitsmoment über 10¹² m⁴."));

    ZPLRPolygon polygon;
    // Messages count from 1, so index 2 is reported as point 3.
    polygon.points[2].x = -1000.5f;
    EXPECT_THAT(RefusalOf(polygon), HasSubstr("Der Punkt 3 des Polygons \"S1\" hat eine Koordinate"));
    // Back to the default outline, so that the bar is the only thing to refuse.
    polygon = {};
    polygon.bars[1].share = 2e6f;
    EXPECT_THAT(RefusalOf(polygon), HasSubstr("Der Stab 2 des Polygons \"S1\""));
    // Now the share is fine and the y coordinate is too large.
    polygon.bars[1] = {0.2f, 1e6f, 1};
    EXPECT_THAT(RefusalOf(polygon), HasSubstr("Der Stab 2 des Polygons"));

    // No column can be designed without steel.
    ZPLRKreis noSteel;
    noSteel.limits.maxRatio = 0;
    EXPECT_THAT(RefusalOf(noSteel), HasSubstr("Der Querschnitt \"S1\" hat einen maximalen Bewehrungsgehalt von 0 %."));
}

// Each case changes a default section of its kind; an empty reason means that the section is read.
TEST(Sections, ReadersRefuseWhatTheDialogsRefuseWithTheReason) {
    // Holds a function and not a section, so each case builds its own object when its turn comes.
    struct Case {
        std::function<std::unique_ptr<ZPLRQuerschnitt>()> section;
        std::string reason;
    };
    const auto rectangle = [](auto change) {
        return [change] {
            auto section = std::make_unique<ZPLRRechteck>();
            change(*section);
            return section;
        };
    };
    const auto circle = [](float d, float dd) {
        return [=] {
            auto section = std::make_unique<ZPLRKreis>();
            section->d = d;
            section->dd = dd;
            return section;
        };
    };
    const auto annulus = [](float da, float di, float dd) {
        return [=] {
            auto section = std::make_unique<ZPLRKreisring>();
            std::tie(section->da, section->di, section->dd) = std::tuple(da, di, dd);
            return section;
        };
    };
    const auto general = [](float A, float Ix, float Iy) {
        return [=] {
            auto section = std::make_unique<ZPLRAllgemein>();
            std::tie(section->A, section->Ix, section->Iy) = std::tuple(A, Ix, Iy);
            return section;
        };
    };
    // An empty list keeps the default points or bars, which lets a case change only one of the
    // two.
    const auto polygon = [](std::vector<OutlinePoint> points, std::vector<PolygonBar> bars) {
        return [=] {
            auto section = std::make_unique<ZPLRPolygon>();
            if (!points.empty()) section->points = points;
            if (!bars.empty()) section->bars = bars;
            return section;
        };
    };
    // The edge distance must be above 0 and below half the dimension: with 0.4 m, 0.2 is refused
    // and 0.199 is read. In the annulus the wall is (0.4 - 0.3) / 2 = 0.05 m thick, so steel 0.05
    // m from the outer edge would lie on the rim of the hole.
    const std::string edge = "Der Querschnitt \"S1\" hat einen Randabstand der Bewehrung, der nicht über 0";
    const std::string ratio = "Der Querschnitt \"S1\" hat einen Bewehrungsgehalt außerhalb von 0 bis 100 %.";
    // A bar without a share of the steel is allowed as long as another bar has one.
    const PolygonBar noSteel{0.2f, 0.2f, 0};
    const Case cases[] = {
        {rectangle([](auto& r) { r.edgeX = 0; }), edge},
        {rectangle([](auto& r) { r.edgeY = 0.2f; }), edge},
        {rectangle([](auto& r) { r.edgeY = 0.199f; }), ""},
        {circle(0.4f, 0), edge},
        {circle(0.4f, 0.2f), edge},
        {circle(0.4f, 0.199f), ""},
        {annulus(0.4f, 0.3f, 0.1f), "Die Bewehrung des Kreisrings \"S1\" liegt im Hohlraum"},
        {annulus(0.4f, 0.3f, 0.05f), "liegt im Hohlraum"},
        {annulus(0.4f, 0.3f, 0.049f), ""},
        {annulus(0.4f, 0.15f, 0), edge},
        {general(0, 1, 1), "Der allgemeine Querschnitt \"S1\" hat eine Fläche oder ein Trägheitsmoment, das nicht"},
        {general(1, 0, 1), "nicht größer als 0 ist."},
        {general(1, 1, 0), "nicht größer als 0 ist."},
        {polygon({}, {noSteel, noSteel}), "Kein Stab des Polygons \"S1\" hat einen Anteil größer als 0."},
        {polygon({}, {noSteel, {0.1f, 0.1f, 0.5f}}), ""},
        // The outline page judges the edges as typed: here the corner (21.61, 27.98) cm touches the first edge, and
        // as floats it lies a little across it.
        {polygon({{0, 0}, {0.6483f, 0.8394f}, {0.3965f, 1.0339f}, {0.2161f, 0.2798f}, {-0.2518f, 0.1945f}, {0, 0}}, {}),
         ""},
        {polygon({{0, 0}, {0.4f, 0}, {0, 0}}, {}), "Der Umriss des Polygons \"S1\" hat weniger als drei Eckpunkte."},
        // The outline page asks before it turns a clockwise outline or drops a point on a straight edge.
        {polygon({{0, 0}, {0, 0.4f}, {0.4f, 0.4f}, {0.4f, 0}, {0, 0}}, {}), ""},
        {polygon({{0, 0}, {0.2f, 0}, {0.4f, 0}, {0.4f, 0.4f}, {0, 0.4f}, {0, 0}}, {}), ""},
        {rectangle([](auto& r) { r.limits.minRatio = r.limits.maxRatio = 1e30f; }), ratio},
        {rectangle([](auto& r) { r.limits.maxRatio = 100.5f; }), ratio},
        {rectangle([](auto& r) { r.limits.minRatio = r.limits.maxRatio = 100; }), ""},
        {rectangle([](auto& r) {
             // A minimum above the maximum is refused even with the Beam rule, which passes
             // neither ratio to the design.
             r.limits = {MinReinfRule::Beam, 5, 4};
         }),
         "Der Querschnitt \"S1\" hat einen maximalen Bewehrungsgehalt unter dem minimalen."},
    };
    for (const Case& testCase : cases) {
        const auto section = testCase.section();
        const std::string refusal = RefusalOf(*section);
        // Needs its own comparison, since every text contains the empty string and HasSubstr would
        // accept any refusal.
        if (testCase.reason.empty()) {
            EXPECT_EQ(refusal, "") << "case " << &testCase - cases;
        } else {
            EXPECT_THAT(refusal, HasSubstr(testCase.reason)) << "case " << &testCase - cases;
        }
    }
}

// A library in the older layout, as a fuzzer found it: a circle of a radius whose area is not finite as a float.
TEST(SectionLibrary, AnOldLibraryWithAHugeCircleIsDamaged) {
    ZPLRQuerschnittDataBasa library;
    // Something to lose: a failed load must leave the earlier content of the library in place.
    library.Add(CreateSection(SectionType::Rechteck)).SetName("kept");
    try {
        library.Load(testsupport::SourceFolder() / "tests/colapp/model/data/old-library-huge-circle.qsb");
        // Reached only if Load does not throw, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "read without complaint";
    } catch (const DamagedFile& damage) {
        EXPECT_THAT(damage.what(), HasSubstr("des Querschnitts"));
    }
    EXPECT_NE(library.FindInArray(SectionType::Rechteck, "kept"), nullptr);
}

TEST(Polygon, ValuesOfACounterclockwiseOutlineAreNegative) {
    const std::vector<OutlinePoint> rectangle{{0, 0}, {2, 0}, {2, 3}, {0, 3}, {0, 0}};
    const PolygonValues values = PolygonSectionValues(rectangle);
    // The values refer to the origin and not to the centroid. For 2 by 3 m they are A = 6, Sx = 6
    // · 1.5 = 9, Sy = 6 · 1 = 6, Ixx = 2 · 27 / 3 = 18, Iyy = 3 · 8 / 3 = 8 and Ixy = 2 · 4.5 = 9.
    // The direction of the outline turns the sign of all but the perimeter.
    EXPECT_THAT((std::vector{values.u, values.A, values.Sx, values.Sy, values.Ixx, values.Iyy, values.Ixy}),
                Pointwise(FloatNear(1e-5f), {10.f, -6.f, -9.f, -6.f, -18.f, -8.f, -9.f}));
}

TEST(Polygon, BoundingBoxIsMeasuredFromTheCentroid) {
    ZPLRPolygon polygon = LShape();
    polygon.UpdateBoundingBox();
    // The L is a part of 2 m² with its centre at x = 1 and one of 1 m² at x = 0.5, so the centroid
    // is at 2.5 / 3 = 5/6. By symmetry y is the same, and the top lies 2 - 5/6 = 7/6 above it.
    EXPECT_NEAR(polygon.GetBoundingBox().xmin, -5.0 / 6, kFloatTolerance);
    EXPECT_NEAR(polygon.GetBoundingBox().ymax, 7.0 / 6, kFloatTolerance);

    // All points on one line give an area of 0, by which no centroid can be divided. The box is
    // then measured from x = 2.5, midway between 1 and 4.
    polygon.points = {{1, 1}, {4, 1}, {2, 1}, {1, 1}};
    polygon.UpdateBoundingBox();
    EXPECT_EQ(polygon.GetBoundingBox().xmax, 1.5);
}

TEST(Polygon, SegmentsAreClassifiedByWhereTheyMeet) {
    const LineSegment base{{0, 0}, {2, 0}};
    // The tens digit tells where the meeting point lies on the first segment and the units digit
    // where on the second: 1 at the start, 2 at the end, 3 in between, 4 beyond it. Parallel
    // segments give 0. In the case 34 the lines meet at (1, 0), inside the base but below the
    // other segment, which ends at y = 1.
    const std::pair<LineSegment, int> cases[] = {{{{0, 1}, {2, 1}}, 0},  {{{0, 0}, {0, 1}}, 11},
                                                 {{{2, 1}, {2, 0}}, 22}, {{{0, -1}, {2, 1}}, 33},
                                                 {{{1, 2}, {1, 1}}, 34}, {{{3, 0}, {3, 1}}, 41}};
    for (const auto& [other, code] : cases) EXPECT_EQ(ClassifySegmentIntersection(base, other).Code(), code);
    // The second segment climbs from -1 to 1 over 3 m and crosses y = 0 halfway.
    EXPECT_EQ(ClassifySegmentIntersection(base, {{0, -1}, {3, 1}}).point.x, 1.5);
}

TEST(Polygon, FindsTheFirstBarOnOrOutsideTheOutline) {
    EXPECT_EQ(ZPLRPolygon().FindBarOutside(), 0);  // although its bounding box was never updated

    // The result is the number of the bar counted from 1, or 0 if all lie inside. The bar of the L
    // is number 1, so the added one is reported as 2. It lies in the arm, in the notch, far to the
    // left, on an edge, on the inner corner and on the left side.
    const std::pair<PolygonBar, int> cases[] = {{{1.5f, 0.5f}, 0}, {{1.5f, 1.5f}, 2}, {{-3, 1.5f}, 2},
                                                {{1.5f, 1}, 2},    {{1, 1}, 2},       {{0, 0.5f}, 2}};
    for (const auto& [bar, number] : cases) {
        ZPLRPolygon polygon = LShape();
        polygon.bars.push_back(bar);
        EXPECT_EQ(polygon.FindBarOutside(), number) << bar.x << ", " << bar.y;
    }
}

// Entered in cm, each of these bars lies exactly on a sloping edge, which the stored floats miss by rounding.
TEST(Polygon, ABarEnteredOnASlopingEdgeLiesOnTheOutline) {
    const std::vector<OutlinePoint> triangle{{0.1f, 0.15f}, {0.25f, 0}, {0.4f, 0}, {0.1f, 0.15f}};
    const std::vector<OutlinePoint> diamond{{0.2f, 0}, {0.4f, 0.2f}, {0.2f, 0.4f}, {0, 0.2f}, {0.2f, 0}};
    const std::vector<OutlinePoint> sliver{{0.05f, 0.1f}, {0.35f, 0.4f}, {0.1f, 0.35f}, {0.05f, 0.1f}};
    const struct {
        // A reference is enough because the outlines above live as long as the cases.
        const std::vector<OutlinePoint>& outline;
        PolygonBar bar;
        int number{};
    } cases[] = {
        {triangle, {0.2f, 0.05f}, 1},    // x + y = 0.25, the edge from (10, 15) to (25, 0)
        {triangle, {0.2f, 0.0505f}, 0},  // 0.35 mm inside that edge
        {triangle, {0.25f, 0.02f}, 0},   // below the edge from (40, 0) to (10, 15), which is at y = 7.5 cm there
        {diamond, {0.3f, 0.1f}, 1},      // y = x - 0.2
        {diamond, {0.1f, 0.3f}, 1},      // y = x + 0.2
        {sliver, {0.1f, 0.15f}, 1},      // y = x + 0.05
    };
    for (const auto& [outline, bar, number] : cases) {
        ZPLRPolygon polygon;
        polygon.points = outline;
        polygon.bars = {bar};
        // An exact comparison of floats would put some of these bars just inside. The search
        // therefore needs a tolerance, and the bar 0.35 mm from the edge shows that it must stay
        // smaller than that.
        EXPECT_EQ(polygon.FindBarOutside(), number) << bar.x << ", " << bar.y;
    }
}

TEST(Polygon, BarSearchEndsOnDegenerateOutlines) {
    ZPLRPolygon polygon = LShape();
    // Doubles the corner (2, 0), which creates an edge of length 0 without direction. The search
    // must still end and find the bar inside.
    polygon.points.insert(polygon.points.begin() + 1, {2, 0});
    EXPECT_EQ(polygon.FindBarOutside(), 0);
    // An outline without area has no inside, so its first bar is reported.
    polygon.points = {{0, 0}, {1, 0}, {2, 0}, {0, 0}};
    EXPECT_EQ(polygon.FindBarOutside(), 1);
}

TEST(Polygon, AnEdgeIsTooCloseOnlyWhereTheFootLiesOnIt) {
    ZPLRPolygon polygon = LShape();
    // The first bar is 0.03 m from the edge x = 2. The second is 0.02 m below the line y = 1, but
    // the edge on that line only runs from x = 1 to 2 and the foot would be at x = 0.5, so it does
    // not count.
    polygon.bars = {{1.97f, 0.5f}, {0.5f, 0.98f}};
    const auto edge = polygon.FindEdgeTooClose(0, 0.04f).value();
    // Bars and points are counted from 0 here, unlike the number given by FindBarOutside.
    EXPECT_EQ(std::pair(edge.from, edge.to), std::pair(1, 2));
    EXPECT_FALSE(polygon.FindEdgeTooClose(1, 0.04f));

    polygon.points = {{0, 0}, {4, 0}, {0, 3}, {0, 0}};
    // The hypotenuse is 3x + 4y = 12, so the distance is (12 - 3.3 - 4) / 5 = 0.94. The limits
    // 0.95 and 0.93 enclose it, and both other sides are at least 1 m away.
    polygon.bars = {{1.1f, 1}};  // 0.94 m from the hypotenuse
    EXPECT_EQ(polygon.FindEdgeTooClose(0, 0.95f).value().from, 1);
    EXPECT_FALSE(polygon.FindEdgeTooClose(0, 0.93f));
}

// Every test starts with an empty list and a zeroed block. The folder is the first member, so it
// exists before the sections and is removed after them, and a catalogue from one test cannot be
// seen by the next.
class SectionStore : public testing::Test {
protected:
    testsupport::TemporaryWorkingFolder folder;
    SCrossSections sections;
    ColumnKernelBlock block{};
};

TEST_F(SectionStore, OnlySectionsInUseAreNumberedMeasuredAndHandedToTheKernel) {
    sections.Add(UnevenRectangle().Clone()).SetInUse(true);
    AddSection(sections, SectionType::Polygon, "spare").SetNummer(9);
    AddSection(sections, SectionType::Kreisring, "ring", true);
    auto& general = static_cast<ZPLRAllgemein&>(AddSection(sections, SectionType::Allgemein, "values", true));
    general.A = 2, general.Ix = 3, general.Iy = 4, general.b = 5, general.h = 6;
    AddSection(sections, SectionType::Kreis, "circle", true);

    // Four of the five sections are in use and get 1 to 4; the result is the next free number. The
    // unused polygon is skipped and keeps its 9.
    EXPECT_EQ(sections.Renumber(), 5);
    EXPECT_EQ(sections.Find(SectionType::Polygon, "spare")->GetNummer(), 9);
    EXPECT_EQ(sections.Find(SectionType::Kreis, "ring"), nullptr);
    EXPECT_DOUBLE_EQ(sections.GetMaxExtent(), 20);
    ASSERT_EQ(sections.FillKernelBlock(block), FillOutcome::Filled);

    // An annulus is a K with an inner radius, and a general section is a 0.
    EXPECT_EQ(std::string(block.sectionKind, block.sectionCount), "RK0K");
    // A rectangle gives its sides and the distances between its outer bars: 0.3 - 2 · 0.04 = 0.22
    // and 0.6 - 2 · 0.06 = 0.48. Round sections give the outer radius, the inner radius and the
    // radius of the steel. A general section gives A, Ix and Iy, and uses the two places for the
    // steel ratios for b and h.
    const std::vector<float> expected[] = {{0.3f, 0.6f, 0.22f, 0.48f, 0.5f, 6},
                                           {0.2f, 0.075f, 0.15f, 0, 0, 8},
                                           {2, 0, 3, 4, 5, 6},
                                           {0.2f, 0, 0.15f, 0, 0, 8}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_THAT((std::vector{block.sectionDim1[k], block.sectionDim2[k], block.sectionDim3[k], block.sectionDim4[k],
                                 block.minReinfRatio[k], block.maxReinfRatio[k]}),
                    Pointwise(FloatNear(kFloatTolerance), expected[k]));
    }
    EXPECT_EQ(std::tuple(block.barsX[0], block.barsY[0], block.minReinfRule[0]), std::tuple(3, 4, 2));
    // The only polygon is not in use, so no catalogue may appear.
    EXPECT_FALSE(std::filesystem::exists("PLRDAT.POL"));
}

TEST_F(SectionStore, CatalogueHoldsThePolygonsInUseColumnByColumn) {
    AddSection(sections, SectionType::Rechteck, "a", true);
    AddSection(sections, SectionType::Polygon, "spare");
    // A share other than 1 can be told from the filler of that column.
    static_cast<ZPLRPolygon&>(AddSection(sections, SectionType::Polygon, "b", true)).bars[1].share = 2.5f;
    AddSection(sections, SectionType::Kreis, "c", true);
    sections.Renumber();
    ASSERT_EQ(sections.FillKernelBlock(block), FillOutcome::Filled);
    // The key is the number of the section with four digits, by which its record is found. The
    // unused polygon takes no number, so b is 2.
    EXPECT_EQ(std::string(block.sectionKey[1], 4), "0002");
    EXPECT_EQ(block.sectionKind[1], 'P');

    const Bytes catalog = ReadWholeFile("PLRDAT.POL");
    // Four words of 2 bytes and 51 + 51 + 3 · 100 + 20 = 422 floats of 4 bytes: 8 + 1688 = 1696.
    EXPECT_EQ(catalog.size(), 1696u);
    EXPECT_EQ(catalog, BytesOf([](ArchiveWriter& out) {
                  // Fills a column up to its fixed size. Zeros at the end of a list may be left
                  // out above, as the filler supplies them; only the shares are filled up with 1.
                  const auto column = [&](std::vector<float> values, std::size_t size, float rest) {
                      values.resize(size, rest);
                      for (float value : values) out.WriteFloat(value);
                  };
                  // One record, for section 2, with five points including the closing one and four
                  // bars.
                  PutWords(out, {1, 2, 5, 4});
                  column({0, 0.4f, 0.4f}, 51, 0);
                  column({0, 0, 0.4f, 0.4f}, 51, 0);
                  column({0.05f, 0.35f, 0.35f, 0.05f}, 100, 0);
                  column({0.05f, 0.05f, 0.35f, 0.35f}, 100, 0);
                  column({1, 2.5f}, 100, 1);
                  column({}, 20, 0);
              }));
}

TEST_F(SectionStore, ACatalogueThatIsNotWrittenInFullIsReported) {
    AddSection(sections, SectionType::Polygon, "a", true);
    sections.Renumber();
    // The limit of 1000 bytes lies inside the 1696 of the catalogue, so the file can be started
    // but not finished.
    const testsupport::FileSizeLimit fullDisk(1000);
    EXPECT_EQ(sections.FillKernelBlock(block), FillOutcome::CatalogNotWritten);
}

TEST_F(SectionStore, FifteenSectionsFitAndSixteenAreRefused) {
    // Fifteen is the number of places in the block. One more must be refused as a whole and not
    // written past the arrays.
    for (int i = 0; i < 15; ++i) AddSection(sections, SectionType::Kreis, std::to_string(i), true);
    sections.Renumber();
    EXPECT_EQ(sections.FillKernelBlock(block), FillOutcome::Filled);
    AddSection(sections, SectionType::Kreis, "one more", true);
    sections.Renumber();
    EXPECT_EQ(sections.FillKernelBlock(block), FillOutcome::TooManySections);
}

TEST(SectionLibrary, EmptyLibraryIsItsHeaderAndFiveLists) {
    EXPECT_EQ(BytesOf(ZPLRQuerschnittDataBasa()), BytesOf([](ArchiveWriter& out) {
                  // The layout of an MFC archive: 0xffff announces a new class, followed by its
                  // schema 2, the length of its name and the name. Later objects of that class
                  // only refer to it with 0x8001. Each list then ends with its count of 0.
                  PutWords(out, {20, 0xffff, 2, 8});
                  out.WriteBytes(Bytes{'C', 'O', 'b', 'A', 'r', 'r', 'a', 'y'});
                  PutWords(out, {0, 0x8001, 0, 0x8001, 0, 0x8001, 0, 0x8001, 0});
              }));
}

TEST(SectionLibrary, SurvivesItsFileAndIsLeftAloneByADamagedOne) {
    const testsupport::TemporaryFolder folder;
    ZPLRQuerschnittDataBasa written;
    written.Add(LShape().Clone()).SetName("L");
    written.Add(CreateSection(SectionType::Rechteck)).SetName("z");
    written.Add(UnevenRectangle().Clone()).SetName("a");
    written.Save(folder / "library");

    ZPLRQuerschnittDataBasa library;
    library.Load(folder / "library");
    // The list keeps the order in which sections were added; sorted by name, a would be at 0.
    EXPECT_EQ(library.FindIndexInArray(SectionType::Rechteck, "a"), 1);
    EXPECT_EQ(library.FindInArray(SectionType::Kreis, "a"), nullptr);
    EXPECT_EQ(static_cast<ZPLRPolygon*>(library.FindInArray(SectionType::Polygon, "L"))->points, LShape().points);

    // The damaged file holds one rectangle and the loaded library two, so the count at the end
    // shows whether anything of it was taken over.
    written.Remove(written.FindInArray(SectionType::Rechteck, "z"));
    Bytes cut = BytesOf(written);
    cut.pop_back();
    SaveFileSafely(folder / "library", cut);
    EXPECT_THROW(library.Load(folder / "library"), DamagedFile);
    EXPECT_EQ(library.GetArray(SectionType::Rechteck).size(), 2u);
}

TEST(SectionLibrary, RefusesAMisfiledASharedAndAnImpossibleSection) {
    const ZPLRKreis circle;
    const ZPLRRechteck rectangle;
    ZPLRRechteck oneBar;
    oneBar.barsX = 1;
    // Builds a library whose list of rectangles holds the two given sections, while the other four
    // lists are empty. If both arguments are the same object, the archive writes the second as a
    // reference to the first, which makes a shared section.
    const auto libraryWith = [](const Storable& first, const Storable& second) {
        const HandMade rectangles("CObArray", [&](ArchiveWriter& out) {
            out.WriteCount(2);
            out.WriteObject(&first);
            out.WriteReference(&second);
        });
        const HandMade empty("CObArray", [](ArchiveWriter& out) { out.WriteCount(0); });
        return BytesOf([&](ArchiveWriter& out) {
            out.WriteVersion({20, 0});
            for (const HandMade* list : {&rectangles, &empty, &empty, &empty, &empty}) out.WriteObject(list);
        });
    };
    ZPLRQuerschnittDataBasa library;
    // The layout itself is accepted, so the refusals below come from the second section alone: a
    // circle among the rectangles, one object in two places, and a side with a single bar.
    EXPECT_NO_THROW(ReadInto(library, libraryWith(rectangle, ZPLRRechteck())));
    EXPECT_THROW(ReadInto(library, libraryWith(rectangle, circle)), DamagedFile);
    EXPECT_THROW(ReadInto(library, libraryWith(rectangle, rectangle)), DamagedFile);
    EXPECT_THROW(ReadInto(library, libraryWith(rectangle, oneBar)), DamagedFile);
}

}  // namespace
}  // namespace colapp
