// The bases of colapp's drawings. Units and directions: appframe/page/Geometry.h.
//
// A symbol only points at the model objects it shows and reads them again at every measurement, so a section has to be
// composed anew before the next layout whenever such an object is replaced.
#pragma once

#include "appframe/page/ZSymbol.h"

namespace colapp {

// Builds its elements anew at every measurement, since supports, arrows and texts keep their size on paper at every
// scale and in every font.
class RebuiltSymbol : public appframe::ZSymbol {
public:
    void MinMax(appframe::ZGraphics& graphics) override;

protected:
    using ZSymbol::ZSymbol;

private:
    // Appends to the empty list, for the scale of the context.
    virtual void BuildElements(appframe::ZGraphics& graphics) = 0;
};

// Is built at its own scale, from its default offset on. One that was given a scale that is not valid draws nothing.
class ScaledSymbol : public RebuiltSymbol {
public:
    void MinMax(appframe::ZGraphics& graphics) final;

protected:
    // margin: the default offset in x and y [mm of paper].
    ScaledSymbol(double scale, double margin, appframe::ZDPOINT origin, int identifier);

private:
    bool hasScale_;
};

}  // namespace colapp
