/*
 * Draws cross-sections to scale with their bars, axes, dimension chains and notes. CreateSymbol
 * picks the SectionSymbol for the section's type; its BuildElements sets up a Drafter and a Sheet
 * and calls the Draw overload for that type. The Sheet supplies the shared parts and places them
 * by lines of text, while outlines and bars use the section's own metres. A symbol holds only a
 * reference to its section, which therefore has to outlive it.
 */
#include "colapp/graphics/sketches/SectionSymbols.h"

#include <cmath>
#include <numbers>

#include "appframe/core/Format.h"
#include "colapp/graphics/Drafter.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr Pen kOutlinePen{.width = 5};
constexpr double kBarRadius = 0.01;  // [m]
constexpr int kBarsInRing = 8;
constexpr double kTickReach = 2;  // [mm]

// Rounded, since the difference of two floats is not good for the six digits shown.
std::string Centimetres(double metres) { return Format("%g", std::round(metres * 1e5) / 1e3 + 0.0); }

// The parts that the drawings of all kinds are made of. Their distances are counted in lines of text.
class Sheet {
public:
    Sheet(Drafter& drafter, ZDPOINT start) : drafter(drafter), start_(start), line_(drafter.Measure("A").Height()) {}

    double Lines(double count) const { return count * line_; }
    // Of the section's extent.
    ZDPOINT LeftTop() const { return {start_.x, start_.y + Lines(5)}; }
    ZDRECT BoxOf(double width, double height) const { return ZDRECT{0, 0, width, height}.Placed(LeftTop()); }

    void Title(const ZPLRQuerschnitt& section, TextId kind) {
        drafter.Text(start_, section.GetName());
        drafter.Text({start_.x, start_.y + Lines(2)}, LoadText(kind) + Format(" %d", section.GetNummer()));
    }

    // The radius is in metres, so a bar scales with the section, but it is the same for every bar.
    void Bar(ZDPOINT centre) { drafter.Circle(centre, kBarRadius); }

    // Two ticks and the distance between them.
    void ChainAlongX(double y, double from, double to) {
        drafter.Line({from, y}, {to, y});
        for (double x : {from, to}) TickOnLevelChain({x, y});
        drafter.Text({(from + to) / 2, y - line_}, Centimetres(to - from), kCentredNumber);
    }

    // The same divided at the bars, with the edge distance written outside at both ends.
    void BarChainAlongX(double y, double from, double to, double edge) {
        drafter.Line({from, y}, {to, y});
        for (double x : {from, from + edge, to - edge, to}) TickOnLevelChain({x, y});
        // With a width of 0.30 m and an edge distance of 0.04 m, the middle reads 22 and each end
        // reads 4.
        drafter.Text({(from + to) / 2, y - line_}, Centimetres(to - from - 2 * edge), kCentredNumber);
        drafter.Text({from - drafter.Mm(3), y}, Centimetres(edge), {.align = TextAlign::RightTop});
        drafter.Text({to + drafter.Mm(1), y}, Centimetres(edge));
    }

    void ChainAlongY(double x, double from, double to) {
        drafter.Line({x, from}, {x, to});
        for (double y : {from, to}) TickOnUprightChain({x, y});
        UprightFigure({x - line_, (from + to) / 2}, to - from, TextAlign::CentreTop);
    }

    void BarChainAlongY(double x, double from, double to, double edge) {
        drafter.Line({x, from}, {x, to});
        for (double y : {from, from + edge, to - edge, to}) TickOnUprightChain({x, y});
        UprightFigure({x - line_, (from + to) / 2}, to - from - 2 * edge, TextAlign::CentreTop);
        // The text reads up the page. Aligned left, it starts above the chain and runs away from
        // it; aligned right, the other figure ends below the chain. Neither runs along the chain
        // itself.
        UprightFigure({x, from - drafter.Mm(1)}, edge, TextAlign::LeftTop);
        UprightFigure({x, to + drafter.Mm(3)}, edge, TextAlign::RightTop);
    }

    // Three lines, of which the first stays empty when the ratios are the user's.
    void ReinforcementNote(ZDPOINT position, const ReinforcementLimits& limits, bool mayBeWall = false) {
        const auto write = [&](int line, std::string note) {
            drafter.Text({position.x, position.y + Lines(line)}, std::move(note));
        };
        const auto ratio = [](TextId label, float percent) { return LoadText(label) + Format("%.2f%s", percent, "%"); };
        if (limits.rule == MinReinfRule::UserRatio) {
            write(1, ratio(text::MinRatioEquals, limits.minRatio));
        } else {
            write(0, LoadText(text::MinReinforcement));
            write(1, LoadText(RuleText(limits.rule, mayBeWall)));
        }
        write(2, ratio(text::MaxRatioEquals, limits.maxRatio));
    }

    Drafter& drafter;

private:
    // UserRatio does not get here, as ReinforcementNote writes that ratio itself. Only the
    // rectangle sets mayBeWall: for it, a rule other than Beam and CompressionMember is named as
    // the wall rule, while for the other sections it is named as the column rule.
    static TextId RuleText(MinReinfRule rule, bool mayBeWall) {
        if (rule == MinReinfRule::Beam) return text::ByBeamRule;
        return mayBeWall && rule != MinReinfRule::CompressionMember ? text::ByWallRule : text::ByColumnRule;
    }

    void Tick(ZDPOINT point, ZDPOINT across, ZDPOINT slash) {
        const double reach = drafter.Mm(kTickReach);
        for (ZDPOINT direction : {across, slash}) drafter.Line(point - direction * reach, point + direction * reach);
    }
    void TickOnLevelChain(ZDPOINT point) { Tick(point, {0, 1}, {-1, 1}); }
    void TickOnUprightChain(ZDPOINT point) { Tick(point, {1, 0}, {1, 1}); }

    void UprightFigure(ZDPOINT position, double length, TextAlign align) {
        drafter.Text(position, Centimetres(length), {.align = align, .angle = 90});
    }

    ZDPOINT start_;
    double line_;
};

ZDPOINT CentreOf(const ZDRECT& box) { return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2}; }

void DrawCrossSectionAxes(Drafter& drafter, ZDPOINT centre) {
    // The arrows are laid out in millimetres of paper, so they keep their size whatever the scale
    // of the section.
    const auto at = [&](ZDPOINT millimetres) { return centre + millimetres * drafter.Mm(1); };
    // The shaft runs from 2 mm before the centre to the tip at 8 mm, and the two barbs start at 6
    // mm. The y axis uses the same strokes with x and y swapped.
    static constexpr ZDPOINT kTailsOfArrow[] = {{-2, 0}, {6, -1}, {6, 1}};
    for (ZDPOINT tail : kTailsOfArrow) drafter.Line(at(tail), at({8, 0}));
    drafter.Text(at({8, 1}), "x", {.align = TextAlign::RightTop});
    for (ZDPOINT tail : kTailsOfArrow) drafter.Line(at({tail.y, tail.x}), at({0, 8}));
    drafter.Text(at({1.5, 8}), "y", {.align = TextAlign::LeftBottom});
}

// Where bar `index` of `count` lies between the corner bars; a single one lies in the middle.
double BarPosition(double first, double last, int index, int count) {
    // Three bars get the shares 0, 0.5 and 1. The test of count also avoids dividing by 0 for a
    // single bar.
    return std::lerp(first, last, count > 1 ? static_cast<double>(index) / (count - 1) : 0.5);
}

void Draw(Sheet& sheet, const ZPLRRechteck& section) {
    sheet.Title(section, text::CaptionRectangle);
    const ZDRECT box = sheet.BoxOf(section.b, section.h);
    sheet.drafter.Polygon({{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}}, kOutlinePen);
    DrawCrossSectionAxes(sheet.drafter, CentreOf(box));

    const ZDRECT bars{box.x1 + section.edgeX, box.y1 + section.edgeY, box.x2 - section.edgeX, box.y2 - section.edgeY};
    for (int i = 0; i < section.barsX; ++i) {
        for (double y : {bars.y1, bars.y2}) sheet.Bar({BarPosition(bars.x1, bars.x2, i, section.barsX), y});
    }
    // The rows above already contain the corner bars, so the sides leave out their first and last.
    // Three bars along x and four along y give 2 * 3 + 2 * 2 = 10; a barsY of 2 or less adds none.
    for (int i = 1; i < section.barsY - 1; ++i) {
        for (double x : {bars.x1, bars.x2}) sheet.Bar({x, BarPosition(bars.y1, bars.y2, i, section.barsY)});
    }

    sheet.BarChainAlongX(box.y2 + sheet.Lines(2), box.x1, box.x2, section.edgeX);
    sheet.BarChainAlongY(box.x2 + sheet.Lines(2), box.y1, box.y2, section.edgeY);
    sheet.ChainAlongX(box.y2 + sheet.Lines(4), box.x1, box.x2);
    sheet.ChainAlongY(box.x2 + sheet.Lines(4), box.y1, box.y2);
    sheet.ReinforcementNote({box.x2 + sheet.Lines(8), box.y1}, section.limits, true);
}

// A circle or an annulus. diameters: ascending.
void DrawRound(Sheet& sheet, const std::vector<double>& diameters, double edge, const ReinforcementLimits& limits) {
    // The last diameter counts as the outer one, so the list must not be empty and has to ascend.
    // It sets the box and the circle on which the bars lie.
    const double outer = diameters.back();
    const ZDRECT box = sheet.BoxOf(outer, outer);
    const ZDPOINT centre = CentreOf(box);
    // An arc that starts and ends at the same point gives the full circle.
    const ZDPOINT seam{box.x1, centre.y};
    for (double diameter : diameters) {
        sheet.drafter.Add<ZGraphicsElementArc>(centre, diameter / 2, seam, seam, kOutlinePen);
    }
    DrawCrossSectionAxes(sheet.drafter, centre);
    // The number of bars is fixed and not taken from the section. They stand 45 degrees apart; an
    // outer diameter of 0.5 with an edge distance of 0.05 puts them on a radius of 0.2.
    for (int i = 0; i < kBarsInRing; ++i) {
        const double angle = 2 * std::numbers::pi * i / kBarsInRing;
        sheet.Bar(centre + ZDPOINT{std::cos(angle), std::sin(angle)} * (outer / 2 - edge));
    }

    sheet.BarChainAlongY(box.x2 + sheet.Lines(2), box.y1, box.y2, edge);
    double level = box.y2;
    for (double diameter : diameters) {
        level += sheet.Lines(2);
        sheet.ChainAlongX(level, centre.x - diameter / 2, centre.x + diameter / 2);
    }
    sheet.ReinforcementNote({box.x2 + sheet.Lines(6), box.y1}, limits);
}

void Draw(Sheet& sheet, const ZPLRKreis& section) {
    sheet.Title(section, text::CaptionCircle);
    DrawRound(sheet, {section.d}, section.dd, section.limits);
}

void Draw(Sheet& sheet, const ZPLRKreisring& section) {
    sheet.Title(section, text::CaptionAnnulus);
    DrawRound(sheet, {section.di, section.da}, section.dd, section.limits);
}

// Returns the extent of the outline.
ZDRECT DrawOutlineAndBars(Sheet& sheet, const ZPLRPolygon& section) {
    std::vector<ZDPOINT> outline;
    for (const OutlinePoint& point : section.points) outline.push_back({point.x, point.y});
    const ZDRECT extent = ZDRECT::Around(outline);
    // Brings the upper left corner of the outline's extent to LeftTop. The centroid and the bars
    // are given in the same coordinates as the outline, so they need the same shift.
    const ZDPOINT shift = sheet.LeftTop() - ZDPOINT{extent.x1, extent.y1};

    sheet.drafter.Add<ZGraphicsElementPolyline>(std::move(outline), kOutlinePen).Move(shift);
    const PlanePoint centroid = section.GetCentroid();
    DrawCrossSectionAxes(sheet.drafter, shift + ZDPOINT{centroid.x, centroid.y});
    for (const PolygonBar& bar : section.bars) sheet.Bar(shift + ZDPOINT{bar.x, bar.y});
    return extent.Placed(shift);
}

void Draw(Sheet& sheet, const ZPLRPolygon& section) {
    sheet.Title(section, text::CaptionPolygon);
    ZDPOINT end = sheet.LeftTop();
    if (!section.points.empty()) {
        const ZDRECT box = DrawOutlineAndBars(sheet, section);
        // With the offsets added below, the note starts five lines to the right of the outline,
        // and the blank text starts one line above its lower edge and so ends level with it.
        // Without points, both are placed from LeftTop.
        end = {box.x2 + sheet.Lines(1), box.y2 - sheet.Lines(2)};
    }
    const double noteColumn = end.x + sheet.Lines(4);
    sheet.ReinforcementNote({noteColumn, sheet.LeftTop().y + sheet.Lines(1)}, section.limits);
    sheet.drafter.Text({noteColumn, end.y + sheet.Lines(1)}, " ");  // holds the drawing's lower edge
}

template <class Section>
std::unique_ptr<ZSymbol> SymbolOf(const ZPLRQuerschnitt& section, double scale, ZDPOINT origin, int identifier) {
    // Throws std::bad_cast if GetTyp does not match the object's class.
    return std::make_unique<SectionSymbol<Section>>(dynamic_cast<const Section&>(section), scale, origin, identifier);
}

}  // namespace

template <class Section>
void SectionSymbol<Section>::BuildElements(ZGraphics& graphics) {
    Drafter drafter(*this, graphics);
    Sheet sheet(drafter, GetDefaultOffset());
    // The qualified name is looked up where this template stands, so the Draw overload of each
    // section kind has to be declared above it.
    colapp::Draw(sheet, section_);
}

// The header declares these instantiations extern, and the body of BuildElements is visible only
// here, so a new section kind needs a line in both places.
template class SectionSymbol<ZPLRRechteck>;
template class SectionSymbol<ZPLRKreis>;
template class SectionSymbol<ZPLRKreisring>;
template class SectionSymbol<ZPLRPolygon>;

std::unique_ptr<ZSymbol> CreateSymbol(const ZPLRQuerschnitt& section, double scale, ZDPOINT origin, int identifier) {
    switch (section.GetTyp()) {
        case SectionType::Rechteck: return SymbolOf<ZPLRRechteck>(section, scale, origin, identifier);
        case SectionType::Kreis: return SymbolOf<ZPLRKreis>(section, scale, origin, identifier);
        case SectionType::Kreisring: return SymbolOf<ZPLRKreisring>(section, scale, origin, identifier);
        case SectionType::Polygon: return SymbolOf<ZPLRPolygon>(section, scale, origin, identifier);
        // No symbol is built for these, so callers have to be ready for null.
        case SectionType::Allgemein:
        case SectionType::None: break;
    }
    return nullptr;
}

}  // namespace colapp
