#pragma once

#include "warm/forms/FormSymbol.h"
#include "warm/report/Records.h"

// The blocks of the certificate for low interior temperatures.

namespace warm {

// Page 1: envelope, volume and transmission heat demand.
class CVodeJahresbedarf : public CVodeFormSymbol {
public:
    CVodeJahresbedarf(double y, const CVodeNiedrigSeite1& record);
};

// Page 1: the allowed against the calculated transmission heat demand.
class CVodeTransmission : public CVodeFormSymbol {
public:
    CVodeTransmission(double y, const CVodeNiedrigSeite1& record);
};

// Page 2: areas, heat-transfer coefficients and temperature factors.
class CVodeKWertTabelle : public CVodeFormSymbol {
public:
    CVodeKWertTabelle(double y, const CVodeNiedrigSeite2& record);
};

}  // namespace warm
