#pragma once

#include <optional>
#include <string>
#include <vector>

#include "appframe/page/Geometry.h"
#include "appframe/page/Style.h"
#include "appframe/page/TextMeasurer.h"

namespace appframe {

struct PathMark {
    std::vector<ZDPOINT> points;
    std::optional<Pen> pen;
    std::optional<Color> fill;
    bool curved = false;  // 1 + 3n points of cubic Bézier pieces, else a polyline

    ZDRECT Bounds() const;
    bool operator==(const PathMark&) const = default;
};

struct TextMark {
    std::string text;  // one line
    ZDPOINT start;     // the left end of the baseline, about which the text is turned
    Font font;
    TextMetrics metrics;
    double angle = 0;
    Color color;

    // The text whose point `align` stands at `position`.
    static TextMark Aligned(std::string text, ZDPOINT position, TextAlign align, const Font& font,
                            const TextMetrics& metrics, double angle = 0);

    ZDRECT Bounds() const;
    bool operator==(const TextMark&) const = default;
};

// What has been drawn, in paper units. It refers to no symbol and no model object. Texts lie above paths.
struct Picture {
    std::vector<PathMark> paths;
    std::vector<TextMark> texts;

    bool IsEmpty() const { return paths.empty() && texts.empty(); }
    // All zero for an empty picture.
    ZDRECT Bounds() const;
    void AddLine(ZDPOINT from, ZDPOINT to, const Pen& pen);
    void AddBox(const ZDRECT& box, std::optional<Pen> pen, std::optional<Color> fill = {});
    // Adds the other picture, multiplied by zoom and then moved by offset.
    void Append(const Picture& other, ZDPOINT offset = {}, double zoom = 1);

    bool operator==(const Picture&) const = default;
};

}  // namespace appframe
