#pragma once

#include <map>
#include <tuple>

#include "appframe/page/TextMeasurer.h"

namespace appframe {

// Measures with the very fonts that PaintPage draws with. It needs a QGuiApplication; the offscreen platform will do.
class QtTextMeasurer : public TextMeasurer {
public:
    // One that lives as long as the program, for the constructor of a ZViewBase.
    static const QtTextMeasurer& Instance();

    TextMetrics Measure(std::string_view text, const Font& font) const override;

private:
    // Shares of the em. Text is set without kerning, so its width is the sum of its characters'.
    struct Typeface {
        double ascent = 0;
        double descent = 0;
        std::map<char32_t, double> advances;
    };

    Typeface& TypefaceOf(const Font& font) const;

    mutable std::map<std::tuple<FontFace, bool, bool>, Typeface> typefaces_;
};

}  // namespace appframe
