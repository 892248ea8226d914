#pragma once

#include "colapp/graphics/RebuiltSymbol.h"
#include "colapp/model/system/ZPLR_Geometrie.h"

namespace colapp {

// The elevation of a general-method column: node numbers, dimension chains, both planes with the offsets of the axis
// [cm], and the names of the sections. A segment whose section is not found is shown as one without a section.
// x and y run to the right in their planes.
class ZPLR_SymbolGeometrie final : public ScaledSymbol {
public:
    ZPLR_SymbolGeometrie(const ZPLR_Geometrie& geometry, const SCrossSections& sections, double scale,
                         appframe::ZDPOINT origin = {}, int identifier = 1);

private:
    void BuildElements(appframe::ZGraphics& graphics) override;

    const ZPLR_Geometrie& geometry_;
    const SCrossSections& sections_;
};

}  // namespace colapp
