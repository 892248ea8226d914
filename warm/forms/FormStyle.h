#pragma once

#include "appframe/page/Style.h"

// The fonts and pens of the forms. Heights and widths are tenths of a millimetre. Each font's stretch lets its longest
// lines fit their frames.

namespace warm {

using FormFont = appframe::Font;

constexpr FormFont kFont0{.height = 50, .bold = true};                   // the title
constexpr FormFont kFont1{.height = 40, .bold = true};                   // headings
constexpr FormFont kFont2{.height = 35, .bold = true, .stretch = 0.95};  // the certificates' text
constexpr FormFont kFont3{.height = 25, .bold = true, .stretch = 0.98};  // its indices, tables and notes
constexpr FormFont kFont4{.height = 25};                                 // the proofs' text
constexpr FormFont kFont5{.height = 20};                                 // its indices, footnotes
constexpr FormFont kFont6{.height = 23};                                 // Greek letters and mathematical signs
constexpr FormFont kFont7{.face = appframe::FontFace::Mono, .height = 30, .stretch = 0.94};  // every value of a record

constexpr appframe::Pen kThick{.width = 4};
constexpr appframe::Pen kThin{};
constexpr appframe::Pen kDotted{.style = appframe::PenStyle::Dot};

constexpr FormFont Bold(FormFont font) {
    font.bold = true;
    return font;
}

constexpr FormFont Italic(FormFont font) {
    font.italic = true;
    return font;
}

constexpr FormFont Underlined(FormFont font) {
    font.underline = true;
    return font;
}

constexpr FormFont WithHeight(FormFont font, double height) {
    font.height = height;
    return font;
}

}  // namespace warm
