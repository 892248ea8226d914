#pragma once

// The units and directions of everything in appframe/page.
//
//   paper units    hundredths of a centimetre (0.1 mm): pages, margins, font heights, pen widths.
//   drawing units  metres of the structure at the scale 1 : s, so one paper millimetre is s / 1000 of them. Elements
//                  are constructed, moved and turned in drawing units. Forms are drawn at 1 : 100, where one drawing
//                  unit is one centimetre of paper.
//   element units  hundredths of a drawing unit: every extent, and every coordinate given to ZGraphics. At 1 : 100
//                  they equal paper units.
//   centimetres    only the column widths and spacing of tables, and ZViewBase::GetPageWidth.
//
// x grows to the right and y down the page. Angles are in degrees and turn counter-clockwise as seen on the page:
// 90 degrees turn +x onto -y. Texts are UTF-8.

#include <optional>
#include <span>

namespace appframe {

constexpr double kLengthFactor = 100;  // element units per drawing unit
constexpr double kPaperUnitsPerCm = 100;
constexpr double kDefaultScale = 100;

struct ZDPOINT {
    double x = 0;
    double y = 0;

    bool operator==(const ZDPOINT&) const = default;
    friend ZDPOINT operator+(ZDPOINT a, ZDPOINT b) { return {a.x + b.x, a.y + b.y}; }
    friend ZDPOINT operator-(ZDPOINT a, ZDPOINT b) { return {a.x - b.x, a.y - b.y}; }
    friend ZDPOINT operator*(ZDPOINT a, double factor) { return {a.x * factor, a.y * factor}; }
    friend ZDPOINT operator/(ZDPOINT a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

// Left, top, right, bottom.
struct ZDRECT {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    static ZDRECT At(ZDPOINT point) { return {point.x, point.y, point.x, point.y}; }
    // All zero when there is no point.
    static ZDRECT Around(std::span<const ZDPOINT> points);

    double Width() const { return x2 - x1; }
    double Height() const { return y2 - y1; }
    bool Contains(ZDPOINT point) const;
    // Grows the rectangle.
    void Include(ZDPOINT point);
    void Include(const ZDRECT& other);
    // Multiplied by zoom, then moved by offset.
    ZDRECT Placed(ZDPOINT offset, double zoom = 1) const;

    bool operator==(const ZDRECT&) const = default;
};

// Grows a union of rectangles that may still be empty.
void Include(std::optional<ZDRECT>& bounds, const ZDRECT& other);

bool IsFinite(ZDPOINT point);
bool IsFinite(const ZDRECT& rect);

ZDPOINT Rotated(ZDPOINT point, ZDPOINT centre, double angle);

// Finite and positive. Every setter of a scale refuses any other value: it returns false and keeps the old scale.
bool IsValidScale(double scale);

}  // namespace appframe
