#pragma once

#include <memory>
#include <vector>

#include "appframe/page/Block.h"
#include "appframe/page/ZSymbol.h"

namespace appframe {

// A part of a composed section: a table (ZTableArea.h), a drawing or a form. ZViewBase::NewArea makes one. An area
// without content takes no room.
class ZDocSectionBaseArea {
public:
    virtual ~ZDocSectionBaseArea() = default;

    // The s of 1 : s; 100 at first.
    double GetScale() const { return scale_; }
    bool SetScale(double scale);

    virtual std::vector<Block> Typeset(const Typesetting& setting) = 0;

private:
    double scale_ = kDefaultScale;
};

using SymbolList = std::vector<std::unique_ptr<ZSymbol>>;

// Holds the symbols that a click hits as one. The type is the program's own number and comes back in CursorData.
class ZOpraElement {
public:
    explicit ZOpraElement(int type) : type_(type) {}

    int GetType() const { return type_; }
    // A null symbol is ignored.
    void InputSymbol(std::unique_ptr<ZSymbol> symbol);
    const SymbolList& GetSymbols() const { return symbols_; }

private:
    int type_;
    SymbolList symbols_;
};

// A drawing in the flow of the document. Its symbols share one system of coordinates. It is as high as what they draw;
// x = 0 lies at the left margin, unless the drawing has to move to stay on the page. A drawing of nothing but texts
// stays with what follows it, or at the end of a section with what precedes it.
class ZElement2DArea : public ZDocSectionBaseArea {
public:
    ZOpraElement& Input(std::unique_ptr<ZOpraElement> element);
    // A new element of this type that holds the symbol.
    ZOpraElement& Input(int type, std::unique_ptr<ZSymbol> symbol);
    const std::vector<std::unique_ptr<ZOpraElement>>& GetElements() const { return elements_; }

    std::vector<Block> Typeset(const Typesetting& setting) override;

private:
    std::vector<std::unique_ptr<ZOpraElement>> elements_;
};

// A form: a sheet of its own without head or foot. Its symbols stand at their absolute positions, with (0, 0) at
// kFormOrigin, whatever their extents.
class ZSymbol2DArea : public ZDocSectionBaseArea {
public:
    static constexpr ZDPOINT kFormOrigin{250, 200};

    // A null symbol is ignored.
    void Input(std::unique_ptr<ZSymbol> symbol);
    const SymbolList& GetSymbols() const { return symbols_; }

    std::vector<Block> Typeset(const Typesetting& setting) override;

private:
    SymbolList symbols_;
};

}  // namespace appframe
