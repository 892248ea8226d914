/*
 * Lets the page tests ask a finished layout where a text stands and whether its pages are well
 * set, and builds symbols with a single element. Prints, MarkOf and PageOf compare the whole text
 * of a mark, so part of a longer line is not found. MarkOf and PageOf throw when the text is
 * missing, which ends the test instead of letting it go on with a wrong place.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "appframe/page/Elements.h"
#include "tests/support/page/ReadBack.h"
#include "tests/support/page/SampleDocument.h"

namespace testsupport {

// Allows for floating-point error only, not for a visible shift.
constexpr double kRounding = 1e-6;

inline bool Prints(const appframe::Page& page, std::string_view text) {
    return std::ranges::count(page.picture.texts, text, &appframe::TextMark::text) > 0;
}

// The first line with this text.
inline const appframe::TextMark& MarkOf(const appframe::Page& page, std::string_view text) {
    const auto found = std::ranges::find(page.picture.texts, text, &appframe::TextMark::text);
    if (found == page.picture.texts.end()) throw std::runtime_error("Not on the page: " + std::string(text));
    // Refers into the page, so the layout has to outlive the result.
    return *found;
}

// The first page with this text, counted from 0. For a text that is repeated on later pages, such
// as a table head, it says nothing about those.
inline int PageOf(const appframe::DocumentLayout& layout, std::string_view text) {
    const auto found = std::ranges::find_if(layout.pages, [&](const auto& page) { return Prints(page, text); });
    if (found == layout.pages.end()) throw std::runtime_error("On no page: " + std::string(text));
    return static_cast<int>(found - layout.pages.begin());
}

// Everything lies within the margins and no text over another.
inline void ExpectWellSet(const appframe::DocumentLayout& layout, const appframe::PageSettings& settings = {}) {
    const appframe::ZDRECT frame = settings.Rect();
    // In tenths of a millimetre, so a line may reach a thousandth of a millimetre past the margin.
    constexpr double kLineOverhang = 0.01;
    for (const appframe::Page& page : layout.pages) {
        const appframe::ZDRECT bounds = page.picture.Bounds();
        EXPECT_GE(bounds.x1, frame.x1 - kLineOverhang);
        EXPECT_GE(bounds.y1, frame.y1 - kLineOverhang);
        EXPECT_LE(bounds.x2, frame.x2 + kLineOverhang);
        EXPECT_LE(bounds.y2, frame.y2 + kLineOverhang);
        EXPECT_THAT(OverlappingTexts(page.picture), testing::IsEmpty());
    }
}

// A symbol of one line from (0, 0) to the corner [drawing units].
inline std::unique_ptr<appframe::ZSymbol> Diagonal(double width, double height) {
    auto symbol = std::make_unique<appframe::ZSymbol>();
    symbol->Append<appframe::ZGraphicsElementLine>(0, 0, width, height);
    return symbol;
}

inline std::unique_ptr<appframe::ZSymbol> Caption(std::string text) {
    auto symbol = std::make_unique<appframe::ZSymbol>();
    symbol->Append<appframe::ZGraphicsElementTextU>(0, 0, std::move(text), appframe::Font{});
    return symbol;
}

}  // namespace testsupport
