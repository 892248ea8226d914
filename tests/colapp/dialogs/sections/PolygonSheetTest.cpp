/*
 * Tests the property sheet for polygon sections, which has one page for the outline and one for
 * the bars. RunSheet opens a polygon through Edit() and runs a script on the sheet. The sheet
 * works in centimetres and the polygon in metres, so expected outlines are written in centimetres
 * and converted by InMetres. OK checks the outline before the bars; a question answered with Yes
 * may repair the outline in the grid or let a bar pass, and a refusal keeps the sheet open.
 * Scripts read the grids for the state in between, and the polygon is compared after the sheet has
 * closed.
 */
#include <cmath>
#include <numbers>

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/SPolygonPunktePage.h"
#include "colapp/dialogs/sections/SectionEditing.h"
#include "resources/colinput/SectionDialogs.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

using Centimetres = std::vector<std::pair<double, double>>;

// Index of the bar page among the tabs; the outline page is 0.
constexpr int kBarPage = 1;
// A closed outline repeats its first point at the end, so four corners take five rows. It is also
// the outline that a new ZPLRPolygon starts with.
const Centimetres kSquare{{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};

// Returns what Edit() reports, true after OK and false after Cancel. "Vergeben" stands for a name
// that another section already has.
template <class Work>
bool RunSheet(ZPLRPolygon& polygon, Work work) {
    bool confirmed = false;
    Drive([&] { confirmed = Edit(polygon, false, {"Vergeben"}, nullptr); }, On<ZPropertySheet>(work));
    return confirmed;
}

// Divides in double and rounds to float at the end. The results are compared for equality, so 40
// must give the same float as the sheet's own conversion.
std::vector<OutlinePoint> InMetres(const Centimetres& outline) {
    std::vector<OutlinePoint> points;
    for (const auto& [x, y] : outline) points.push_back({static_cast<float>(x / 100), static_cast<float>(y / 100)});
    return points;
}

// Replaces the bars even when none are given, because a new polygon already has some and they
// could trigger checks of their own.
ZPLRPolygon WithOutline(const Centimetres& outline, std::vector<PolygonBar> bars = {}) {
    ZPLRPolygon polygon;
    polygon.points = InMetres(outline);
    polygon.bars = std::move(bars);
    return polygon;
}

// Corners on a circle of 10 m radius, without the closing point. Rounding to whole centimetres
// gives numbers that the grid shows unchanged. With 50 corners, each stands about 8 cm off the
// line between its neighbours, so rounding does not make them collinear.
Centimetres OpenRing(int corners) {
    Centimetres outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        outline.emplace_back(std::round(1000 * std::cos(angle)), std::round(1000 * std::sin(angle)));
    }
    return outline;
}

// Reads the grid and not the polygon, which shows repairs before OK has stored them.
Centimetres ShownPoints(QWidget& sheet) {
    const auto& grid = Find<CWGRIDControl>(sheet, "points");
    Centimetres points;
    for (int row = 0; row < grid.GetRows(); ++row) points.emplace_back(grid.GetNumber(row, 0), grid.GetNumber(row, 1));
    return points;
}

// Presses OK and answers the message that follows. The default answer fits a refusal; questions
// need Yes or No.
void OkMeets(QWidget& sheet, const std::string& message, QMessageBox::StandardButton answer = QMessageBox::Ok) {
    Drive([&] { PressOk(sheet); }, Message(message, answer));
}

TEST(PolygonSheet, OffersRepairsAndThenPasses) {
    // 50 corners and the closing point make 51 rows, the most that the grid takes.
    Centimetres closedRing = OpenRing(50);
    closedRing.push_back(closedRing.front());
    // Points are numbered from 1 in the messages. In the fourth case, (70, 0), (60, 30) and (40,
    // 90) lie on one line, so point 3 can go. In the last, the outline starts at (20, 0) in the
    // middle of an edge; without that point it starts and ends at (0, 0).
    const struct {
        Centimetres typed;
        std::string question;
        Centimetres repaired;
    } cases[] = {
        {{{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}}, LoadText(text::AskReverseOutline), kSquare},
        {OpenRing(50), LoadText(text::AskCloseOutline), closedRing},
        {{{0, 0}, {40, 0}, {40, 40}, {40, 40}, {0, 40}, {0, 0}},
         Format(text::AskDeleteRepeatedPoint, 3, 4, 3),
         kSquare},
        {{{0, 0}, {70, 0}, {60, 30}, {40, 90}, {0, 0}},
         Format(text::AskDeleteCollinearPoint, 2, 3, 3, 4, 3),
         {{0, 0}, {70, 0}, {40, 90}, {0, 0}}},
        {{{20, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}, {20, 0}}, LoadText(text::AskDeleteStartPoint), kSquare},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.question);
        ZPLRPolygon polygon = WithOutline(fault.typed);
        EXPECT_TRUE(RunSheet(polygon, [&](QDialog& sheet) {
            // No must leave the grid alone, and the next OK asks the same again. Yes repairs the
            // grid but does not close the sheet, so a third OK is needed.
            OkMeets(sheet, fault.question, QMessageBox::No);
            EXPECT_EQ(ShownPoints(sheet), fault.typed);
            OkMeets(sheet, fault.question, QMessageBox::Yes);
            EXPECT_EQ(ShownPoints(sheet), fault.repaired);
            PressOk(sheet);
        }));
        EXPECT_EQ(polygon.points, InMetres(fault.repaired));
    }
}

TEST(PolygonSheet, RefusesOutlinesThatItCannotRepair) {
    // Two distinct points enclose no area. 51 open corners would need a 52nd row to be closed. In
    // the last outline, the edge from point 2 to 3 and the one from 4 to 5 cross at (20, 20).
    const std::pair<Centimetres, std::string> cases[] = {
        {{{0, 0}, {40, 0}, {0, 0}}, LoadText(text::OutlineTooShort)},
        {OpenRing(51), LoadText(text::OutlineOpenAndFull)},
        {{{0, 0}, {40, 0}, {0, 40}, {40, 40}, {0, 0}}, Format(text::OutlineCrosses, 2, 3, 4, 5)},
    };
    for (const auto& fault : cases) {
        ZPLRPolygon polygon = WithOutline(fault.first);
        EXPECT_FALSE(RunSheet(polygon, [&](QDialog& sheet) {
            OkMeets(sheet, fault.second);
            PressCancel(sheet);
        }));
    }
}

// A refusal of the outline is a stop; the other refusal and the questions are plain.
void OkShows(QWidget& sheet, const std::string& message, QMessageBox::Icon icon,
             QMessageBox::StandardButton answer = QMessageBox::Ok) {
    Drive([&] { PressOk(sheet); }, On<QMessageBox>([&](QMessageBox& box) {
              EXPECT_EQ(box.text().toStdString(), message);
              // The message is printed with a wrong icon, as one test calls this helper several
              // times.
              EXPECT_EQ(box.icon(), icon) << message;
              box.button(answer)->click();
          }));
}

TEST(PolygonSheet, OnlyTheOutlinesRefusalsShowAnIcon) {
    // Clockwise, so the outline is questioned first. Bar 2 at (20, 45) lies above the square of 40
    // cm, and bar 1 at (38, 20) is 2 cm from the right edge.
    ZPLRPolygon polygon = WithOutline({{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}}, {{0.38f, 0.2f}, {0.2f, 0.45f}});
    EXPECT_FALSE(RunSheet(polygon, [](QDialog& sheet) {
        OkShows(sheet, LoadText(text::AskReverseOutline), QMessageBox::NoIcon, QMessageBox::Yes);
        OkShows(sheet, Format(text::BarOutsideOutline, 2), QMessageBox::NoIcon);
        // Moves bar 2 to the middle of the square, which leaves the nearness of bar 1 as the next
        // thing to be reported.
        TypeInCell(Find<CWGRIDControl>(sheet, "bars"), 1, 1, "20");
        OkShows(sheet, Format(text::AskBarNearEdge, 1, 2, 3), QMessageBox::NoIcon, QMessageBox::No);
        // Leaving the bar page runs the same check as OK, and the Yes is needed to get back to the
        // outline.
        Drive([&] { ChooseRow(sheet, "tabs", 0); }, Message(Format(text::AskBarNearEdge, 1, 2, 3), QMessageBox::Yes));
        // Cuts the outline to its first three rows. The leading space belongs to the entries of
        // this list.
        Choose(sheet, "rowCount", " 3");
        OkShows(sheet, LoadText(text::OutlineTooShort), QMessageBox::Critical);
        PressCancel(sheet);
    }));
}

TEST(PolygonSheet, AcceptsACornerThatTouchesASlopingEdge) {
    // The corner (30, 10) lies exactly on the edge from (0, 0) to (90, 30), since 30 * 30 / 90 =
    // 10. Touching is not crossing, and the rounding of the coordinates in metres must not turn it
    // into one.
    ZPLRPolygon polygon = WithOutline({{0, 0}, {90, 30}, {90, 80}, {30, 10}, {0, 80}, {0, 0}});
    EXPECT_TRUE(RunSheet(polygon, PressOk));
}

TEST(PolygonSheet, RowCommandsAndCellsChangeThePreviewAtOnce) {
    ZPLRPolygon polygon;
    EXPECT_FALSE(RunSheet(polygon, [](QDialog& sheet) {
        auto& grid = Find<CWGRIDControl>(sheet, "points");
        auto& preview = dynamic_cast<SPolygonVorschau&>(Find(sheet, "preview"));
        // A fixed size makes the pixels predictable: with a margin of 15, the square fills 15 to
        // 285 both ways.
        preview.setFixedSize(301, 301);
        EXPECT_EQ(preview.FitToClient().outline.mid(0, 3), QList<QPoint>({{15, 15}, {285, 15}, {285, 285}}));
        // The outline is now 40 wide and 80 high. The height sets the scale, 270 / 80 = 3.375
        // pixels per centimetre, so the width takes 135 pixels and is centred from 83 to 218.
        TypeInCell(grid, 2, 1, "80");
        EXPECT_EQ(preview.FitToClient().outline.mid(0, 3), QList<QPoint>({{83, 15}, {218, 15}, {218, 285}}));

        grid.SetCurrentRow(2);
        // The new row goes in before the current one and holds zeros.
        Click(sheet, "insertRow");
        EXPECT_EQ(ShownPoints(sheet), Centimetres({{0, 0}, {40, 0}, {0, 0}, {40, 80}, {0, 40}, {0, 0}}));
        grid.SetCurrentRow(1);
        Click(sheet, "deleteRow");
        // After the deletion, three rows remain: (0, 0), (0, 0) and (40, 80). The appended row is
        // zero again, and the list for the row count must follow to 4.
        Choose(sheet, "rowCount", " 3");
        Click(sheet, "appendRow");
        EXPECT_EQ(ShownPoints(sheet), Centimetres({{0, 0}, {0, 0}, {40, 80}, {0, 0}}));
        EXPECT_EQ(TextOf(sheet, "rowCount"), " 4");

        // At 51 rows the commands that add one are locked; at 0 rows there is nothing to delete or
        // to insert before.
        Choose(sheet, "rowCount", " 51");
        EXPECT_EQ(preview.FitToClient().outline.size(), 51);
        EXPECT_FALSE(IsEnabled(sheet, "appendRow") || IsEnabled(sheet, "insertRow"));
        Choose(sheet, "rowCount", " 0");
        EXPECT_FALSE(IsEnabled(sheet, "deleteRow") || IsEnabled(sheet, "insertRow"));
        PressCancel(sheet);
    }));
    EXPECT_EQ(polygon.points, InMetres(kSquare));
}

TEST(PolygonSheet, StoresNameLimitsAndSharesWithTwoDecimals) {
    ZPLRPolygon polygon = TeeSection();
    // A share with two decimals that the script does not touch; it must come back unchanged.
    polygon.bars[0].share = 0.25f;
    EXPECT_TRUE(RunSheet(polygon, [](QDialog& sheet) {
        Type(sheet, "name", "Vergeben");
        ExpectRefusal(sheet, "name", LoadText(text::SectionNameTaken));
        Type(sheet, "name", "Plattenbalken");
        // 9 lies above the maximum, and the refusal is shown at the maximum.
        Type(sheet, "minRatio", "9");
        ExpectRefusal(sheet, "maxRatio", LoadText(text::MaxRatioBelowMin));
        Type(sheet, "minRatio", "0,3");
        Screenshot(sheet, "polygon-outline");
        ChooseRow(sheet, "tabs", kBarPage);
        // The bar page repeats the name and the limits, and these must already show what was typed
        // on the first page.
        EXPECT_EQ(TextOf(sheet, "shownName"), "Plattenbalken");
        EXPECT_EQ(TextOf(sheet, "shownMinRatio"), "0.3");
        Screenshot(sheet, "polygon-bars");
        // The entry is started and OK follows at once. The share of 1.75 checked below shows that
        // it is still taken over.
        StartTypingInCell(Find<CWGRIDControl>(sheet, "bars"), 1, 2, "1,75");
        PressOk(sheet);
    }));
    EXPECT_EQ(polygon.GetName(), "Plattenbalken");
    EXPECT_EQ(polygon.limits.minRatio, 0.3f);
    EXPECT_EQ(polygon.bars[0].share, 0.25f);
    EXPECT_EQ(polygon.bars[1].share, 1.75f);
}

TEST(PolygonSheet, ChecksWhereTheBarsLie) {
    ZPLRPolygon polygon;
    EXPECT_TRUE(RunSheet(polygon, [](QDialog& sheet) {
        ChooseRow(sheet, "tabs", kBarPage);
        auto& grid = Find<CWGRIDControl>(sheet, "bars");
        // x = 40 puts bar 3 exactly on the right edge, which counts as outside.
        TypeInCell(grid, 2, 0, "40");
        OkMeets(sheet, Format(text::BarOutsideOutline, 3));

        // Bar 3 is now 3 cm from the right edge, between points 2 and 3, and bar 4 is 4 cm below
        // the top one. A single Yes is enough to close the sheet.
        TypeInCell(grid, 2, 0, "37");
        TypeInCell(grid, 3, 1, "36");
        OkMeets(sheet, Format(text::AskBarNearEdge, 3, 2, 3), QMessageBox::No);
        // After No, the grid stands on the bar in question: row 2 holds bar 3.
        EXPECT_EQ(grid.GetCurrentRow(), 2);
        OkMeets(sheet, Format(text::AskBarNearEdge, 3, 2, 3), QMessageBox::Yes);
    }));
    EXPECT_EQ(polygon.bars[2], (PolygonBar{0.37f, 0.35f}));
    EXPECT_NEAR(polygon.GetBoundingBox().xmax, 0.2, 1e-6);

    // An L shape whose inner corner is point 4 at (20, 20). The bar at (18, 18) is about 2.8 cm
    // from it, but beside neither of the two edges that meet there, so the question names the
    // corner.
    ZPLRPolygon angle = WithOutline({{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}, {0, 0}}, {{0.18f, 0.18f}});
    EXPECT_TRUE(RunSheet(angle, [](QDialog& sheet) {
        ChooseRow(sheet, "tabs", kBarPage);
        OkMeets(sheet, Format(text::AskBarNearCorner, 1, 4), QMessageBox::Yes);
    }));
}

TEST(PolygonSheet, TurnsToTheBarsWhenTheOutlineLeavesOneOutside) {
    ZPLRPolygon polygon;
    EXPECT_FALSE(RunSheet(polygon, [](ZPropertySheet& sheet) {
        // Moving point 2 from 40 to 20 tilts the right edge inwards and leaves bar 2 outside,
        // although the bars were not touched.
        TypeInCell(Find<CWGRIDControl>(sheet, "points"), 1, 0, "20");
        OkMeets(sheet, Format(text::BarOutsideOutline, 2));
        // OK was pressed on the outline page; the sheet turns to the page where the fault can be
        // seen.
        EXPECT_EQ(sheet.GetActiveIndex(), kBarPage);
        PressCancel(sheet);
    }));
}

TEST(PolygonSheet, RefusesBarsWithoutAnyShare) {
    ZPLRPolygon polygon = WithOutline(kSquare);
    EXPECT_TRUE(RunSheet(polygon, [](QDialog& sheet) {
        ChooseRow(sheet, "tabs", kBarPage);
        auto& grid = Find<CWGRIDControl>(sheet, "bars");
        Click(sheet, "appendRow");
        // An appended bar starts with a share of 1, so a sum of zero has to be typed on purpose.
        EXPECT_EQ(grid.GetText(0, 2), "1.00");
        TypeInCell(grid, 0, 0, "20");
        TypeInCell(grid, 0, 1, "20");
        TypeInCell(grid, 0, 2, "0");
        OkMeets(sheet, LoadText(text::BarSharesAreZero));
        // Without bars there are no shares to add up, and the sheet passes.
        Click(sheet, "deleteRow");
        PressOk(sheet);
    }));
}

TEST(PolygonSheet, GridsRefuseCoordinatesAndSharesBeyondWhatASectionMayHold) {
    ZPLRPolygon polygon = WithOutline(kSquare, {{0.2f, 0.2f}});
    EXPECT_TRUE(RunSheet(polygon, [](QDialog& sheet) {
        auto& points = Find<CWGRIDControl>(sheet, "points");
        // The grid objects while the cell is being filled, before OK is pressed. A valid value is
        // typed afterwards so that the sheet can go on.
        Drive([&] { TypeInCell(points, 1, 0, "100000,1"); }, Message("von -100000.0 bis 100000.0"));
        TypeInCell(points, 1, 0, "40");
        ChooseRow(sheet, "tabs", kBarPage);
        auto& bars = Find<CWGRIDControl>(sheet, "bars");
        Drive([&] { TypeInCell(bars, 0, 1, "-200000"); }, Message("von -100000.0 bis 100000.0"));
        TypeInCell(bars, 0, 1, "20");
        Drive([&] { TypeInCell(bars, 0, 2, "2000000"); }, Message("von 0.00 bis 1000000.00"));
        // The upper limit itself is accepted, as the stored share of 1e6 shows.
        TypeInCell(bars, 0, 2, "1000000");
        PressOk(sheet);
    }));
    EXPECT_EQ(polygon.points, InMetres(kSquare));
    EXPECT_FLOAT_EQ(polygon.bars[0].y, 0.2f);
    EXPECT_FLOAT_EQ(polygon.bars[0].share, 1e6f);
}

}  // namespace
}  // namespace colapp
