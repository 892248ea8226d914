#pragma once

#include "colapp/graphics/RebuiltSymbol.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"

namespace colapp {

// The model column in the XZ and the YZ plane, with its end conditions or the members that restrain it. The caption of
// a plane in which the column cannot deflect ends in " *)", which the section explains.
class ZPLR_SymbolModelLagerung final : public RebuiltSymbol {
public:
    ZPLR_SymbolModelLagerung(appframe::ZDPOINT origin, int identifier, const ZPLR_ModelGeometrie& column)
        : RebuiltSymbol(origin, identifier), column_(column) {}

private:
    void BuildElements(appframe::ZGraphics& graphics) override;

    const ZPLR_ModelGeometrie& column_;
};

}  // namespace colapp
