#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "colapp/model/results/Finding.h"

namespace colapp {

// Called before every step of a run with a text for the user, which may have several lines. Returning false cancels
// the run. The document must not be changed meanwhile. May be empty.
using Progress = std::function<bool(const std::string& text)>;

enum class RunEnd { Succeeded, NothingSelected, InputRefused, Cancelled, Failed };

struct RunOutcome {
    RunEnd end = RunEnd::Succeeded;
    std::string message;  // why it failed
    // After a success: what the results do not prove, such as a check that they fail. The results are kept and printed
    // all the same, and the engineer reads these instead of "fehlerfrei".
    std::vector<Finding> findings;

    static RunOutcome Failure(std::string message) { return {RunEnd::Failed, std::move(message)}; }
};

// What a step of a run returns: nothing when the run goes on.
using RunStop = std::optional<RunOutcome>;

inline RunStop Report(const Progress& progress, const std::string& text) {
    if (progress && !progress(text)) return RunOutcome{RunEnd::Cancelled};
    return std::nullopt;
}

// One kernel run, as messages and results number it.
struct RunId {
    int combination = 0;  // from 1; 0 for none
    int variant = 0;      // from 1; 0 when the combination has a single variant
};

}  // namespace colapp
