// What a finished run found that its results do not prove, and the guard against results that are not numbers.
//
// A finding does not stop a run: the results are stored and printed as they are, and the findings become the lines
// of the calculation message, which the state of the calculation shows instead of "fehlerfrei".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "appframe/core/Texts.h"
#include "colapp/calculation/RunOutcome.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"
#include "slenderlib/ExchangeRecords.h"

struct ColumnKernelBlock;

namespace colapp {

// The checks that the printout of a model column marks as failed: a slenderness of the maximum or more ("c)") in a
// plane that the buckling check examined, and a printed design whose steel exceeds the maximum ("d2)"); and the notes
// that ask the engineer to check a creep eccentricity that could not be determined ("hx)", "hy)", "k)"). Each position
// is judged by the design that the printout shows there.
std::vector<std::string> ModelColumnFindings(const ZPLR_ModelErgebnisse& results, const ZPLR_ModelGeometrie& column);

// The iteration of the buckling check ended after `passes` passes, the last of which changed the governing steel by
// `lastChange` [%].
std::string NotSettledFinding(int passes, double lastChange);

// The points of a general-method run without an error code that the kernel still marks as designed beyond the
// maximum, as not designable, or as held below the steel they need.
std::vector<std::string> KernelPointFindings(const ColumnKernelBlock& block, RunId run);

// Whether the forces, deflections, strains and ratios of the points of the last kernel run are finite numbers.
bool HasFiniteResults(const ColumnKernelBlock& block);
bool AreFinite(std::span<const ModelPointForces> forces);
bool AreFinite(std::span<const ModelEccentricities> eccentricities);

// Whether every value that the results hold is a finite number.
bool IsFinite(const ZPLR_Ergebnisse& results);
bool IsFinite(const ZPLR_ModelErgebnisse& results);

// The failure of a run in which `what` (a text) is not a finite number; `run` names the kernel run, if there is one.
RunOutcome NotFiniteFailure(appframe::TextId what, RunId run = {});

}  // namespace colapp
