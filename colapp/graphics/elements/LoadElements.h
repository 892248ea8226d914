// The figures of loads on a column that lies along the page with its head at the left. There the column's x points up,
// its y down and to the right at 45 degrees, and its z to the right.
#pragma once

#include "colapp/graphics/elements/FigureElement.h"

namespace colapp {

// A force arrow of 10 mm · size with its tip at (x, y). It points down at the angle 0 and to the right at 90 degrees.
class ZPLR_ElementPfeil : public FigureElement {
public:
    ZPLR_ElementPfeil(double x, double y, double size, double angle, const appframe::Pen& pen = {})
        : FigureElement({{x, y}}, pen, appframe::ColorIndex::Force), size_(size), angle_(angle) {}

    double GetAngle() const { return angle_; }

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override;

protected:
    virtual std::vector<Stroke> Shape() const;

private:
    Figure GetFigure(const appframe::ZGraphics& graphics) const final;

    double size_;
    double angle_;
};

// The same with the double head of a moment vector.
class ZPLR_ElementMomentPfeil final : public ZPLR_ElementPfeil {
public:
    using ZPLR_ElementPfeil::ZPLR_ElementPfeil;

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override;

private:
    std::vector<Stroke> Shape() const override;
};

enum class LoadDirection { X, Y, Z };

// A trapezoid from q1 at x1 to q2 at x2, whose larger ordinate is 3 mm and whose top lies at y, with small arrows in
// the direction of the load. A load of 0 is a plain line. Rotate turns its start; it keeps its length and stays level.
class LineLoadElement : public FigureElement {
protected:
    LineLoadElement(LoadDirection direction, double x1, double y, double x2, float q1, float q2,
                    const appframe::Pen& pen);

private:
    Figure GetFigure(const appframe::ZGraphics& graphics) const final;

    LoadDirection direction_;
    double length_;
    float q1_;
    float q2_;
};

template <LoadDirection kDirection>
class LineLoadAlong final : public LineLoadElement {
public:
    LineLoadAlong(double x1, double y, double x2, float q1, float q2, const appframe::Pen& pen = {})
        : LineLoadElement(kDirection, x1, y, x2, q1, q2, pen) {}

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override {
        return std::make_unique<LineLoadAlong>(*this);
    }
};

using ZPLR_ElementLinienLast_X = LineLoadAlong<LoadDirection::X>;
using ZPLR_ElementLinienLast_Y = LineLoadAlong<LoadDirection::Y>;
using ZPLR_ElementLinienLast_Z = LineLoadAlong<LoadDirection::Z>;

// The bow of a pre-deformation: a chain of cubic Bézier pieces through 1 + 3n points.
class ZPLR_ElementVorverformung final : public FigureElement {
public:
    explicit ZPLR_ElementVorverformung(std::vector<appframe::ZDPOINT> points, const appframe::Pen& pen = {})
        : FigureElement(std::move(points), pen, appframe::ColorIndex::LineLoad) {}

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override;

private:
    Figure GetFigure(const appframe::ZGraphics& graphics) const override;
};

}  // namespace colapp
