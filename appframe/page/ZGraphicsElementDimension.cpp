/*
 * Composes a dimension chain out of line and text elements, which are built afresh for each
 * measurement and each drawing and then discarded. BuildParts lays them out along a horizontal
 * line through zero, strokes first, and then turns and shifts them. Move and Rotate therefore
 * change only the stored position and angle, not the values.
 */
#include "appframe/page/ZGraphicsElementDimension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "appframe/core/Format.h"
#include "appframe/page/Elements.h"

namespace appframe {
namespace {

// Millimetres of paper.
constexpr double kOverhang = 1.5;
constexpr double kExtensionStroke = 1.5;
constexpr double kSlash = 0.8;
constexpr double kFigureClearance = 0.4;
// Just past the end of the extension stroke, so that a figure standing over a stroke stays clear
// of it.
constexpr double kCrowdedFigureClearance = kExtensionStroke + 0.1;

constexpr double kSlashPenWidth = 3;

std::string LengthText(double length) {
    std::string text = Format("%.3f", length);
    // One zero at most goes: 3.250 becomes 3.25 and 3.000 becomes 3.00, while 3.125 stays.
    if (text.ends_with('0')) text.pop_back();
    return text;
}

}  // namespace

ZGraphicsElementDimension::ZGraphicsElementDimension(std::vector<double> values, ZDPOINT position, double scale,
                                                     std::vector<std::string> texts, const Pen& pen, ColorIndex color)
    : values_(std::move(values)),
      texts_(std::move(texts)),
      position_(position),
      scale_(scale),
      pen_(pen),
      color_(color) {
    // Intervals beyond the given texts get their length, so AddFigures finds a text for each one.
    // Comparing i + 1, not the size less 1, keeps an empty list from wrapping around.
    for (std::size_t i = texts_.size(); i + 1 < values_.size(); ++i) {
        texts_.push_back(LengthText(std::abs(values_[i + 1] - values_[i])));
    }
}

void ZGraphicsElementDimension::Move(ZDPOINT offset) { position_ = position_ + offset; }

void ZGraphicsElementDimension::Rotate(ZDPOINT centre, double angle) {
    position_ = Rotated(position_, centre, angle);
    angle_ += angle;
}

std::unique_ptr<ZGraphicsElement> ZGraphicsElementDimension::Clone() const {
    return std::make_unique<ZGraphicsElementDimension>(*this);
}

ZDRECT ZGraphicsElementDimension::MinMax(ZGraphics& graphics) {
    ZDRECT extent = ZDRECT::At(position_ * kLengthFactor);
    for (const auto& part : BuildParts(graphics)) extent.Include(part->MinMax(graphics));
    return extent;
}

bool ZGraphicsElementDimension::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    const Parts parts = BuildParts(graphics);
    // A chain that cannot be built counts as failed.
    return !parts.empty() && std::ranges::all_of(parts, [&](const auto& part) { return part->Draw(origin, graphics); });
}

ZGraphicsElementDimension::Parts ZGraphicsElementDimension::BuildParts(ZGraphics& graphics) const {
    const bool finite = std::ranges::all_of(values_, [](double value) { return std::isfinite(value); });
    if (values_.size() < 2 || !finite || !IsValidScale(scale_)) return {};
    Parts parts;
    AddStrokes(parts);
    AddFigures(parts, graphics);
    for (const auto& part : parts) {
        // Turning must come before shifting: it is about zero, the point that the shift brings to
        // position_. The other way round, the position itself would be turned as well.
        part->Rotate({}, angle_);
        part->Move(position_);
    }
    return parts;
}

void ZGraphicsElementDimension::AddStrokes(Parts& parts) const {
    const double mm = scale_ / 1000;
    const auto addLine = [&](double x1, double y1, double x2, double y2, const Pen& pen) {
        parts.push_back(std::make_unique<ZGraphicsElementLine>(x1, y1, x2, y2, pen, color_));
    };
    const Pen slashPen{.width = std::max(pen_.width, kSlashPenWidth)};
    addLine(values_.front() - kOverhang * mm, 0, values_.back() + kOverhang * mm, 0, pen_);
    for (double x : values_) {
        addLine(x, -kExtensionStroke * mm, x, kExtensionStroke * mm, pen_);
        addLine(x - kSlash * mm, kSlash * mm, x + kSlash * mm, -kSlash * mm, slashPen);
    }
}

void ZGraphicsElementDimension::AddFigures(Parts& parts, ZGraphics& graphics) const {
    const double mm = scale_ / 1000;
    constexpr double kFree = -std::numeric_limits<double>::infinity();
    std::array<double, 2> takenUpTo{kFree, kFree};  // above and below the line
    for (std::size_t i = 0; i + 1 < values_.size(); ++i) {
        const double width =
            ZGraphicsElementTextU(0, 0, texts_[i], scale_, FontIndex::Number).MinMax(graphics).Width() / kLengthFactor;
        double left = (values_[i] + values_[i + 1] - width) / 2;
        // A figure goes below only if its place above is taken and the lower side is free from
        // further left; on the chosen side it may still slide right. At 1 : 100, with values 0,
        // 0.2, 0.4, 0.6 and figures 0.5 wide, the first takes the upper side up to 0.42, the
        // second starts at 0.05 below and takes that side up to 0.62, and the third, wanted at
        // 0.25, starts at 0.42 above.
        const bool below = left < takenUpTo[0] && takenUpTo[1] < takenUpTo[0];
        const std::size_t side = below ? 1 : 0;
        left = std::max(left, takenUpTo[side]);
        takenUpTo[side] = left + width + 0.7 * mm;

        const bool betweenStrokes = left > values_[i] && left + width < values_[i + 1] - kSlash * mm;
        const double clearance = (betweenStrokes ? kFigureClearance : kCrowdedFigureClearance) * mm;
        parts.push_back(std::make_unique<ZGraphicsElementTextU>(
            left, below ? clearance : -clearance, texts_[i], scale_, FontIndex::Number,
            below ? TextAlign::LeftTop : TextAlign::LeftBottom, color_));
    }
}

}  // namespace appframe
