// A cross-section to scale, with its name, axes, bars, dimensions [cm] and reinforcement limits. It is seen from the
// head of the column: x runs to the right and y down the page, as in the preview of the polygon editor.
#pragma once

#include <memory>

#include "colapp/graphics/RebuiltSymbol.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRPolygon.h"

namespace colapp {

template <class Section>
class SectionSymbol final : public ScaledSymbol {
public:
    SectionSymbol(const Section& section, double scale, appframe::ZDPOINT origin = {}, int identifier = 1)
        : ScaledSymbol(scale, kMargin, origin, identifier), section_(section) {}

private:
    static constexpr double kMargin = 10;

    void BuildElements(appframe::ZGraphics& graphics) override;

    const Section& section_;
};

extern template class SectionSymbol<ZPLRRechteck>;
extern template class SectionSymbol<ZPLRKreis>;
extern template class SectionSymbol<ZPLRKreisring>;
extern template class SectionSymbol<ZPLRPolygon>;

using ZPLR_SymbolRechteck = SectionSymbol<ZPLRRechteck>;
using ZPLR_SymbolKreis = SectionSymbol<ZPLRKreis>;
using ZPLR_SymbolKreisring = SectionSymbol<ZPLRKreisring>;
using ZPLR_SymbolPolygon = SectionSymbol<ZPLRPolygon>;

// The symbol of the section's kind; null for a section that is given by its values.
std::unique_ptr<appframe::ZSymbol> CreateSymbol(const ZPLRQuerschnitt& section, double scale,
                                                appframe::ZDPOINT origin = {}, int identifier = 1);

}  // namespace colapp
