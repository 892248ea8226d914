// What a finished run found that its results do not prove (see Finding.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "appframe/core/Texts.h"
#include "colapp/calculation/FloatResults.h"
#include "colapp/calculation/RunOutcome.h"
#include "colapp/model/results/Finding.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"
#include "slenderlib/ExchangeRecords.h"

struct ColumnKernelBlock;

namespace colapp {

// The checks that the printout of a model column marks as failed: a slenderness of the maximum or more ("c)") in a
// plane in which the column can deflect, whether or not a case needed the buckling check, and a printed design whose
// steel exceeds the maximum (marked "d2)", or only "d1)" where the user's own ratios put the maximum below the minimum
// of EC2 5.4.1.2.1); and the notes that ask the engineer to check a creep eccentricity that could not be determined
// ("hx)", "hy)", "k)", at a position or below the design). Each position is judged by the design that the printout
// shows there (ZPLR_ModelErgebnisse::ShowsBucklingCheck).
std::vector<Finding> ModelColumnFindings(const ZPLR_ModelErgebnisse& results, const ZPLR_ModelGeometrie& column);

// The iteration of the buckling check ended after `passes` passes, the last of which changed the governing steel by
// `lastChange` [%].
Finding NotSettledFinding(int passes, double lastChange);

// The points of a general-method run without an error code that the kernel still marks as designed beyond the
// maximum, as not designable, or as held below the steel they need.
std::vector<Finding> KernelPointFindings(const ColumnKernelBlock& block, RunId run);

// The same from results stored with their point codes, for a file saved before its findings were: the first point
// whose governing run the kernel marked so. A point flagged in a run that did not govern its steel is not seen.
std::vector<Finding> StoredPointFindings(const ZPLR_Ergebnisse& results);

// Whether a general-method run leaves out every imperfection: the column is compressed in the first order, the options
// give no imperfection ordinate, and the loads of the block hold no inclination or bow.
bool LacksImperfection(const ColumnKernelBlock& block);

// The runs of the general method that LacksImperfection found.
Finding MissingImperfectionFinding(const std::vector<RunId>& runs);

// Where the kernel's error of a general-method run lies, as a sentence to follow its message; empty where the kernel
// marks no point for it.
std::string KernelFailurePoint(const ColumnKernelBlock& block);

}  // namespace colapp
