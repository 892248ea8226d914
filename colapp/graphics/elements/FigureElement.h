#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "appframe/page/ZGraphicsElement.h"

namespace colapp {

struct Stroke {
    enum class Kind { Polyline, Dashed, Bezier };

    std::vector<appframe::ZDPOINT> points;
    Kind kind = Kind::Polyline;
};

// What an element looks like at one scale, in element units.
struct Figure {
    struct Label {
        appframe::ZTextGrafic text;
        appframe::Font font;
    };

    std::vector<Stroke> strokes;
    std::vector<Label> labels;
    appframe::ZDRECT extent;

    // An empty figure whose extent is this point.
    explicit Figure(appframe::ZDPOINT point) : extent(appframe::ZDRECT::At(point)) {}
    // The extent grows to hold the stroke.
    void Add(Stroke stroke);
};

// The base of colapp's own elements: reference points in the drawing [drawing units], and around them a figure that has
// the same size on paper at every scale. The colour is that of the class, never the pen's. An element with a value that
// is not finite draws nothing, and its extent is all zero.
class FigureElement : public appframe::ZGraphicsElement {
public:
    const std::vector<appframe::ZDPOINT>& GetPoints() const { return points_; }
    appframe::ZDPOINT GetPosition() const { return points_.front(); }
    const appframe::Pen& GetPen() const { return pen_; }

    void Move(appframe::ZDPOINT offset) final;
    // Turns the reference points only: a support or an arrow keeps its own angle.
    void Rotate(appframe::ZDPOINT centre, double angle) final;
    appframe::ZDRECT MinMax(appframe::ZGraphics& graphics) final;
    bool Draw(appframe::ZDPOINT origin, appframe::ZGraphics& graphics) const final;

protected:
    FigureElement(std::vector<appframe::ZDPOINT> points, const appframe::Pen& pen, appframe::ColorIndex color);

    // One millimetre of paper in element units.
    static double Millimetre(const appframe::ZGraphics& graphics);
    // The shape [mm from the position], turned about the position.
    Figure PlacedShape(std::vector<Stroke> shape, double angle, const appframe::ZGraphics& graphics) const;

private:
    virtual Figure GetFigure(const appframe::ZGraphics& graphics) const = 0;

    std::vector<appframe::ZDPOINT> points_;
    appframe::Pen pen_;
};

}  // namespace colapp
