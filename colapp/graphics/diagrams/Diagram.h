#pragma once

#include <string>
#include <vector>

#include "colapp/graphics/Drafter.h"
#include "colapp/graphics/diagrams/Plotters.h"

namespace colapp {

// One value for each result point.
using Series = std::vector<double>;

// Which sides of the column a diagram needs.
enum class SignCase { Zero, Negative, Positive, Mixed };

struct ValueRange {
    double least = 0;
    double greatest = 0;
};

struct LegendEntry {
    appframe::TextId text{};
    appframe::Pen pen;
};

// What the value scale leaves to the captions around it.
struct ScaleBounds {
    double bottom = 0;    // scale and legend stand below it
    double topLabel = 0;  // the unit stands above it
};

// The geometry of one diagram, and the parts that all three plotters draw alike. Ordinates are in drawing units, values
// in the unit of the result.
class Diagram {
public:
    Diagram(Drafter& drafter, const DiagramSetting& setting, ValueRange range, SignCase signCase);

    SignCase GetSignCase() const { return signCase_; }
    ValueRange GetRange() const { return range_; }
    Decimals GetDecimals() const { return setting_.decimals; }
    double GetValueScale() const { return setting_.valueScale; }
    double Mm(double count) const { return drafter_.Mm(count); }
    double NumberHeight() const { return numberHeight_; }
    double ZeroLine() const { return zeroLine_; }
    double OrdinateOf(double value) const { return zeroLine_ - value * Mm(10 * setting_.valueScale); }
    // As many as both the series and the segments have. A joint of two segments carries two.
    std::vector<appframe::ZDPOINT> PointsOf(const Series& series) const;

    // A level line of this length [mm] across both value axes.
    void DrawMarks(double y, double length);
    // A piece of both value axes; on the right it may start elsewhere.
    void DrawAxes(double from, double to) { DrawAxes(from, from, to); }
    void DrawAxes(double leftFrom, double rightFrom, double to);
    // Beside the right value axis.
    void DrawValueLabel(double top, std::string label);

    // Lines that close the curves at both ends of the column, up to the greatest and down to the least value there.
    void DrawEndOrdinates(const std::vector<Series>& series, bool downward);
    void DrawCaptions(const ScaleBounds& bounds, const std::vector<LegendEntry>& legend);
    // In place of value scale and captions.
    void DrawZeroFrame();
    // With its nodes and divisions.
    void DrawColumn();

private:
    double LeftAxis() const { return nodes_.front() - Mm(5); }
    double RightAxis() const { return nodes_.back() + Mm(5); }
    double LabelColumn() const { return RightAxis() + Mm(3); }
    double AbscissaOf(std::size_t segment, int division) const;

    void KeepFree(double x);
    appframe::ZDRECT DrawScaleText(double bottom);
    void DrawLegend(double top, const std::vector<LegendEntry>& legend);
    void DrawFootLabel();

    Drafter& drafter_;
    const DiagramSetting& setting_;
    ValueRange range_;
    SignCase signCase_;
    std::vector<double> nodes_;
    double zeroLine_;
    double numberHeight_;
    double textHeight_;
    double right_ = 0;  // how far the texts reach; the foot label stands beyond
};

}  // namespace colapp
