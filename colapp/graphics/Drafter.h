#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "appframe/page/Elements.h"
#include "appframe/page/ZSymbol.h"

namespace colapp {

inline constexpr appframe::Pen kHairline{};
inline constexpr appframe::Pen kFinePen{.width = 2};

struct TextStyle {
    appframe::FontIndex font = appframe::FontIndex::Number;
    appframe::TextAlign align = appframe::TextAlign::LeftTop;
    appframe::ColorIndex color = appframe::ColorIndex::Black;
    double angle = 0;  // about the text's position
};

inline constexpr TextStyle kCaption{.font = appframe::FontIndex::Caption};
inline constexpr TextStyle kCentredNumber{.align = appframe::TextAlign::CentreTop};

// Appends elements to a symbol, for the scale of a graphics context. Everything it takes and returns is in drawing
// units.
class Drafter {
public:
    Drafter(appframe::ZSymbol& symbol, appframe::ZGraphics& graphics) : symbol_(symbol), graphics_(graphics) {}

    double Scale() const { return graphics_.GetScale(); }
    // So many millimetres of paper.
    double Mm(double count) const { return count * graphics_.Millimetre(); }

    template <class Element, class... Arguments>
    Element& Add(Arguments&&... arguments) {
        return symbol_.Append<Element>(std::forward<Arguments>(arguments)...);
    }
    appframe::ZDRECT ExtentOf(appframe::ZGraphicsElement& element) const;

    // The extent that the text would have at (0, 0).
    appframe::ZDRECT Measure(std::string text, const TextStyle& style = {}) const;
    // Returns the text's extent.
    appframe::ZDRECT Text(appframe::ZDPOINT position, std::string text, const TextStyle& style = {});

    void Line(appframe::ZDPOINT from, appframe::ZDPOINT to, const appframe::Pen& pen = kHairline,
              appframe::ColorIndex color = appframe::ColorIndex::Black);
    // A line from each corner to the next, and from the last to the first.
    void Polygon(const std::vector<appframe::ZDPOINT>& corners, const appframe::Pen& pen = kHairline,
                 appframe::ColorIndex color = appframe::ColorIndex::Black);
    void Circle(appframe::ZDPOINT centre, double radius);

    // A dimension chain that rises from `foot` and shows the lengths, which are given from the top down. Returns its
    // extent.
    appframe::ZDRECT UprightChain(appframe::ZDPOINT foot, std::span<const double> lengths);

private:
    appframe::ZGraphicsElementTextU MakeText(appframe::ZDPOINT position, std::string text,
                                             const TextStyle& style) const;

    appframe::ZSymbol& symbol_;
    appframe::ZGraphics& graphics_;
};

// Where the nodes lie when segments of these lengths follow one another from `start` on: one more than there are
// lengths.
std::vector<double> NodePositions(double start, std::span<const double> lengths);

}  // namespace colapp
