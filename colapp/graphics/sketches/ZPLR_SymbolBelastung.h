#pragma once

#include <string>
#include <utility>
#include <vector>

#include "appframe/loads/ZLoadGroup.h"
#include "colapp/graphics/RebuiltSymbol.h"

namespace colapp {

// The loads of one load case, a row each, above the column, which lies with its head at the left. It is drawn at the
// scale of its area.
class ZPLR_SymbolBelastung final : public RebuiltSymbol {
public:
    // lengths: of the segments from the head down [m].
    ZPLR_SymbolBelastung(appframe::ZDPOINT origin, int identifier, std::string firstTitle, std::string secondTitle,
                         const appframe::ZLoadGroup& group, std::vector<double> lengths)
        : RebuiltSymbol(origin, identifier),
          firstTitle_(std::move(firstTitle)),
          secondTitle_(std::move(secondTitle)),
          group_(group),
          lengths_(std::move(lengths)) {}

private:
    void BuildElements(appframe::ZGraphics& graphics) override;

    std::string firstTitle_;
    std::string secondTitle_;
    const appframe::ZLoadGroup& group_;
    std::vector<double> lengths_;
};

}  // namespace colapp
