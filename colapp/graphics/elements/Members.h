// The nodes and members of a static system.
#pragma once

#include "colapp/graphics/elements/FigureElement.h"

namespace colapp {

// A small square with a cross.
class ZPLR_ElementKnoten final : public FigureElement {
public:
    ZPLR_ElementKnoten(double x, double y, const appframe::Pen& pen = {})
        : FigureElement({{x, y}}, pen, appframe::ColorIndex::Node) {}

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override;

private:
    Figure GetFigure(const appframe::ZGraphics& graphics) const override;
};

// A solid line and the dashed reference fibre, which lies below a member that runs to the right. A member of no length
// draws nothing.
class ZPLR_ElementStab final : public FigureElement {
public:
    ZPLR_ElementStab(double x1, double y1, double x2, double y2, const appframe::Pen& pen = {})
        : FigureElement({{x1, y1}, {x2, y2}}, pen, appframe::ColorIndex::Member) {}
    // To the right.
    ZPLR_ElementStab(double x, double y, double length, const appframe::Pen& pen = {})
        : ZPLR_ElementStab(x, y, x + length, y, pen) {}

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override;

private:
    Figure GetFigure(const appframe::ZGraphics& graphics) const override;
};

}  // namespace colapp
