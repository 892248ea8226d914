#pragma once

#include "appframe/page/TextMeasurer.h"

namespace testsupport {

// Measures without Qt, from a table of the widths of Liberation Sans (regular and bold) and Mono. Exact for ASCII and
// the German letters; any other character is as wide as a digit.
class PlainMeasurer : public appframe::TextMeasurer {
public:
    static const PlainMeasurer& Instance();

    appframe::TextMetrics Measure(std::string_view text, const appframe::Font& font) const override;
};

}  // namespace testsupport
