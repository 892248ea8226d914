#pragma once

#include <array>
#include <memory>
#include <string>

#include "colapp/model/DocumentHost.h"
#include "colapp/model/loads/ZPLR_Combination.h"
#include "colapp/model/loads/ZPLR_Last.h"
#include "colapp/model/options/ZPLR_BerechnungsOption.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "colapp/model/sections/SCrossSections.h"
#include "colapp/model/system/ZPLR_Auflagers.h"
#include "colapp/model/system/ZPLR_Geometrie.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"

namespace colapp {

// The steps of the input assistant before the calculation. The model-column method has no Supports step.
enum class InputStep { Materials, Options, System, Supports, Loads, Combinations };
inline constexpr int kInputStepCount = 6;

// Everything that a ZPLRDoc holds, as one value, so that a file is taken over whole or not at all.
struct ColumnModel {
    std::unique_ptr<ZPLR_BerechnungsOption> options;
    std::unique_ptr<ZPLR_Geometrie> geometry;  // general method only
    std::unique_ptr<ZPLR_Auflagers> supports;  // general method only
    std::unique_ptr<SCrossSections> sections;
    std::unique_ptr<ZPLR_ModelGeometrie> modelGeometry;  // model-column method only
    std::unique_ptr<appframe::ZLoadManager> loadManager;
    std::unique_ptr<ZPLR_Combination> combination;
    std::unique_ptr<appframe::Storable> results;  // of the method's class

    bool resultStale = true;
    bool resultValid = false;
    std::string calcMessage;
    std::array<bool, kInputStepCount> stepDone{};
    bool calculated = false;
    CalculationMethod method = CalculationMethod::General;

    bool HasCurrentResults() const { return resultValid && !resultStale; }

    // The method's objects with their defaults; no material is chosen.
    static ColumnModel Empty(CalculationMethod method);

    void Write(appframe::ArchiveWriter& archive) const;
    // Both give a model that keeps its method's invariants, or throw appframe::DamagedFile.
    static ColumnModel Read(appframe::ArchiveReader& archive);
    static ColumnModel ReadOldFormat(appframe::ArchiveReader& archive, int major);
};

}  // namespace colapp
