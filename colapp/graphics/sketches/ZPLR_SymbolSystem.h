#pragma once

#include "colapp/graphics/RebuiltSymbol.h"
#include "colapp/model/system/ZPLR_Auflagers.h"
#include "colapp/model/system/ZPLR_Geometrie.h"

namespace colapp {

// The static system of a general-method column in the XZ and the YZ plane, with its supports and dimension chains.
class ZPLR_SymbolSystem final : public RebuiltSymbol {
public:
    ZPLR_SymbolSystem(appframe::ZDPOINT origin, int identifier, const ZPLR_Geometrie& geometry,
                      const ZPLR_Auflagers& supports)
        : RebuiltSymbol(origin, identifier), geometry_(geometry), supports_(supports) {}

private:
    void BuildElements(appframe::ZGraphics& graphics) override;

    const ZPLR_Geometrie& geometry_;
    const ZPLR_Auflagers& supports_;
};

// How a node is held in one plane: its translation, then its rotation.
enum class LagerSymbolCode {
    FreeFree = 0,
    RigidFree = 1,
    FreeRigid = 2,
    RigidRigid = 3,
    SpringFree = 4,
    FreeSpring = 5,
    SpringSpring = 6,
    RigidSpring = 7,
    SpringRigid = 8,
};

// FreeFree when either kind is unknown.
LagerSymbolCode GetLagerSymbolCode(RestraintKind translation, RestraintKind rotation);

}  // namespace colapp
