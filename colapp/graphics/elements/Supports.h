// Supports and springs. At the angle 0 each stands below its node; at 90 degrees it stands to the right.
#pragma once

#include <optional>
#include <string>

#include "colapp/graphics/elements/FigureElement.h"

namespace colapp {

// A text beside a support. `side` and `level` choose a point of the turned support's extent, and the text's point
// `align` stands there.
struct SupportLabel {
    enum class Side { Left, Centre, Right };
    enum class Level { Top, Middle, Bottom };

    std::string text;
    Side side = Side::Centre;
    Level level = Level::Bottom;
    appframe::TextAlign align = appframe::TextAlign::CentreTop;
    std::optional<appframe::Font> font;  // the document's font for numbers, unless given
};

enum class SupportKind {
    Marker,        // a crossed square
    Clamp,         // holds translation and rotation
    Pin,           // holds translation
    Roller,        // holds translation across its ground line only
    SlidingClamp,  // holds rotation, and slides along its ground line
    RotationalSpring,
    TranslationalSpring,
};

// The base of the supports, and by itself the marker, which shows neither its angle nor a label.
class ZPLR_ElementLager : public FigureElement {
public:
    ZPLR_ElementLager(double x, double y, double angle, const appframe::Pen& pen = {}, SupportLabel label = {})
        : ZPLR_ElementLager(SupportKind::Marker, {x, y}, angle, pen, {}, std::move(label)) {}

    SupportKind GetKind() const { return kind_; }
    double GetAngle() const { return angle_; }

    // A clone has no labels.
    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override;

protected:
    ZPLR_ElementLager(SupportKind kind, appframe::ZDPOINT position, double angle, const appframe::Pen& pen,
                      SupportLabel valueLabel, SupportLabel label);

private:
    Figure GetFigure(const appframe::ZGraphics& graphics) const final;

    SupportKind kind_;
    double angle_;
    SupportLabel valueLabel_;
    SupportLabel label_;
};

template <SupportKind kKind>
class RigidSupport final : public ZPLR_ElementLager {
public:
    RigidSupport(double x, double y, double angle, const appframe::Pen& pen = {}, SupportLabel label = {})
        : ZPLR_ElementLager(kKind, {x, y}, angle, pen, {}, std::move(label)) {}

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override {
        return std::make_unique<RigidSupport>(GetPosition().x, GetPosition().y, GetAngle(), GetPen());
    }
};

// The other label is placed against the spring together with its value.
template <SupportKind kKind>
class SpringSupport final : public ZPLR_ElementLager {
public:
    SpringSupport(double x, double y, double angle, const appframe::Pen& pen = {}, SupportLabel value = {},
                  SupportLabel label = {})
        : ZPLR_ElementLager(kKind, {x, y}, angle, pen, std::move(value), std::move(label)) {}

    std::unique_ptr<appframe::ZGraphicsElement> Clone() const override {
        return std::make_unique<SpringSupport>(GetPosition().x, GetPosition().y, GetAngle(), GetPen());
    }
};

using ZPLR_ElementEinspannung = RigidSupport<SupportKind::Clamp>;
using ZPLR_ElementFestlager = RigidSupport<SupportKind::Pin>;
using ZPLR_ElementGelenk = RigidSupport<SupportKind::Roller>;
using ZPLR_ElementEinspannungVerschieblich = RigidSupport<SupportKind::SlidingClamp>;
using ZPLR_ElementDrehfeder = SpringSupport<SupportKind::RotationalSpring>;
using ZPLR_ElementWegfeder = SpringSupport<SupportKind::TranslationalSpring>;

}  // namespace colapp
