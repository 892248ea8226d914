/*
 * Keeps one status per input step in a vector that grows only when a step beyond its end is set;
 * steps past the end count as open.
 */
#include "appframe/core/ZAssistDataForPosition.h"

namespace appframe {

StepStatus ZAssistDataForPosition::GetStatus(std::size_t step) const {
    return step < steps_.size() ? steps_[step] : StepStatus::Open;
}

void ZAssistDataForPosition::SetStatus(std::size_t step, StepStatus status) {
    // Setting step 4 in an empty list makes five entries, of which 0 to 3 are open.
    if (step >= steps_.size()) steps_.resize(step + 1, StepStatus::Open);
    steps_[step] = status;
}

void ZAssistDataForPosition::Serialize(ArchiveWriter& archive) const {
    archive.WriteCount(steps_.size());
    for (const StepStatus status : steps_) archive.WriteUInt16(static_cast<std::uint16_t>(status));
}

void ZAssistDataForPosition::Serialize(ArchiveReader& archive) {
    std::vector<StepStatus> steps(archive.ReadCount(sizeof(StepStatus)));
    for (StepStatus& status : steps) {
        status = StepStatus{archive.ReadUInt16()};
        // DoneWithFindings is not among the accepted values. steps_ is replaced only after every
        // status has passed.
        archive.Require(status == StepStatus::Open || status == StepStatus::Done || status == StepStatus::NotApplicable,
                        "Der Stand eines Eingabeschritts ist ungültig.");
    }
    steps_ = std::move(steps);
}

}  // namespace appframe
