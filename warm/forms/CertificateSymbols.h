#pragma once

#include "warm/forms/FormSymbol.h"
#include "warm/report/Records.h"

// The blocks of the certificate for normal interior temperatures.

namespace warm {

// Page 1: the allowed against the calculated heating demand.
class CVodeBedarfTabelle : public CVodeFormSymbol {
public:
    CVodeBedarfTabelle(double y, const CVodeBedarfsausweisSeite1& record);
};

// Page 1: the optional statement related to the living or usable area.
class CVodeFlaechenwert : public CVodeFormSymbol {
public:
    CVodeFlaechenwert(double y, const CVodeBedarfsausweisSeite1& record);
};

// Page 1: the losses and gains that make up the heating demand.
class CVodeEnergieBilanz : public CVodeFormSymbol {
public:
    CVodeEnergieBilanz(double y, const CVodeBedarfsausweisSeite1& record);
};

// Page 2: the 24 numbered components.
class CVodeBauteilListe : public CVodeFormSymbol {
public:
    CVodeBauteilListe(double y, const CVodeBedarfsausweisSeite2& record);
};

// Page 2: glass annex, ventilation and office use.
class CVodeMassnahmen : public CVodeFormSymbol {
public:
    CVodeMassnahmen(double y, const CVodeBedarfsausweisSeite2& record);
};

// Page 2: the footnotes of the two blocks above.
class CVodeFussnoten : public CVodeFormSymbol {
public:
    explicit CVodeFussnoten(double y);
};

}  // namespace warm
