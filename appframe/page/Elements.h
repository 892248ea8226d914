#pragma once

// Text, line, polyline, Bézier curve, circle and arc. They take and return drawing units (Geometry.h), and copy their
// text, points, font and pen. Where a constructor takes a ColorIndex, that replaces the pen's colour.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "appframe/page/ZGraphicsElement.h"

namespace appframe {

// One line of text.
class ZGraphicsElementTextU : public ZGraphicsElement {
public:
    // In a font of the document, which has its paper size in a drawing at 1 : scale. With a scale that is not valid
    // the text has no size and is not drawn.
    ZGraphicsElementTextU(double x, double y, std::string text, double scale, FontIndex font,
                          TextAlign align = TextAlign::LeftTop, ColorIndex color = ColorIndex::Black);
    // In a font of its own, which has its paper size at every scale.
    ZGraphicsElementTextU(double x, double y, std::string text, const Font& font, TextAlign align = TextAlign::LeftTop,
                          ColorIndex color = ColorIndex::Black);

    const std::string& GetText() const { return text_; }
    ZDPOINT GetPosition() const { return position_; }
    double GetAngle() const { return angle_; }
    // The font as it will print in this context.
    Font GetFont(const ZGraphics& graphics) const;

    void Move(ZDPOINT offset) override;
    // Turns the position and the direction of writing.
    void Rotate(ZDPOINT centre, double angle) override;
    std::unique_ptr<ZGraphicsElement> Clone() const override;
    ZDRECT MinMax(ZGraphics& graphics) override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;

private:
    struct DocumentFont {
        FontIndex index;
        double scale;
    };

    ZDPOINT position_;
    std::string text_;
    std::variant<DocumentFont, Font> font_;
    TextAlign align_;
    ColorIndex color_;
    double angle_ = 0;
};

// An element that is given by points and a pen.
class PointElement : public ZGraphicsElement {
public:
    const std::vector<ZDPOINT>& GetPoints() const { return points_; }
    const Pen& GetPen() const { return pen_; }

    void Move(ZDPOINT offset) override;
    void Rotate(ZDPOINT centre, double angle) override;
    ZDRECT MinMax(ZGraphics& graphics) override;

protected:
    PointElement(std::vector<ZDPOINT> points, const Pen& pen);
    // In element units, shifted by origin.
    std::vector<ZDPOINT> Outline(ZDPOINT origin = {}) const;

private:
    std::vector<ZDPOINT> points_;
    Pen pen_;
};

class ZGraphicsElementLine : public PointElement {
public:
    ZGraphicsElementLine(double x1, double y1, double x2, double y2, const Pen& pen = {},
                         ColorIndex color = ColorIndex::Black);

    ZDPOINT GetStart() const { return GetPoints().front(); }
    ZDPOINT GetEnd() const { return GetPoints().back(); }

    std::unique_ptr<ZGraphicsElement> Clone() const override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;
};

// Open, unless its last point repeats the first.
class ZGraphicsElementPolyline : public PointElement {
public:
    explicit ZGraphicsElementPolyline(std::vector<ZDPOINT> points, const Pen& pen = {});

    std::unique_ptr<ZGraphicsElement> Clone() const override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;
};

// A chain of cubic pieces through 1 + 3n points.
class ZGraphicsElementBezier : public PointElement {
public:
    explicit ZGraphicsElementBezier(std::vector<ZDPOINT> points, const Pen& pen = {});

    std::unique_ptr<ZGraphicsElement> Clone() const override;
    ZDRECT MinMax(ZGraphics& graphics) override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;
};

class ZGraphicsElementCircle : public PointElement {
public:
    // Without a brush the circle is not filled.
    ZGraphicsElementCircle(double x, double y, double radius, const Pen& pen = {}, std::optional<Color> brush = {});

    ZDPOINT GetCentre() const { return GetPoints().front(); }

    std::unique_ptr<ZGraphicsElement> Clone() const override;
    ZDRECT MinMax(ZGraphics& graphics) override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;

private:
    double radius_;
    std::optional<Color> brush_;
};

// Start and end as for ZGraphics::ZArc.
class ZGraphicsElementArc : public PointElement {
public:
    ZGraphicsElementArc(ZDPOINT centre, double radius, ZDPOINT start, ZDPOINT end, const Pen& pen = {});

    ZDPOINT GetCentre() const { return GetPoints().front(); }

    std::unique_ptr<ZGraphicsElement> Clone() const override;
    ZDRECT MinMax(ZGraphics& graphics) override;
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const override;

private:
    std::vector<ZDPOINT> Curve(ZDPOINT origin = {}) const;

    double radius_;
};

}  // namespace appframe
