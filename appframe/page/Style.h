#pragma once

#include <array>
#include <cstdint>

namespace appframe {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Color&) const = default;
};

// The colours of a drawing, resolved by ZGraphics::GetColor. All are dark enough for a black-and-white printer.
enum class ColorIndex { Black = 0, Heading = 2, Node = 10, Member = 11, Support = 12, Force = 13, LineLoad = 14 };

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    double width = 0;  // paper units at every scale; 0 is a hairline that still prints
    Color color;

    bool operator==(const Pen&) const = default;
};

// Liberation Sans and Liberation Mono. Greek letters and mathematical signs are written as their Unicode characters.
enum class FontFace { Sans = 0, Mono = 1 };

struct Font {
    FontFace face = FontFace::Sans;
    double height = 32;  // of the em, paper units
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double stretch = 1;  // factor on the width of every character

    bool operator==(const Font&) const = default;
};

// The entries of a document's font table.
enum class FontIndex { Body = 0, Heading = 1, Headline = 2, Chapter = 3, Caption = 4, Number = 5 };

struct FontTable {
    static constexpr double kMinHeight = 17;  // about 5 pt
    static constexpr double kMaxHeight = 85;  // about 24 pt

    std::array<Font, 6> entries{{
        {.height = 32},                // Body: tables and running text
        {.height = 30, .bold = true},  // Heading: heads of tables, headings inside drawings
        {.height = 37, .bold = true},  // Headline: of a section
        {.height = 46, .bold = true},  // Chapter: the position, input, results
        {.height = 29},                // Caption: texts in drawings
        {.height = 25},                // Number: values and labels in drawings
    }};

    Font& operator[](FontIndex index) { return entries.at(static_cast<std::size_t>(index)); }
    const Font& operator[](FontIndex index) const { return entries.at(static_cast<std::size_t>(index)); }
    // Every height lies within the limits above.
    bool IsValid() const;

    bool operator==(const FontTable&) const = default;
};

// The point of a text that stands at its position. Top and bottom are those of the line, not of the ink.
enum class TextAlign {
    LeftTop = 0,
    RightTop = 2,
    CentreTop = 6,
    LeftBottom = 8,
    RightBottom = 10,
    CentreBottom = 14,
    LeftBaseline = 24,
    CentreBaseline = 30,
};

}  // namespace appframe
