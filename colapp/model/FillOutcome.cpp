/*
 * Turns the outcome of filling the kernel's parameter block into the text for the user, with the
 * limit or catalogue name that it concerns put in where there is one.
 */
#include "colapp/model/FillOutcome.h"

#include "appframe/core/Format.h"
#include "colapp/model/options/ZPLR_BerechnungsOption.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Model.h"

namespace colapp {

using namespace appframe;

std::string RefusalMessage(FillOutcome outcome) {
    switch (outcome) {
        case FillOutcome::Filled: break;
        case FillOutcome::TooManySections: return Format(text::TooManySectionsInUse, colsolver::kMaxSections);
        case FillOutcome::TooManySegments: return Format(text::TooManySegmentsForKernel, colsolver::kMaxSegments);
        case FillOutcome::MissingSection: return LoadText(text::ColumnLacksSection);
        case FillOutcome::BadDivisionCount:
            return Format(text::ColumnDivisionsOutOfRange, ZPLR_BerechnungsOption::kMinDivisionCount,
                          ZPLR_BerechnungsOption::kMaxDivisionCount);
        case FillOutcome::CatalogNotWritten: return Format(text::CatalogNotWritten, colsolver::kPolygonCatalogName);
    }
    // Filled only leaves the switch and ends here, so an empty string means that there is nothing
    // to report.
    return {};
}

}  // namespace colapp
