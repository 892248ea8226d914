#pragma once

#include <memory>

#include "appframe/page/Geometry.h"
#include "appframe/page/ZGraphics.h"

namespace appframe {

// One part of a symbol. The framework's own are in Elements.h and ZGraphicsElementDimension.h; a program may derive
// others, which draw themselves through ZGraphics. Units and directions: Geometry.h.
class ZGraphicsElement {
public:
    virtual ~ZGraphicsElement() = default;

    // Both in drawing units.
    virtual void Move(ZDPOINT offset) = 0;
    virtual void Rotate(ZDPOINT centre, double angle) = 0;

    virtual std::unique_ptr<ZGraphicsElement> Clone() const = 0;

    // The extent in element units at the context's scale. An element is always measured before it is drawn.
    virtual ZDRECT MinMax(ZGraphics& graphics) = 0;
    // Draws the element shifted by origin [element units]; false when a drawing call failed.
    virtual bool Draw(ZDPOINT origin, ZGraphics& graphics) const = 0;

    static ZDPOINT Rotate_intern(ZDPOINT point, ZDPOINT centre, double angle) { return Rotated(point, centre, angle); }

protected:
    ZGraphicsElement() = default;
    ZGraphicsElement(const ZGraphicsElement&) = default;
    ZGraphicsElement& operator=(const ZGraphicsElement&) = default;
};

}  // namespace appframe
