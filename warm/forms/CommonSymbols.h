/*
 * Declares form blocks that differ from CVodeFormSymbol only in how they are built: none overrides
 * a method or adds a field, so measuring stays with the base class. Each constructor takes y and,
 * where a block needs more, the fields of a record or a scoped enum that selects one variant,
 * which the compiler keeps apart from the Type of the other blocks.
 */
#pragma once

#include "warm/forms/FormSymbol.h"
#include "warm/report/Records.h"

// The blocks that several pages of the certificates share.

namespace warm {

class CVodeTitel : public CVodeFormSymbol {
public:
    explicit CVodeTitel(double y);
};

class CVodeUntertitel : public CVodeFormSymbol {
public:
    enum class Type { NormalTemperatures, SimplifiedProof, LowTemperatures };
    CVodeUntertitel(double y, Type type);
};

class CVodeGebaeude : public CVodeFormSymbol {
public:
    CVodeGebaeude(double y, const BuildingFields& building);
};

class CVodeUeberschrift : public CVodeFormSymbol {
public:
    enum class Type { HeatingDemand, FurtherFeatures, Coefficients, TransmissionDemand, OptionalHeatingDemand };
    CVodeUeberschrift(double y, Type type);
};

// The notes on the basis of a certificate.
class CVodeHinweise : public CVodeFormSymbol {
public:
    enum class Type { HeatingDemand, TransmissionDemand };
    CVodeHinweise(double y, Type type);
};

class CVodeUnterschrift : public CVodeFormSymbol {
public:
    enum class Heading { Long, Short };
    CVodeUnterschrift(double y, const SignatureFields& lines, Heading heading);
};

}  // namespace warm
