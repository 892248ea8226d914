#pragma once

#include "warm/forms/FormSymbol.h"
#include "warm/report/Records.h"

// The blocks of the certificate after the simplified proof, and of its page of optional data.

namespace warm {

class CVodeVereinfachtText : public CVodeFormSymbol {
public:
    explicit CVodeVereinfachtText(double y);
};

// The allowed against the existing heat-transfer coefficients.
class CVodeKWertUebersicht : public CVodeFormSymbol {
public:
    CVodeKWertUebersicht(double y, const SummaryFields& cells);
};

class CVodeFreigestelltText : public CVodeFormSymbol {
public:
    explicit CVodeFreigestelltText(double y);
};

// The heating demand that the building's A/V allows.
class CVodeHoechstwert : public CVodeFormSymbol {
public:
    CVodeHoechstwert(double y, const CVodeFreigestellt& record);
};

}  // namespace warm
