#pragma once

#include <cstdint>
#include <vector>

#include "appframe/core/Archive.h"

namespace appframe {

// DoneWithFindings is shown for a calculation whose results came with findings; it is never stored.
enum class StepStatus : std::uint16_t { Open = 0, Done = 1, DoneWithFindings = 2, NotApplicable = 3 };

// What the input assistant shows for one position, in the form in which it is stored with the document.
class ZAssistDataForPosition {
public:
    // Steps count from 0. One that was never set is open.
    StepStatus GetStatus(std::size_t step) const;
    void SetStatus(std::size_t step, StepStatus status);

    void Serialize(ArchiveWriter& archive) const;
    void Serialize(ArchiveReader& archive);

private:
    std::vector<StepStatus> steps_;
};

}  // namespace appframe
