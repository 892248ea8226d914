// What a finished run found that its results do not prove.
//
// A finding does not stop a run: the results are stored and printed as they are, and the findings become the lines
// of the calculation message, which the state of the calculation shows instead of "fehlerfrei".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "appframe/core/Texts.h"
#include "colapp/calculation/FloatResults.h"
#include "colapp/calculation/RunOutcome.h"
#include "colapp/model/results/ZPLR_Ergebnisse.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "colapp/model/system/ZPLR_ModelGeometrie.h"
#include "slenderlib/ExchangeRecords.h"

struct ColumnKernelBlock;

namespace colapp {

// The checks that the printout of a model column marks as failed: a slenderness of the maximum or more ("c)") in a
// plane that the buckling check examined, and a printed design whose steel exceeds the maximum (marked "d2)", or only
// "d1)" where the user's own ratios put the maximum below the minimum of EC2 5.4.1.2.1); and the notes that ask the
// engineer to check a creep eccentricity that could not be determined ("hx)", "hy)", "k)", at a position or below the
// design). Each position is judged by the design that the printout shows there.
std::vector<std::string> ModelColumnFindings(const ZPLR_ModelErgebnisse& results, const ZPLR_ModelGeometrie& column);

// The iteration of the buckling check ended after `passes` passes, the last of which changed the governing steel by
// `lastChange` [%].
std::string NotSettledFinding(int passes, double lastChange);

// The points of a general-method run without an error code that the kernel still marks as designed beyond the
// maximum, as not designable, or as held below the steel they need.
std::vector<std::string> KernelPointFindings(const ColumnKernelBlock& block, RunId run);

// The same from results stored with their point codes, for a file saved before its findings were: the first point
// whose governing run the kernel marked so. A point flagged in a run that did not govern its steel is not seen.
std::vector<std::string> StoredPointFindings(const ZPLR_Ergebnisse& results);

// The lines of a calculation message, which separates them by CR LF.
std::vector<std::string_view> MessageLines(std::string_view message);

// The heading of the findings of a finished run (lines separated by CR LF): text::NotMet where some check fails,
// text::ToBeChecked where the results only ask for a check (an iteration that did not settle, a printed query).
appframe::TextId FindingsHeading(std::string_view findings);

}  // namespace colapp
