#pragma once

#include <span>
#include <string>
#include <vector>

#include "appframe/page/ZSymbol.h"
#include "warm/forms/Figure.h"

namespace warm {

// A block of a form: a figure with the values and marks of a record, of which it keeps copies. It builds its elements
// afresh whenever it is measured.
class CVodeFormSymbol : public appframe::ZSymbol {
public:
    // The part of the sheet that a block takes, from the left edge, in hundredths of a centimetre.
    struct Band {
        double top;
        double width;
        double height;
    };
    static constexpr double kTextWidth = 1720;
    static constexpr double kTableWidth = 1700;

    // Throws std::invalid_argument unless the figure has a place for every value and a check box for every mark.
    CVodeFormSymbol(const Band& band, Figure figure, std::span<const std::string> values = {},
                    std::vector<bool> marks = {});

    void MinMax(appframe::ZGraphics& graphics) override;

private:
    void AddLines();
    void AddTexts(const appframe::ZGraphics& graphics);
    void AddLabel(const appframe::ZGraphics& graphics, const Label& label);
    // Returns the run's width.
    double AddRun(const appframe::ZGraphics& graphics, const Text& text, const FormFont& font,
                  appframe::TextAlign align, bool spacedAsRun = false);
    void AddValue(const appframe::ZGraphics& graphics, const Slot& slot, const std::string& value);
    void AddBox(const Box& box);
    void AddLine(appframe::ZDPOINT from, appframe::ZDPOINT to, const appframe::Pen& pen);
    void AddText(appframe::ZDPOINT place, std::string_view text, const FormFont& font, appframe::TextAlign align);
    appframe::ZDPOINT OnSheet(appframe::ZDPOINT place) const;

    appframe::ZDRECT band_;
    Figure figure_;
    std::vector<std::string> values_;
    std::vector<bool> marks_;
};

}  // namespace warm
