// The diagrams of the results along the column, which lies with its head at the left. Positive values are drawn upward.
#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "colapp/graphics/RebuiltSymbol.h"
#include "colapp/graphics/diagrams/DiagramSegment.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"

namespace colapp {

// For a model column Wx and Wy show the eccentricities eo, and Wvx and Wvy the eccentricities e2. It has no Qx, Qy,
// Wkx, Wky and Bewehrung; their diagrams stay empty.
enum class ResultQuantity { N, Mx, My, Qx, Qy, Wx, Wy, Wvx, Wvy, Wkx, Wky, Bewehrung };

// The class of the results tells the method.
using DiagramResults = std::variant<const ZPLR_Ergebnisse*, const ZPLR_ModelErgebnisse*>;

class ResultSymbol : public ScaledSymbol {
public:
    // lengthScale: the s of 1 : s. valueScale: paper centimetres per unit of the result.
    ResultSymbol(ResultQuantity quantity, std::vector<DiagramSegment> segments, DiagramResults results,
                 double lengthScale, double valueScale, appframe::ZDPOINT origin = {}, int identifier = 1);

    ResultQuantity GetQuantity() const { return quantity_; }
    const std::vector<DiagramSegment>& GetSegments() const { return segments_; }
    double GetValueScale() const { return valueScale_; }

private:
    void BuildElements(appframe::ZGraphics& graphics) final;

    ResultQuantity quantity_;
    std::vector<DiagramSegment> segments_;
    DiagramResults results_;
    double valueScale_;
};

template <ResultQuantity kQuantity>
class ResultSymbolOf final : public ResultSymbol {
public:
    ResultSymbolOf(std::vector<DiagramSegment> segments, DiagramResults results, double lengthScale, double valueScale,
                   appframe::ZDPOINT origin = {}, int identifier = 1)
        : ResultSymbol(kQuantity, std::move(segments), results, lengthScale, valueScale, origin, identifier) {}
};

using ZPLR_SymbolGrosse_N = ResultSymbolOf<ResultQuantity::N>;
using ZPLR_SymbolGrosse_Mx = ResultSymbolOf<ResultQuantity::Mx>;
using ZPLR_SymbolGrosse_My = ResultSymbolOf<ResultQuantity::My>;
using ZPLR_SymbolGrosse_Qx = ResultSymbolOf<ResultQuantity::Qx>;
using ZPLR_SymbolGrosse_Qy = ResultSymbolOf<ResultQuantity::Qy>;
using ZPLR_SymbolGrosse_Wx = ResultSymbolOf<ResultQuantity::Wx>;
using ZPLR_SymbolGrosse_Wy = ResultSymbolOf<ResultQuantity::Wy>;
using ZPLR_SymbolGrosse_Wvx = ResultSymbolOf<ResultQuantity::Wvx>;
using ZPLR_SymbolGrosse_Wvy = ResultSymbolOf<ResultQuantity::Wvy>;
using ZPLR_SymbolGrosse_Wkx = ResultSymbolOf<ResultQuantity::Wkx>;
using ZPLR_SymbolGrosse_Wky = ResultSymbolOf<ResultQuantity::Wky>;
using ZPLR_SymbolGrosse_Bewehrung = ResultSymbolOf<ResultQuantity::Bewehrung>;

}  // namespace colapp
