#include "appframe/page/Picture.h"

#include <array>

namespace appframe {
namespace {

ZDPOINT PointOnCurve(std::span<const ZDPOINT> piece, double t) {
    const double u = 1 - t;
    return piece[0] * (u * u * u) + piece[1] * (3 * u * u * t) + piece[2] * (3 * u * t * t) + piece[3] * (t * t * t);
}

// From the aligned point of an unturned text to the left end of its baseline.
ZDPOINT ToBaselineStart(TextAlign align, const TextMetrics& metrics) {
    switch (align) {
        case TextAlign::LeftTop: break;
        case TextAlign::RightTop: return {-metrics.width, metrics.ascent};
        case TextAlign::CentreTop: return {-metrics.width / 2, metrics.ascent};
        case TextAlign::LeftBottom: return {0, -metrics.descent};
        case TextAlign::RightBottom: return {-metrics.width, -metrics.descent};
        case TextAlign::CentreBottom: return {-metrics.width / 2, -metrics.descent};
        case TextAlign::LeftBaseline: return {0, 0};
        case TextAlign::CentreBaseline: return {-metrics.width / 2, 0};
    }
    return {0, metrics.ascent};
}

}  // namespace

ZDRECT PathMark::Bounds() const {
    if (!curved || points.empty()) return ZDRECT::Around(points);
    constexpr int kSamples = 32;
    ZDRECT bounds = ZDRECT::At(points.front());
    for (std::size_t first = 0; first + 3 < points.size(); first += 3) {
        for (int i = 1; i <= kSamples; ++i) {
            bounds.Include(PointOnCurve(std::span(points).subspan(first, 4), static_cast<double>(i) / kSamples));
        }
    }
    return bounds;
}

TextMark TextMark::Aligned(std::string text, ZDPOINT position, TextAlign align, const Font& font,
                           const TextMetrics& metrics, double angle) {
    const ZDPOINT start = Rotated(position + ToBaselineStart(align, metrics), position, angle);
    return {.text = std::move(text), .start = start, .font = font, .metrics = metrics, .angle = angle};
}

ZDRECT TextMark::Bounds() const {
    std::array<ZDPOINT, 4> corners{{{0, -metrics.ascent},
                                    {metrics.width, -metrics.ascent},
                                    {0, metrics.descent},
                                    {metrics.width, metrics.descent}}};
    for (ZDPOINT& corner : corners) corner = start + Rotated(corner, {}, angle);
    return ZDRECT::Around(corners);
}

ZDRECT Picture::Bounds() const {
    std::optional<ZDRECT> bounds;
    for (const PathMark& path : paths) Include(bounds, path.Bounds());
    for (const TextMark& text : texts) Include(bounds, text.Bounds());
    return bounds.value_or(ZDRECT{});
}

void Picture::AddLine(ZDPOINT from, ZDPOINT to, const Pen& pen) { paths.push_back({.points = {from, to}, .pen = pen}); }

void Picture::AddBox(const ZDRECT& box, std::optional<Pen> pen, std::optional<Color> fill) {
    paths.push_back(
        {.points = {{box.x1, box.y1}, {box.x2, box.y1}, {box.x2, box.y2}, {box.x1, box.y2}, {box.x1, box.y1}},
         .pen = pen,
         .fill = fill});
}

void Picture::Append(const Picture& other, ZDPOINT offset, double zoom) {
    for (PathMark path : other.paths) {
        for (ZDPOINT& point : path.points) point = point * zoom + offset;
        if (path.pen) path.pen->width *= zoom;
        paths.push_back(std::move(path));
    }
    for (TextMark text : other.texts) {
        text.start = text.start * zoom + offset;
        text.font.height *= zoom;
        text.metrics = text.metrics.Scaled(zoom);
        texts.push_back(std::move(text));
    }
}

}  // namespace appframe
