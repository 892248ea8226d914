#pragma once

#include <memory>
#include <vector>

#include "appframe/page/ZGraphicsElement.h"

namespace appframe {

// A drawing: a list of elements with an extent. Elements stand at their own coordinates; the origin and the default
// offset do not shift them, they are kept for the code that builds the elements.
class ZSymbol {
public:
    using ElementList = std::vector<std::unique_ptr<ZGraphicsElement>>;

    explicit ZSymbol(ZDPOINT origin = {}, int identifier = 0) : origin_(origin), identifier_(identifier) {}
    virtual ~ZSymbol() = default;
    ZSymbol(const ZSymbol&) = delete;
    ZSymbol& operator=(const ZSymbol&) = delete;

    // Both add at the end and return the element, which stays where it is until the elements are deleted.
    template <class Element>
    Element& AppendGraphicElement(std::unique_ptr<Element> element) {
        Element& appended = *element;
        elements_.push_back(std::move(element));
        return appended;
    }
    template <class Element, class... Arguments>
    Element& Append(Arguments&&... arguments) {
        return AppendGraphicElement(std::make_unique<Element>(std::forward<Arguments>(arguments)...));
    }
    void Delete_GrafikElemente() { elements_.clear(); }
    const ElementList& GetElements() const { return elements_; }

    // Measures every element, takes their common extent and sets the laid-out flag. A symbol whose elements depend on
    // the scale or on the size of texts overrides this, builds or arranges them, and then calls it.
    virtual void MinMax(ZGraphics& graphics);
    // Draws every element, shifted by origin [element units]; false when one of them failed.
    bool Draw(ZDPOINT origin, ZGraphics& graphics) const;
    void Move(ZDPOINT offset);
    // About the origin.
    void Rotate(double angle);
    // Takes over the other symbol's values and a copy of its elements.
    void CopySymbol(const ZSymbol& other);

    // In element units.
    const ZDRECT& GetExtent() const { return extent_; }
    void SetExtent(const ZDRECT& extent) { extent_ = extent; }
    // A ZSymbol2DArea measures a symbol only while this is clear; a ZElement2DArea measures it at every layout.
    bool IsLaidOut() const { return laidOut_; }
    void SetLaidOut(bool laidOut) { laidOut_ = laidOut; }

    ZDPOINT GetOrigin() const { return origin_; }
    int GetIdentifier() const { return identifier_; }
    // The area sets its own scale here, and in the graphics context, before every measurement.
    double GetScale() const { return scale_; }
    bool SetScale(double scale);
    ZDPOINT GetDefaultOffset() const { return defaultOffset_; }
    void SetDefaultOffset(ZDPOINT offset) { defaultOffset_ = offset; }
    int GetType() const { return type_; }
    void SetType(int type) { type_ = type; }

private:
    ElementList elements_;
    ZDPOINT origin_;
    int identifier_;
    ZDRECT extent_;
    ZDPOINT defaultOffset_;
    double scale_ = kDefaultScale;
    int type_ = 0;
    bool laidOut_ = false;
};

}  // namespace appframe
