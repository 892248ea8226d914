/*
 * Passes measuring, drawing, moving and turning on to a symbol's elements in the order they were
 * added, and keeps the common extent found by MinMax, which has to run before Draw.
 */
#include "appframe/page/ZSymbol.h"

namespace appframe {

void ZSymbol::MinMax(ZGraphics& graphics) {
    std::optional<ZDRECT> extent;
    for (const auto& element : elements_) {
        const ZDRECT box = element->MinMax(graphics);
        // An element without a finite extent is left out, so that it cannot spoil the common one.
        if (IsFinite(box)) Include(extent, box);
    }
    extent_ = extent.value_or(ZDRECT{});
    laidOut_ = true;
}

bool ZSymbol::Draw(ZDPOINT origin, ZGraphics& graphics) const {
    bool complete = true;
    // The call stands before the && so that one failure does not stop the later elements.
    for (const auto& element : elements_) complete = element->Draw(origin, graphics) && complete;
    return complete;
}

void ZSymbol::Move(ZDPOINT offset) {
    for (const auto& element : elements_) element->Move(offset);
    origin_ = origin_ + offset;
    extent_ = extent_.Placed(offset * kLengthFactor);
}

void ZSymbol::Rotate(double angle) {
    for (const auto& element : elements_) element->Rotate(origin_, angle);
}

void ZSymbol::CopySymbol(const ZSymbol& other) {
    // Cloned into a list apart, so that copying a symbol onto itself works and a Clone that throws
    // changes nothing.
    ElementList copies;
    for (const auto& element : other.elements_) copies.push_back(element->Clone());
    elements_ = std::move(copies);
    origin_ = other.origin_;
    identifier_ = other.identifier_;
    extent_ = other.extent_;
    defaultOffset_ = other.defaultOffset_;
    scale_ = other.scale_;
    type_ = other.type_;
    laidOut_ = other.laidOut_;
}

bool ZSymbol::SetScale(double scale) {
    if (!IsValidScale(scale)) return false;
    scale_ = scale;
    return true;
}

}  // namespace appframe
