#pragma once

#include <string>
#include <vector>

#include "appframe/page/ZGraphicsElement.h"

namespace appframe {

// A dimension chain as on a building drawing: a line with an extension stroke and a slash at each value, and the
// length of each interval above it. It runs from its position towards +x; turned by 90 degrees it runs up the page
// with its figures on the left. A figure that would touch its neighbour moves to the other side of the line.
class ZGraphicsElementDimension : public ZGraphicsElement {
public:
    // values: ascending distances from the position [drawing units]. texts: one for each interval; without them the
    // lengths are written with two decimals, or three where the millimetres matter. Strokes and figures have their
    // paper size at 1 : scale.
    ZGraphicsElementDimension(std::vector<double> values, ZDPOINT position, double scale,
                              std::vector<std::string> texts = {}, const Pen& pen = {},
                              ColorIndex color = ColorIndex::Black);

    const std::vector<double>& GetValues() const { return values_; }
    ZDPOINT GetPosition() const { return position_; }
    double GetAngle() const { return angle_; }

    void Move(ZDPOINT offset) override;
    void Rotate(ZDPOINT centre, double angle) override;
    std::unique_ptr<ZGraphicsElement> Clone() const override;
    ZDRECT MinMax(ZGraphics& graphics) override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;

private:
    using Parts = std::vector<std::unique_ptr<ZGraphicsElement>>;

    Parts BuildParts(ZGraphics& graphics) const;
    void AddStrokes(Parts& parts) const;
    void AddFigures(Parts& parts, ZGraphics& graphics) const;

    std::vector<double> values_;
    std::vector<std::string> texts_;
    ZDPOINT position_;
    double scale_;
    Pen pen_;
    ColorIndex color_;
    double angle_ = 0;
};

}  // namespace appframe
