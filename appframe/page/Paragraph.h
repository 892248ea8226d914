#pragma once

#include <string_view>
#include <vector>

#include "appframe/page/Picture.h"

namespace appframe {

// A text broken into lines that all fit a width [paper units]. "\n" breaks a line. A line that is slightly too long is
// condensed, a longer one is wrapped at blanks; a word is condensed further before it is cut, as it may be a number.
class Paragraph {
public:
    Paragraph(std::string_view text, const Font& font, double width, const TextMeasurer& measurer);

    double Width() const;
    double Height() const;
    // The share of the spare width that goes to the left of each line: 0 sets it left, 0.5 centred, 1 right.
    void Draw(Picture& picture, ZDPOINT topLeft, double alignment = 0, Color color = {}) const;

private:
    void AddWrapped(std::string_view line);
    void AddWord(std::string_view word);
    void AddLine(std::string_view line);
    double WidthOf(std::string_view text) const { return measurer_->Measure(text, font_).width; }
    double LinePitch() const;

    const TextMeasurer* measurer_;
    Font font_;
    double width_;
    std::vector<TextMark> lines_;
};

}  // namespace appframe
