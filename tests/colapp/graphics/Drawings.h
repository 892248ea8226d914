// Reads positions out of what a symbol or element has drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "appframe/page/Elements.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"

namespace colapp::test {

// Of drawing units and of paper units alike; the model's lengths are floats.
constexpr double kTolerance = 1e-4;
// The drawing units of one millimetre at the scale 1 : 100, at which most tests draw.
constexpr double kMm = 0.1;

inline appframe::ZGraphics GraphicsAt(double scale) {
    appframe::ZGraphics graphics(testsupport::PlainMeasurer::Instance());
    graphics.SetScale(scale);
    return graphics;
}

inline void ExpectNear(appframe::ZDPOINT actual, appframe::ZDPOINT expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

inline void ExpectNear(const appframe::ZDRECT& actual, const appframe::ZDRECT& expected) {
    ExpectNear(appframe::ZDPOINT{actual.x1, actual.y1}, appframe::ZDPOINT{expected.x1, expected.y1});
    ExpectNear(appframe::ZDPOINT{actual.x2, actual.y2}, appframe::ZDPOINT{expected.x2, expected.y2});
}

inline bool Shows(const appframe::ZSymbol& symbol, const std::string& text) {
    return std::ranges::count(testsupport::TextsOf(symbol), text) > 0;
}

// Of the first such text [drawing units].
inline appframe::ZDPOINT PositionOf(const appframe::ZSymbol& symbol, const std::string& text) {
    for (const auto* element : testsupport::ElementsOf<appframe::ZGraphicsElementTextU>(symbol)) {
        if (element->GetText() == text) return element->GetPosition();
    }
    throw std::runtime_error("No text \"" + text + '"');
}

// Measures the symbol twice, and expects one set of elements and no text over another.
inline void ExpectCleanDrawing(appframe::ZSymbol& symbol, double scale = appframe::kDefaultScale) {
    const appframe::Picture picture = testsupport::Drawn(symbol, scale);
    EXPECT_FALSE(picture.IsEmpty());
    EXPECT_TRUE(testsupport::Drawn(symbol, scale) == picture);
    for (const auto& [one, other] : testsupport::OverlappingTexts(picture)) ADD_FAILURE() << one << " over " << other;
}

}  // namespace colapp::test
