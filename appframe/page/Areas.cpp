/*
 * Turns drawings and forms into blocks for the page. Both kinds of area measure a symbol before
 * they draw it, through one ZGraphics per call of Typeset. A drawing is shifted as a whole to fit
 * between the margins and records a box for each element that drew something, whereas a form keeps
 * its absolute positions.
 */
#include "appframe/page/Areas.h"

#include <algorithm>

namespace appframe {
namespace {

constexpr double kSpaceBeforeDrawing = 30;
constexpr double kStrokeAllowance = 4;  // bounds run through the middle of the outermost lines

// Symbol and graphics need the same scale before the extents are taken.
void Measure(ZSymbol& symbol, double scale, ZGraphics& graphics) {
    symbol.SetScale(scale);
    graphics.SetScale(scale);
    symbol.MinMax(graphics);
}

void Draw(const ZSymbol& symbol, double scale, ZGraphics& graphics) {
    graphics.SetScale(scale);  // measuring may have changed it
    symbol.Draw({}, graphics);
}

}  // namespace

// A refused scale leaves the previous one in force.
bool ZDocSectionBaseArea::SetScale(double scale) {
    if (!IsValidScale(scale)) return false;
    scale_ = scale;
    return true;
}

void ZOpraElement::InputSymbol(std::unique_ptr<ZSymbol> symbol) {
    if (symbol) symbols_.push_back(std::move(symbol));
}

// The element must not be null, as it is dereferenced here. The reference outlasts later
// additions, because the list holds pointers.
ZOpraElement& ZElement2DArea::Input(std::unique_ptr<ZOpraElement> element) {
    return *elements_.emplace_back(std::move(element));
}

ZOpraElement& ZElement2DArea::Input(int type, std::unique_ptr<ZSymbol> symbol) {
    ZOpraElement& element = Input(std::make_unique<ZOpraElement>(type));
    element.InputSymbol(std::move(symbol));
    return element;
}

std::vector<Block> ZElement2DArea::Typeset(const Typesetting& setting) {
    ZGraphics graphics(setting.measurer, setting.fonts);
    Picture drawing;
    Block block{.spaceBefore = kSpaceBeforeDrawing};
    for (const auto& element : elements_) {
        for (const auto& symbol : element->GetSymbols()) {
            Measure(*symbol, GetScale(), graphics);
            Draw(*symbol, GetScale(), graphics);
        }
        // Taken once per element, so that the box encloses the symbols of this element alone.
        const Picture picture = graphics.TakePicture();
        if (picture.IsEmpty()) continue;
        block.elements.push_back({picture.Bounds(), element->GetType()});
        drawing.Append(picture);
    }
    if (drawing.IsEmpty()) return {};

    const ZDRECT bounds = drawing.Bounds();
    // With a width of 500, a drawing 100 wide that starts at 450 moves back to 400, and one that
    // starts at -20 moves to 0. If it is wider than the page, the inner max keeps the upper limit
    // at 0, since clamp needs limits in order, and it sticks out on the right.
    const double indent = std::clamp(bounds.x1, 0.0, std::max(0.0, setting.width - bounds.Width()));
    const ZDPOINT offset{indent - bounds.x1, kStrokeAllowance - bounds.y1};
    block.picture.Append(drawing, offset);
    // The boxes were measured before the shift and have to follow the picture.
    for (ElementBox& element : block.elements) element.box = element.box.Placed(offset);
    block.width = indent + bounds.Width();
    block.height = bounds.Height() + 2 * kStrokeAllowance;
    block.role = drawing.paths.empty() ? Block::Role::Caption : Block::Role::Drawing;
    return {std::move(block)};
}

void ZSymbol2DArea::Input(std::unique_ptr<ZSymbol> symbol) {
    if (symbol) symbols_.push_back(std::move(symbol));
}

// The mark is kept in the symbol, so it also holds for later calls.
std::vector<Block> ZSymbol2DArea::Typeset(const Typesetting& setting) {
    if (symbols_.empty()) return {};
    ZGraphics graphics(setting.measurer, setting.fonts);
    for (const auto& symbol : symbols_) {
        // A form symbol pushes its texts apart from where they stand, so it may do that only once.
        if (!symbol->IsLaidOut()) Measure(*symbol, GetScale(), graphics);
        symbol->SetLaidOut(true);
        Draw(*symbol, GetScale(), graphics);
    }
    const ZDRECT bounds = graphics.GetPicture().Bounds();
    // Width and height run from the origin to the far edges: symbols between x = 100 and 600 give
    // a width of 600, not 500.
    return {
        Block{.role = Block::Role::Sheet, .picture = graphics.TakePicture(), .width = bounds.x2, .height = bounds.y2}};
}

}  // namespace appframe
