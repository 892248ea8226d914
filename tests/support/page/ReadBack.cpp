/*
 * Turns composed sections, tables, symbols and finished pictures into plain lists of texts,
 * pointers and rectangles that can be compared. Drawn measures and draws with PlainMeasurer, and
 * its picture can go on to TextsOf or to OverlappingTexts, which reduces each text to its ink
 * before it compares the boxes. The symbols returned as pointers stay owned by the view.
 */
#include "tests/support/page/ReadBack.h"

#include <algorithm>
#include <cctype>

#include "appframe/page/Elements.h"
#include "tests/support/page/PlainMeasurer.h"

namespace testsupport {

using namespace appframe;

namespace {

bool Overlap(const ZDRECT& a, const ZDRECT& b) {
    constexpr double kTouching = 0.5;
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kTouching &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kTouching;
}

template <class Drawable>
Picture MeasureAndDraw(Drawable& drawable, double scale) {
    ZGraphics graphics(PlainMeasurer::Instance());
    graphics.SetScale(scale);
    drawable.MinMax(graphics);
    drawable.Draw({}, graphics);
    return graphics.TakePicture();
}

}  // namespace

// Lists the symbols of the element areas first and those of the symbol areas after them, whatever
// the order of the areas in the section.
std::vector<const ZSymbol*> SymbolsOf(const ZViewBase& view, int section) {
    std::vector<const ZSymbol*> symbols;
    const auto add = [&](const SymbolList& list) {
        for (const auto& symbol : list) symbols.push_back(symbol.get());
    };
    for (const auto* area : AreasOf<ZElement2DArea>(view, section)) {
        for (const auto& element : area->GetElements()) add(element->GetSymbols());
    }
    for (const auto* area : AreasOf<ZSymbol2DArea>(view, section)) add(area->GetSymbols());
    return symbols;
}

std::string HeadlineOf(const ZViewBase& view, int section) {
    const ZDocSection* composed = view.SearchSection(section);
    return composed ? composed->GetHeadline() : std::string();
}

Texts RowOf(const ZTableArea& table, int row) {
    Texts cells;
    for (int column = 1; column <= table.GetColumnCount(); ++column) cells.push_back(table.GetCell(row, column));
    return cells;
}

Texts ColumnOf(const ZTableArea& table, int column) {
    Texts cells;
    for (int row = 1; row <= table.GetRowCount(); ++row) cells.push_back(table.GetCell(row, column));
    return cells;
}

Texts TextsOf(const ZTableArea& table) {
    Texts texts;
    for (const ZTableArea::HeadCell& cell : table.GetHeadCells()) texts.push_back(cell.text);
    for (int row = 1; row <= table.GetRowCount(); ++row)
        std::ranges::move(RowOf(table, row), std::back_inserter(texts));
    // The empty cells go last, after which a position in the result no longer tells the column.
    // RowOf and ColumnOf keep it.
    std::erase(texts, "");
    return texts;
}

Texts TextsOf(const ZSymbol& symbol) {
    Texts texts;
    for (const auto* element : ElementsOf<ZGraphicsElementTextU>(symbol)) texts.push_back(element->GetText());
    return texts;
}

Texts TextsOf(const Picture& picture) {
    Texts texts;
    for (const TextMark& mark : picture.texts) texts.push_back(mark.text);
    return texts;
}

Texts TextsOf(const DocumentLayout& layout) {
    Texts texts;
    for (const Page& page : layout.pages) std::ranges::move(TextsOf(page.picture), std::back_inserter(texts));
    return texts;
}

Picture Drawn(ZSymbol& symbol, double scale) {
    // The symbol keeps this scale after the call.
    symbol.SetScale(scale);
    return MeasureAndDraw(symbol, scale);
}

Picture Drawn(ZGraphicsElement& element, double scale) { return MeasureAndDraw(element, scale); }

ZDRECT InkOf(TextMark mark) {
    constexpr double kCapitalHeight = 0.69;
    const std::size_t first = mark.text.find_first_not_of(' ');
    if (first == std::string::npos) return ZDRECT::At(mark.start);

    // "  ab " has first = 2 and trailing = 5 - 1 - 3 = 1, so three blanks come off the width.
    const std::size_t trailing = mark.text.size() - 1 - mark.text.find_last_not_of(' ');
    const double blank = PlainMeasurer::Instance().Measure(" ", mark.font).width;
    // The start has to move along the text's own direction: it is shifted horizontally and then
    // turned about the old start.
    mark.start = Rotated(mark.start + ZDPOINT{first * blank, 0}, mark.start, mark.angle);
    mark.metrics = {mark.metrics.width - (first + trailing) * blank, kCapitalHeight * mark.font.height, 0};
    return mark.Bounds();
}

std::vector<std::pair<std::string, std::string>> OverlappingTexts(const Picture& picture) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<ZDRECT> boxes;
    for (const TextMark& mark : picture.texts) {
        boxes.push_back(InkOf(mark));
        // Compares the new box with the earlier ones only, so two marks are paired at most once,
        // with the earlier text first. boxes and picture.texts share their indexes.
        for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
            if (Overlap(boxes[i], boxes.back())) pairs.emplace_back(picture.texts[i].text, mark.text);
        }
    }
    return pairs;
}

namespace {

bool IsLetter(char c) {
    // Any byte of a character beyond ASCII belongs to a letter such as ä or ß.
    return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// The prefix must already be in lower case, since only the text is converted. The size check keeps
// std::equal from reading past the text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix) {
    return text.size() >= lowerCasePrefix.size() &&
           std::equal(lowerCasePrefix.begin(), lowerCasePrefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

bool ShowsNoNumber(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && IsLetter(text[at - 1])) continue;
        // "inf" alone does not find "infinity", because a letter follows it, so the long word
        // needs its own entry. "-inf" is found at its second character.
        for (std::string_view word : {"infinity", "inf", "nan"}) {
            if (!StartsWithIgnoringCase(text.substr(at), word)) continue;
            const std::size_t end = at + word.size();
            if (end == text.size() || !IsLetter(text[end])) return true;
        }
    }
    return false;
}

}  // namespace testsupport
