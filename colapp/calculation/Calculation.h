// The road from an entered column to its stored results, without any window.
//
// A program that asks the user goes: FindMissingStep, ZPLRDoc::CheckInput, the selection of the combinations unless
// they are generated, Calculate. After RunEnd::Succeeded it updates the printed sections, after RunEnd::Failed it shows
// the document's calculation message. One that asks nothing needs only Calculate.
#pragma once

#include <optional>
#include <vector>

#include "appframe/core/Texts.h"
#include "colapp/calculation/RunOutcome.h"
#include "colapp/model/ZPLRDoc.h"
#include "colapp/model/results/Finding.h"

namespace colapp {

// The message for the first step of the input that has not been done. Its caption is text::StepMissingCaption.
std::optional<appframe::TextId> FindMissingStep(const ZPLRDoc& document);

// Checks the input, generates the combinations with all of them selected unless they are generated, runs the
// document's method and stores the outcome:
//
//   Succeeded        the new results, valid and not stale; calculated and modified. The calculation message is empty
//                    when the design holds, else it has a line for each check that the results fail and for an
//                    iteration that did not settle (see DesignFindings.h)
//   NothingSelected  nothing changes
//   InputRefused     as ZPLRDoc::CheckInput leaves it, which has already shown its messages
//   Cancelled        the combinations are no longer generated
//   Failed           the same; the old results stay, neither valid nor stale; the calculation message says why
//
// The general method writes the polygon catalogue into the current directory when a polygon is in use.
RunEnd Calculate(ZPLRDoc& document, const Progress& progress = {});

// What the valid results of the document do not prove; empty when the design holds or the results are not valid. A
// file written before a calculation kept this in its message holds none, so the checks that fail are found again from
// the results: for a model column those that its printout marks, for the general method the points that the kernel
// marked as not designable. An iteration that did not settle cannot be told from the results.
std::vector<Finding> ResultFindings(const ZPLRDoc& document);

// Gives a file written before a calculation kept its findings the message that ResultFindings finds again, so that its
// printout and its assistant show them as after a calculation. Leaves the document unmodified.
void RestoreFindings(ZPLRDoc& document);

}  // namespace colapp
