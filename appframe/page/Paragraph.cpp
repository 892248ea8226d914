/*
 * Breaks a text into lines as soon as it is constructed and keeps them measured, so that Height is
 * known before anything is drawn. A line that is slightly too wide is condensed, a wider one is
 * wrapped at spaces, and a word too wide for condensing is cut between characters. Draw then
 * places copies of the lines and can be called repeatedly.
 */
#include "appframe/page/Paragraph.h"

#include <algorithm>

namespace appframe {
namespace {

// A line up to 1 / 0.88, about 1.14 times the width, is condensed instead of wrapped; for a single
// word the limit is 1 / 0.6, about 1.67 times.
constexpr double kLineCondensing = 0.88;
constexpr double kWordCondensing = 0.6;
constexpr double kPitchPerEm = 1.22;

// Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut before one would split it.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t NextCharacter(std::string_view text, std::size_t position) {
    do {
        ++position;
    } while (position < text.size() && !StartsCharacter(text[position]));
    return position;
}

// The end of the first word at or after the position.
std::size_t NextWordEnd(std::string_view text, std::size_t position) {
    // When no space follows, find gives npos, which min turns into the end of the text.
    return std::min(text.find(' ', text.find_first_not_of(' ', position)), text.size());
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const Font& font, double width, const TextMeasurer& measurer)
    : measurer_(&measurer), font_(font), width_(std::max(width, 1.0)) {
    // The <= lets an empty text, or the end after a final line break, yield an empty line that
    // still takes up height.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (WidthOf(line) * kLineCondensing <= width_) {
            AddLine(line);
        } else {
            AddWrapped(line);
        }
        start = end + 1;
    }
}

double Paragraph::Width() const {
    double width = 0;
    for (const TextMark& line : lines_) width = std::max(width, line.metrics.width);
    return width;
}

double Paragraph::Height() const { return static_cast<double>(lines_.size()) * LinePitch(); }

void Paragraph::Draw(Picture& picture, ZDPOINT topLeft, double alignment, Color color) const {
    for (TextMark line : lines_) {
        // Alignment 0 puts the line at the left, 0.5 in the middle and 1 at the right.
        line.start = topLeft + ZDPOINT{(width_ - line.metrics.width) * alignment,
                                       (LinePitch() - line.metrics.Height()) / 2 + line.metrics.ascent};
        line.color = color;
        // Blank lines leave no mark in the picture but still move the position down.
        if (line.text.find_first_not_of(' ') != std::string::npos) picture.texts.push_back(std::move(line));
        topLeft.y += LinePitch();
    }
}

void Paragraph::AddWrapped(std::string_view line) {
    while (!line.empty()) {
        // At least one word is used up in each pass, even one that is too wide, so the loop ends.
        std::size_t end = NextWordEnd(line, 0);
        if (WidthOf(line.substr(0, end)) > width_) {
            AddWord(line.substr(0, end));
        } else {
            while (end < line.size() && WidthOf(line.substr(0, NextWordEnd(line, end))) <= width_) {
                end = NextWordEnd(line, end);
            }
            AddLine(line.substr(0, end));
        }
        line.remove_prefix(std::min(line.find_first_not_of(' ', end), line.size()));
    }
}

void Paragraph::AddWord(std::string_view word) {
    if (WidthOf(word) * kWordCondensing <= width_) return AddLine(word);
    while (!word.empty()) {
        // Takes one character even if it is wider than the column; AddLine then condenses it.
        std::size_t end = NextCharacter(word, 0);
        while (end < word.size() && WidthOf(word.substr(0, NextCharacter(word, end))) <= width_) {
            end = NextCharacter(word, end);
        }
        AddLine(word.substr(0, end));
        word.remove_prefix(end);
    }
}

void Paragraph::AddLine(std::string_view line) {
    TextMark mark{.text = std::string(line), .font = font_, .metrics = measurer_->Measure(line, font_)};
    if (mark.metrics.width > width_) {
        mark.font.stretch *= width_ / mark.metrics.width;
        // The width as drawn, which Width and the alignment in Draw need: a text of 1000 in a
        // column of 880 gets 0.88 of its stretch and counts as 880.
        mark.metrics.width = width_;
    }
    lines_.push_back(std::move(mark));
}

double Paragraph::LinePitch() const { return font_.height * kPitchPerEm; }

}  // namespace appframe
