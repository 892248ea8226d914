/*
 * Turns the error codes of the kernel and the status records of the section design into the text
 * that the user reads. Kernel errors go through a switch, design statuses through a table searched
 * from the top; a code that neither of them lists still gives a message with its raw numbers. Two
 * helpers frame the loaded texts: one appends the run, the other puts a cause behind the general
 * text of a failed calculation.
 */
#include "colapp/calculation/FailureMessages.h"

#include <optional>

#include "appframe/core/Format.h"
#include "biaxdesign/biaxdesign.h"
#include "resources/colinput/Calculation.h"
#include "slenderlib/slenderlib.h"

using namespace appframe;

namespace colapp {
namespace {

// One row of the table. Module code and error number must both match the status; the flag narrows
// the match only where it is set.
struct StatusText {
    int moduleCode = 0;
    int errorNumber = 0;
    TextId text{};
    std::optional<int> flag = {};  // none: any
};

// The first matching row wins, so a row without a flag would hide later rows of the same module
// and error number. Where the flag decides the text, as for kBadInput, every row of the pair names
// its flag. Module 30, error 2 is listed for the flags 1 and 2 only; with another flag it gets the
// general message of DesignStatusMessage.
constexpr StatusText kStatusTexts[] = {
    {biaxdesign::kModuleCode, biaxdesign::kBadInput, text::DesignBadOutline, biaxdesign::kBadOutline},
    {biaxdesign::kModuleCode, biaxdesign::kBadInput, text::DesignBadBars, biaxdesign::kBadBars},
    {biaxdesign::kModuleCode, biaxdesign::kBadInput, text::DesignBadMaterial, biaxdesign::kBadMaterialOrMode},
    {biaxdesign::kModuleCode, biaxdesign::kBadInput, text::DesignBadForces, biaxdesign::kBadForces},
    {biaxdesign::kModuleCode, biaxdesign::kOverloaded, text::DesignOverloaded, 0},
    {biaxdesign::kModuleCode, biaxdesign::kNoConvergence, text::DesignNoConvergence},
    {slenderlib::kModuleCode, slenderlib::kAxialResistanceExceeded, text::DesignAxialResistanceExceeded, 1},
    // The design interface reserves these; biaxdesign raises none of them.
    {3, 1, text::DesignModule3Error1},
    {3, 3, text::DesignModule3Error3},
    {3, 4, text::DesignModule3Error4},
    {3, 10, text::DesignModule3Error10},
    {6, 1, text::DesignModule6Error1},
    {6, 2, text::DesignModule6Error2},
    {6, 3, text::DesignModule6Error3},
    {6, 13, text::DesignModule6Error13},
    {6, 16, text::DesignModule6Error16},
    {6, 17, text::DesignModule6Error17},
    {6, 18, text::DesignModule6Error18},
    {6, 19, text::DesignModule6Error19},
    {7, -1, text::DesignModule7Error1},
    {30, 2, text::DesignModule30Error2, 1},
    {30, 2, text::DesignModule30Error2, 2},
    {30, 9, text::DesignModule30Error9},
    {30, 10, text::DesignModule30Error10},
    {30, 11, text::DesignModule30Error11},
    {30, 13, text::DesignModule30Error13},
    {30, 14, text::DesignModule30Error14},
    {30, 15, text::DesignModule30Error15},
    {30, 16, text::DesignModule30Error16},
    {30, 17, text::DesignModule30Error17},
    {30, 18, text::DesignModule30Error18},
    {30, 19, text::DesignModule30Error19},
    {30, 20, text::DesignModule30Error20},
    {30, 21, text::DesignModule30Error21},
    {30, 22, text::DesignModule30Error22},
    {30, 23, text::DesignModule30Error23},
    {30, 24, text::DesignModule30Error24},
    {30, 25, text::DesignModule30Error25},
    {30, 26, text::DesignModule30Error26},
};

// Combination 0 means that no run is known, and the message then ends with a full stop. With a run
// it ends with the run's name and no full stop, so a caller that appends a sentence has to add
// one, as GeneralRun::Solve does.
std::string WithLocation(const std::string& message, RunId run) {
    if (run.combination == 0) return message + ".";
    return message + ",     " + RunName(run);
}

// For texts that give only a cause and are no full message by themselves. The run is not named.
std::string FailedBecause(const std::string& cause) { return LoadText(text::CalculationFailed) + " " + cause; }

}  // namespace

// Combination 0 would be printed as a number like any other, so WithLocation and NotFiniteFailure
// test for it before they call this.
std::string RunName(RunId run) {
    std::string name = Format("%s %d", LoadText(text::RunCombination), run.combination);
    if (run.variant != 0) name += Format(", %s %d", LoadText(text::FailedVariant), run.variant);
    return name;
}

// The code decides which of three forms the message takes: a text used as it is, a text with the
// run behind it, or a cause behind the general text. A new enumerator without a case of its own
// falls to the default and shows only its number.
std::string KernelErrorMessage(colsolver::KernelError error, RunId run) {
    using enum colsolver::KernelError;
    switch (error) {
        case UnstableX: return LoadText(text::KernelUnstableX);
        case UnstableY: return LoadText(text::KernelUnstableY);
        case UnstableAtStartX: return LoadText(text::KernelUnstableAtStartX);
        case UnstableAtStartY: return LoadText(text::KernelUnstableAtStartY);
        case NoConvergence: return LoadText(text::KernelNoConvergence);
        // From here to CatalogUnreadable the message names the run.
        case NoConvergenceBestReturned: return WithLocation(LoadText(text::KernelOscillates), run);
        case RaiseExhausted: return WithLocation(LoadText(text::KernelRaiseExhausted), run);
        case MaximumReinforcementExceeded: return WithLocation(LoadText(text::KernelMaximumExceeded), run);
        case CatalogUnreadable: return WithLocation(LoadText(text::KernelPolygonUnusable), run);
        // From here on the loaded texts are causes, so they need the general text in front.
        case SingularSegment: return FailedBecause(LoadText(text::CauseSingularSegment));
        case TooManyBars: return FailedBecause(LoadText(text::CauseTooManyBars));
        case NotFinite: return FailedBecause(LoadText(text::CauseNotFinite));
        case CreepOutOfRange: return FailedBecause(LoadText(text::CauseCreepOutOfRange));
        case InvalidCounts: return FailedBecause(LoadText(text::CauseInvalidCounts));
        case InvalidSegment: return FailedBecause(LoadText(text::CauseInvalidSegment));
        case InvalidSection: return FailedBecause(LoadText(text::CauseInvalidSection));
        case InvalidMaterial: return FailedBecause(LoadText(text::CauseInvalidMaterial));
        case InvalidLoadPosition: return FailedBecause(LoadText(text::CauseInvalidLoadPosition));
        case SectionOutOfRange: return FailedBecause(LoadText(text::CauseSectionOutOfRange));
        case MaterialOutOfRange: return FailedBecause(LoadText(text::CauseMaterialOutOfRange));
        // RunKernel casts the block's integer to the enumeration, so a value without an enumerator
        // can arrive here; its number is all that can be reported.
        default: return FailedBecause(Format(text::CauseKernelCode, static_cast<int>(error)));
    }
}

// The limit in the text comes from the kernel's own constant, so the two cannot drift apart.
std::string TooManyLoadsMessage(RunId run) {
    return WithLocation(Format(text::TooManyLoadRecords, colsolver::kMaxLoads), run);
}

std::string DesignStatusMessage(const DesignStatusRecord& status) {
    for (const StatusText& entry : kStatusTexts) {
        // A row without a flag compares the status's flag with itself and so accepts it: {30, 9}
        // matches flag 5 because value_or yields 5. A row with flag 1 compares 1 with 5 and is
        // passed over.
        if (entry.moduleCode == status.moduleCode && entry.errorNumber == status.errorNumber &&
            entry.flag.value_or(status.flag) == status.flag) {
            return LoadText(entry.text);
        }
    }
    // No row matched; the three numbers are the only trace of the cause, so they all go into the
    // text.
    return FailedBecause(Format(text::CauseDesignStatus, status.moduleCode, status.errorNumber, status.flag));
}

}  // namespace colapp
