#pragma once

#include <map>
#include <optional>

#include "appframe/loads/ZLoadManager.h"

namespace colapp {

// The k of "Ak", which a load case shares with its alternatives in the tables and in the pictures. The groups are
// counted from 1 in the order of the load manager, those of permanent actions after all others.
class AlternativeNumbers {
public:
    explicit AlternativeNumbers(const appframe::ZLoadManager& manager);

    // Nothing for a load case without alternatives.
    std::optional<int> Find(const appframe::ZLoadCaseEntry& entry) const;

private:
    std::map<const appframe::ZLoadCaseEntry*, int> numbers_;
};

}  // namespace colapp
