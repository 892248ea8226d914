#pragma once

// Reads back what has been composed, drawn and laid out.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appframe/page/ZTableArea.h"
#include "appframe/page/ZViewBase.h"

namespace testsupport {

using Texts = std::vector<std::string>;

// The members of a list of owners that are of this class, in order.
template <class Class, class Owners>
std::vector<const Class*> OfClass(const Owners& owners) {
    std::vector<const Class*> found;
    for (const auto& owner : owners) {
        if (const auto* member = dynamic_cast<const Class*>(owner.get())) found.push_back(member);
    }
    return found;
}

template <class Element>
std::vector<const Element*> ElementsOf(const appframe::ZSymbol& symbol) {
    return OfClass<Element>(symbol.GetElements());
}

template <class Area>
std::vector<const Area*> AreasOf(const appframe::ZViewBase& view, int section) {
    const appframe::ZDocSection* composed = view.SearchSection(section);
    return composed ? OfClass<Area>(composed->GetAreas()) : std::vector<const Area*>{};
}

inline std::vector<const appframe::ZTableArea*> TablesOf(const appframe::ZViewBase& view, int section) {
    return AreasOf<appframe::ZTableArea>(view, section);
}

// Of the section's drawings and forms.
std::vector<const appframe::ZSymbol*> SymbolsOf(const appframe::ZViewBase& view, int section);
// Empty when the section is not composed.
std::string HeadlineOf(const appframe::ZViewBase& view, int section);

// One body row, or one column of the body, with its empty cells.
Texts RowOf(const appframe::ZTableArea& table, int row);
Texts ColumnOf(const appframe::ZTableArea& table, int column);

// The head cells and then the body's, without empty ones.
Texts TextsOf(const appframe::ZTableArea& table);
// Of the symbol's text elements.
Texts TextsOf(const appframe::ZSymbol& symbol);
// Line by line, as they are printed.
Texts TextsOf(const appframe::Picture& picture);
Texts TextsOf(const appframe::DocumentLayout& layout);

// Measures the symbol with the PlainMeasurer at 1 : scale, as its area would, and draws it in paper units.
appframe::Picture Drawn(appframe::ZSymbol& symbol, double scale = appframe::kDefaultScale);
appframe::Picture Drawn(appframe::ZGraphicsElement& element, double scale = appframe::kDefaultScale);

// What a text covers: its width without blanks at either end, and the height of its capitals.
appframe::ZDRECT InkOf(appframe::TextMark mark);
// The pairs of texts whose ink overlaps.
std::vector<std::pair<std::string, std::string>> OverlappingTexts(const appframe::Picture& picture);

// Whether the text holds "inf", "infinity" or "nan", in any case, where a number would stand, as printf shows a value
// that is no number: not as a part of a word such as "Information" or "Nanometer".
bool ShowsNoNumber(std::string_view text);

}  // namespace testsupport
