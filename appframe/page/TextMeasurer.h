#pragma once

#include <string_view>

#include "appframe/page/Style.h"

namespace appframe {

struct TextMetrics {
    double width = 0;    // with leading and trailing blanks
    double ascent = 0;   // from the top of the line to the baseline
    double descent = 0;  // from the baseline to the bottom of the line

    double Height() const { return ascent + descent; }
    TextMetrics Scaled(double factor) const { return {width * factor, ascent * factor, descent * factor}; }
    bool operator==(const TextMetrics&) const = default;
};

// Measures one line of text in paper units, unhinted and the same for every device, so that one layout serves screen,
// printer and PDF. The programs use QtTextMeasurer (appframe/ui/print).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual TextMetrics Measure(std::string_view text, const Font& font) const = 0;
};

}  // namespace appframe
