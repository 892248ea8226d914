/*
 * Converts result values into drawing coordinates and draws what surrounds the curves. The
 * constructor fixes the abscissas of the nodes and the height of the zero line, and the drawing
 * methods place their parts from these. Ordinates grow downward, so a greater value has a smaller
 * y. Value labels report their right edge through KeepFree, and the foot label goes beyond the
 * farthest reach so far; they must therefore be drawn before the captions, which end with that
 * label.
 */
#include "colapp/graphics/diagrams/Diagram.h"

#include <algorithm>

#include "appframe/core/Format.h"
#include "resources/colprint/Texts.h"

using namespace appframe;

namespace colapp {
namespace {

constexpr Pen kColumnPen{.width = 6};

// Millimetres of paper.
constexpr double kDivisionMarkReach = 0.9;
constexpr double kSampleLength = 30;

std::vector<double> NodesOf(const DiagramSetting& setting) {
    std::vector<double> lengths;
    for (const DiagramSegment& segment : setting.segments) lengths.push_back(segment.length);
    return NodePositions(setting.origin.x, lengths);
}

}  // namespace

// Keeps references to the drafter and the setting, so both have to outlive the diagram.
Diagram::Diagram(Drafter& drafter, const DiagramSetting& setting, ValueRange range, SignCase signCase)
    : drafter_(drafter),
      setting_(setting),
      range_(range),
      signCase_(signCase),
      nodes_(NodesOf(setting)),
      zeroLine_(setting.origin.y),
      numberHeight_(drafter.Measure("Zahl").Height()),
      textHeight_(drafter.Measure("Text", kCaption).Height()) {
    // OrdinateOf still measures from the origin here, so the negated maximum gives the depth at
    // which the zero line must lie for the curve's top to touch the origin. With a greatest value
    // of 50 at 0.1 cm per unit, the line moves 50 mm down. In the other cases it stays at the
    // origin.
    if (signCase == SignCase::Positive || signCase == SignCase::Mixed) zeroLine_ = OrdinateOf(-range.greatest);
}

double Diagram::AbscissaOf(std::size_t segment, int division) const {
    const auto [length, divisions] = setting_.segments[segment];
    // The lower bound of 1 avoids a division by zero. With a node at 2, a length of 3 and 4
    // divisions, division 3 lies at 2 + 3 * 3 / 4 = 4.25.
    return nodes_[segment] + length * division / std::max(divisions, 1);
}

std::vector<ZDPOINT> Diagram::PointsOf(const Series& series) const {
    std::vector<ZDPOINT> points;
    for (std::size_t segment = 0; segment < setting_.segments.size(); ++segment) {
        const int divisions = std::max(setting_.segments[segment].divisions, 0);
        // Both ends are included, so segments of 2 and 3 divisions take 3 + 4 = 7 values, and
        // those at index 2 and 3 share the joint's abscissa. The size of the list is also the
        // index of the next value, which ends the loop when the series is short.
        for (int division = 0; division <= divisions && points.size() < series.size(); ++division) {
            points.push_back({AbscissaOf(segment, division), OrdinateOf(series[points.size()])});
        }
    }
    return points;
}

void Diagram::DrawMarks(double y, double length) {
    for (double x : {LeftAxis(), RightAxis()}) {
        drafter_.Line({x - Mm(length / 2), y}, {x + Mm(length / 2), y}, kFinePen);
    }
}

void Diagram::DrawAxes(double leftFrom, double rightFrom, double to) {
    drafter_.Line({LeftAxis(), leftFrom}, {LeftAxis(), to}, kFinePen);
    drafter_.Line({RightAxis(), rightFrom}, {RightAxis(), to}, kFinePen);
}

void Diagram::DrawValueLabel(double top, std::string label) {
    KeepFree(drafter_.Text({LabelColumn(), top}, std::move(label)).x2);
}

void Diagram::DrawEndOrdinates(const std::vector<Series>& series, bool downward) {
    std::vector<ZDPOINT> atHead;
    std::vector<ZDPOINT> atFoot;
    for (const Series& values : series) {
        const std::vector<ZDPOINT> points = PointsOf(values);
        atHead.push_back(points.front());
        atFoot.push_back(points.back());
    }
    // The box around the end points of all curves gives their highest and lowest ordinate, so one
    // line on each side of zero covers them.
    for (const ZDRECT& end : {ZDRECT::Around(atHead), ZDRECT::Around(atFoot)}) {
        if (downward && end.y2 > zeroLine_) drafter_.Line({end.x1, zeroLine_}, {end.x1, end.y2}, kFinePen);
        if (end.y1 < zeroLine_) drafter_.Line({end.x1, zeroLine_}, {end.x1, end.y1}, kFinePen);
    }
}

void Diagram::DrawCaptions(const ScaleBounds& bounds, const std::vector<LegendEntry>& legend) {
    const ZDPOINT unit{LabelColumn(), bounds.topLabel - Mm(3) - textHeight_};
    KeepFree(drafter_.Text(unit, LoadText(setting_.unit), kCaption).x2 + Mm(1));
    DrawLegend(DrawScaleText(bounds.bottom).y2 + Mm(1), legend);
    // Last, since the texts before it decide how far right it has to stand.
    DrawFootLabel();
}

void Diagram::DrawZeroFrame() {
    const double x = RightAxis() + Mm(4);
    DrawAxes(zeroLine_ - Mm(3), zeroLine_ + Mm(3));
    drafter_.Text({x, zeroLine_ - numberHeight_ / 2}, "0");
    DrawMarks(zeroLine_, 4);
    KeepFree(drafter_.Text({x, zeroLine_ - Mm(6) - textHeight_}, LoadText(setting_.unit), kCaption).x2);
    KeepFree(DrawScaleText(zeroLine_).x2);
    DrawFootLabel();
}

void Diagram::DrawColumn() {
    const double reach = Mm(kDivisionMarkReach);
    const auto drawDivision = [&](double x) {
        drafter_.Line({x, zeroLine_ - reach}, {x, zeroLine_ + reach}, kFinePen);
    };
    const auto drawNode = [&](double x) {
        setting_.modelColumn ? drawDivision(x) : drafter_.Circle({x, zeroLine_}, reach);
    };

    drafter_.Line({nodes_.front(), zeroLine_}, {nodes_.back(), zeroLine_}, kColumnPen);
    for (std::size_t segment = 0; segment < setting_.segments.size(); ++segment) {
        drawNode(nodes_[segment]);
        // The nodes mark both ends of a segment, so 4 divisions give 3 marks here.
        for (int division = 1; division < setting_.segments[segment].divisions; ++division) {
            drawDivision(AbscissaOf(segment, division));
        }
    }
    drawNode(nodes_.back());
}

void Diagram::KeepFree(double x) { right_ = std::max(right_, x); }

ZDRECT Diagram::DrawScaleText(double bottom) {
    // A number centred on the lowest tick reaches half its height below it, hence the extra
    // offset.
    return drafter_.Text({nodes_.front(), bottom + numberHeight_ / 2 + Mm(2)},
                         LoadText(text::ScaleLabel) + Format(" %g", setting_.lengthScale), kCaption);
}

void Diagram::DrawLegend(double top, const std::vector<LegendEntry>& legend) {
    // The widest text is found first, so that the line samples start at one common abscissa.
    double textWidth = 0;
    for (const LegendEntry& entry : legend) {
        textWidth = std::max(textWidth, drafter_.Measure(LoadText(entry.text), kCaption).Width());
    }
    const double sampleStart = nodes_.front() + textWidth + Mm(5);
    const double sampleEnd = sampleStart + Mm(kSampleLength);
    KeepFree(sampleEnd + Mm(3));

    for (const LegendEntry& entry : legend) {
        const ZDRECT box = drafter_.Text({nodes_.front(), top}, LoadText(entry.text), kCaption);
        const double middle = top + box.Height() / 2;
        drafter_.Line({sampleStart, middle}, {sampleEnd, middle}, entry.pen);
        top = box.y2 + Mm(1);
    }
}

void Diagram::DrawFootLabel() {
    drafter_.Text({right_ + Mm(2), zeroLine_ - Mm(2)}, LoadText(text::ColumnFoot),
                  {.font = FontIndex::Caption, .align = TextAlign::CentreTop, .angle = 90});
}

}  // namespace colapp
