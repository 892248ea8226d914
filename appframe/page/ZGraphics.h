#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "appframe/page/Picture.h"

namespace appframe {

// The graphics context in which elements are measured and drawn. Coordinates are element units (see Geometry.h); what
// is drawn collects in a Picture, in paper units. A drawing call that is given a value that is not finite, or too few
// points, draws nothing and returns false.
class ZGraphics {
public:
    // The measurer must outlive the context.
    explicit ZGraphics(const TextMeasurer& measurer, const FontTable& fonts = {});

    // The s of 1 : s; 100 at first.
    double GetScale() const { return scale_; }
    bool SetScale(double scale);
    // One millimetre of paper in drawing units.
    double Millimetre() const { return scale_ / 1000; }

    const Font& GetFont(FontIndex index) const { return fonts_[index]; }
    static Color GetColor(ColorIndex index);
    // In element units at the current scale.
    TextMetrics MeasureText(std::string_view text, const Font& font) const;

    void SetLineParameter(const Pen& pen) { pen_ = pen; }
    void SetFontParameter(const Font& font) { font_ = font; }
    void SetTextColor(Color color) { textColor_ = color; }

    bool ZLine(ZDPOINT from, ZDPOINT to);
    bool ZPolyline(std::span<const ZDPOINT> points);
    bool ZRectangle(ZDPOINT corner, ZDPOINT oppositeCorner);
    bool ZCircle(ZDPOINT centre, double radius, std::optional<Color> fill = {});
    // Counter-clockwise from start to end, which only give directions from the centre; the same direction twice gives
    // the full circle.
    bool ZArc(ZDPOINT centre, double radius, ZDPOINT start, ZDPOINT end);
    // 1 + 3n points.
    bool ZPolyBezier(std::span<const ZDPOINT> points);
    // One line, turned about its position.
    bool ZText(ZDPOINT position, std::string_view text, TextAlign align = TextAlign::LeftTop, double angle = 0);

    const Picture& GetPicture() const { return picture_; }
    // Hands over what has been drawn and starts afresh.
    Picture TakePicture();

private:
    double PaperPerElementUnit() const { return kDefaultScale / scale_; }
    bool AddPath(std::span<const ZDPOINT> points, bool curved, std::optional<Color> fill = {});

    const TextMeasurer* measurer_;
    FontTable fonts_;
    double scale_ = kDefaultScale;
    Pen pen_;
    Font font_;
    Color textColor_;
    Picture picture_;
};

// The Bézier pieces of the arc that ZGraphics::ZArc draws.
std::vector<ZDPOINT> ArcCurve(ZDPOINT centre, double radius, ZDPOINT start, ZDPOINT end);

// A label that an element of a program places and draws itself. All in element units.
struct ZTextGrafic {
    std::string text;
    ZDPOINT anchor;  // left top
    double width = 0;
    double height = 0;

    // Measures width and height.
    void MinMax(const ZGraphics& graphics, const Font& font);
    // In the context's current font and text colour, turned about the anchor.
    bool Draw(ZDPOINT origin, ZGraphics& graphics, double angle = 0) const;
};

}  // namespace appframe
