#pragma once

#include "warm/forms/FormSymbol.h"
#include "warm/report/Records.h"

// The proof sheets and the notes below them.

namespace warm {

// "Wärmeschutz-Nachweis nach WSchV'95". A failed proof crosses out "Nachweis erbracht".
class CVodeNachweisBlatt : public CVodeFormSymbol {
public:
    CVodeNachweisBlatt(double y, const CVodeNachweisNormal& record);
    CVodeNachweisBlatt(double y, const CVodeNachweisNiedrig& record);

private:
    enum class Variant { NormalTemperatures, LowTemperatures };

    // Head, building volume and transmission table, with the slots of the first 103 values.
    static Figure UpperPart(Variant variant);
};

// The note on ventilation systems below the proof for normal interior temperatures.
class CVodeLueftung : public CVodeFormSymbol {
public:
    explicit CVodeLueftung(double y);
};

// The note on the ground reduction factor below the proof for low interior temperatures.
class CVodeNachweisBlattNiedrig : public CVodeFormSymbol {
public:
    explicit CVodeNachweisBlattNiedrig(double y);
};

}  // namespace warm
