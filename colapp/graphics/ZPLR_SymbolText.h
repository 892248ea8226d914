#pragma once

#include <string>

#include "appframe/page/ZSymbol.h"

namespace colapp {

// One line in the caption font, at the origin of a drawing at 1 : scale.
class ZPLR_SymbolText final : public appframe::ZSymbol {
public:
    ZPLR_SymbolText(appframe::ZDPOINT origin, int identifier, double scale, std::string text,
                    appframe::TextAlign align = appframe::TextAlign::LeftTop);
};

}  // namespace colapp
