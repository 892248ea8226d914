/*
 * Collects drawing calls as marks in a Picture, converting element units to paper units on the
 * way. The line and curve calls all end in AddPath, text in ZText, and both append a mark only
 * once its values have proved finite. Scale, pen, font and text colour are read at the moment of a
 * call, so they must be set before it and do not alter marks already collected.
 */
#include "appframe/page/ZGraphics.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace appframe {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
// Absorbs rounding in the angles: an end this little past the start still means the full circle,
// not a sliver of an arc.
constexpr double kSameDirection = 1e-9;  // [rad]

// Counter-clockwise on the page [rad].
double Direction(ZDPOINT from, ZDPOINT to) { return std::atan2(from.y - to.y, to.x - from.x); }

}  // namespace

std::vector<ZDPOINT> ArcCurve(ZDPOINT centre, double radius, ZDPOINT start, ZDPOINT end) {
    if (!IsFinite(centre) || !IsFinite(start) || !IsFinite(end) || !std::isfinite(radius)) return {};
    radius = std::abs(radius);
    const auto onCircle = [&](double angle) { return centre + ZDPOINT{std::cos(angle), -std::sin(angle)} * radius; };
    const auto tangent = [&](double angle) { return ZDPOINT{-std::sin(angle), -std::cos(angle)} * radius; };

    // Both angles lie within half a turn of zero, so an end not past the start gets a full turn
    // added. Start at 90 and end at 0 degrees becomes 90 to 360: three pieces, ten points.
    double angle = Direction(centre, start);
    double last = Direction(centre, end);
    while (last <= angle + kSameDirection) last += 4 * kQuarterTurn;

    // Pieces end where the circle touches its bounding box, so that an arc's extent is exact.
    std::vector<ZDPOINT> points{onCircle(angle)};
    while (angle < last - kSameDirection / 2) {
        // An angle that rounding left just short of a quarter turn counts as having reached it;
        // otherwise the next piece could have no length and the loop would not advance.
        const double next = std::min(last, (std::floor((angle + kSameDirection) / kQuarterTurn) + 1) * kQuarterTurn);
        // Distance of the control points along the tangent, per unit of radius; about 0.552 for a
        // quarter turn.
        const double reach = 4.0 / 3 * std::tan((next - angle) / 4);
        points.push_back(onCircle(angle) + tangent(angle) * reach);
        points.push_back(onCircle(next) - tangent(next) * reach);
        points.push_back(onCircle(next));
        angle = next;
    }
    return points;
}

ZGraphics::ZGraphics(const TextMeasurer& measurer, const FontTable& fonts) : measurer_(&measurer), fonts_(fonts) {}

bool ZGraphics::SetScale(double scale) {
    if (!IsValidScale(scale)) return false;
    scale_ = scale;
    return true;
}

Color ZGraphics::GetColor(ColorIndex index) {
    switch (index) {
        case ColorIndex::Black:
        case ColorIndex::Member: break;
        case ColorIndex::Heading: return {0x1c, 0x35, 0x57};
        case ColorIndex::Node: return {0x55, 0x55, 0x55};
        case ColorIndex::Support: return {0x14, 0x53, 0x2d};
        case ColorIndex::Force: return {0xa3, 0x15, 0x15};
        case ColorIndex::LineLoad: return {0x12, 0x3f, 0x9a};
    }
    return {};
}

TextMetrics ZGraphics::MeasureText(std::string_view text, const Font& font) const {
    // The measurer answers in paper units. At 1 : 200 a paper unit is two element units, so a
    // width of 60 comes back as 120.
    return measurer_->Measure(text, font).Scaled(1 / PaperPerElementUnit());
}

bool ZGraphics::ZLine(ZDPOINT from, ZDPOINT to) { return ZPolyline(std::array{from, to}); }

bool ZGraphics::ZPolyline(std::span<const ZDPOINT> points) { return points.size() >= 2 && AddPath(points, false); }

bool ZGraphics::ZRectangle(ZDPOINT corner, ZDPOINT oppositeCorner) {
    return ZPolyline(std::array{corner, ZDPOINT{oppositeCorner.x, corner.y}, oppositeCorner,
                                ZDPOINT{corner.x, oppositeCorner.y}, corner});
}

bool ZGraphics::ZCircle(ZDPOINT centre, double radius, std::optional<Color> fill) {
    // The centre as both start and end gives direction 0 twice, hence a full circle of 13 points.
    const std::vector<ZDPOINT> curve = ArcCurve(centre, radius, centre, centre);
    return !curve.empty() && AddPath(curve, true, fill);
}

bool ZGraphics::ZArc(ZDPOINT centre, double radius, ZDPOINT start, ZDPOINT end) {
    return ZPolyBezier(ArcCurve(centre, radius, start, end));
}

bool ZGraphics::ZPolyBezier(std::span<const ZDPOINT> points) {
    return points.size() >= 4 && points.size() % 3 == 1 && AddPath(points, true);
}

bool ZGraphics::ZText(ZDPOINT position, std::string_view text, TextAlign align, double angle) {
    if (text.empty()) return true;
    TextMark mark = TextMark::Aligned(std::string(text), position * PaperPerElementUnit(), align, font_,
                                      measurer_->Measure(text, font_), angle);
    if (!IsFinite(mark.start) || !IsFinite(mark.Bounds()) || !IsValidScale(font_.height)) return false;
    mark.color = textColor_;
    picture_.texts.push_back(std::move(mark));
    return true;
}

Picture ZGraphics::TakePicture() { return std::exchange(picture_, {}); }

bool ZGraphics::AddPath(std::span<const ZDPOINT> points, bool curved, std::optional<Color> fill) {
    PathMark path{.points = {points.begin(), points.end()}, .pen = pen_, .fill = fill, .curved = curved};
    for (ZDPOINT& point : path.points) {
        // Tested after conversion, so an overflow is refused too; path is a local copy, so a
        // refusal leaves the picture as it was.
        point = point * PaperPerElementUnit();
        if (!IsFinite(point)) return false;
    }
    picture_.paths.push_back(std::move(path));
    return true;
}

// The size holds for the context's present scale and the font given here. Draw uses the context's
// own font, which must be the same for the size to fit.
void ZTextGrafic::MinMax(const ZGraphics& graphics, const Font& font) {
    const TextMetrics metrics = graphics.MeasureText(text, font);
    width = metrics.width;
    height = metrics.Height();
}

bool ZTextGrafic::Draw(ZDPOINT origin, ZGraphics& graphics, double angle) const {
    return graphics.ZText(origin + anchor, text, TextAlign::LeftTop, angle);
}

}  // namespace appframe
