/*
 * Measures a text by adding up fixed character widths, so the result does not depend on installed
 * fonts. Measure walks the UTF-8 bytes, lets Substitute map each character to one in the ASCII
 * tables, and scales the sum from thousandths of the em to the font's height. PlainMeasurer adds
 * no members of its own, so one shared Instance can serve its callers.
 */
#include "tests/support/page/PlainMeasurer.h"

#include <array>

namespace testsupport {
namespace {

using namespace appframe;

// Thousandths of the em, from ' ' to '~'.
constexpr std::array<short, 95> kRegularWidths{
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};
constexpr std::array<short, 95> kBoldWidths{
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
constexpr int kMonoWidth = 600;

// The ASCII character that is as wide as the first character of the text.
char Substitute(std::string_view text) {
    // The text must not be empty. The result lies between ' ' and '~', which keeps the index in
    // Measure within 0 to 94.
    if (text.front() >= ' ' && text.front() <= '~') return text.front();
    constexpr std::array<std::pair<std::string_view, char>, 7> kGermanLetters{
        {{"ä", 'a'}, {"ö", 'o'}, {"ü", 'u'}, {"Ä", 'A'}, {"Ö", 'O'}, {"Ü", 'U'}, {"ß", 'F'}}};
    for (const auto& [letter, substitute] : kGermanLetters) {
        if (text.starts_with(letter)) return substitute;
    }
    return '0';
}

}  // namespace

const PlainMeasurer& PlainMeasurer::Instance() {
    static const PlainMeasurer instance;
    return instance;
}

TextMetrics PlainMeasurer::Measure(std::string_view text, const Font& font) const {
    const bool mono = font.face == FontFace::Mono;
    const auto& widths = font.bold ? kBoldWidths : kRegularWidths;
    double width = 0;
    for (; !text.empty(); text.remove_prefix(1)) {
        // A byte of the form 10xxxxxx continues a UTF-8 character and adds nothing: "ä" has two
        // bytes but counts once, as an 'a' of 556.
        const bool continuesCharacter = (static_cast<unsigned char>(text.front()) & 0xC0) == 0x80;
        if (!continuesCharacter) width += mono ? kMonoWidth : widths[Substitute(text) - ' '];
    }
    // In the regular face "10" sums to 1112, which is 1.112 times the font height at a stretch of
    // 1.
    return TextMetrics{width / 1000 * font.stretch, mono ? 0.833 : 0.905, mono ? 0.300 : 0.212}.Scaled(font.height);
}

}  // namespace testsupport
