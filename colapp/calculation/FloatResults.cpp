/*
 * Checks the forces and eccentricities of the model column for values that are not finite, and
 * words the failure when such a value is found.
 */
#include "colapp/calculation/FloatResults.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "appframe/core/Format.h"
#include "colapp/calculation/FailureMessages.h"
#include "resources/colinput/Calculation.h"

using namespace appframe;

namespace colapp {
namespace {

// False as soon as one value is a NaN or an infinity of either sign.
bool AllFinite(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

}  // namespace

// An empty span counts as finite.
bool AreFinite(std::span<const ModelPointForces> forces) {
    return std::ranges::all_of(forces, [](const ModelPointForces& f) { return AllFinite({f.N, f.My, f.Mx}); });
}

// Both bending directions must pass, with all four eccentricities of each.
bool AreFinite(std::span<const ModelEccentricities> eccentricities) {
    const auto finite = [](const DirectionEccentricities& e) { return AllFinite({e.e0, e.ea, e.e2, e.ec}); };
    return std::ranges::all_of(
        eccentricities, [&](const ModelEccentricities& e) { return finite(e.direction1) && finite(e.direction2); });
}

// The run goes in brackets behind the text. With the default RunId, whose combination is 0, the
// placeholder is filled with nothing.
RunOutcome NotFiniteFailure(TextId what, RunId run) {
    const std::string where = run.combination == 0 ? "" : " (" + RunName(run) + ")";
    return RunOutcome::Failure(Format(text::NotFinite, LoadText(what), where));
}

}  // namespace colapp
