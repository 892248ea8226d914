#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appframe/loads/ZLoadGroup.h"

namespace appframe {

// A load case, or an alternative of one: of a load case and its alternatives exactly one acts at a time.
// ZLoadManager creates, numbers and deletes the entries.
class ZLoadCaseEntry {
public:
    ZLoadCaseEntry(int number, std::string name, bool isAlternative);
    ZLoadCaseEntry(const ZLoadCaseEntry& other);
    ZLoadCaseEntry& operator=(const ZLoadCaseEntry&) = delete;
    ~ZLoadCaseEntry() = default;

    // From 1, and unique among the load cases and alternatives of the load manager.
    int GetNumber() const { return number_; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool IsAlternative() const { return isAlternative_; }
    // An alternative has none of its own.
    const std::vector<std::unique_ptr<ZLoadCaseEntry>>& GetAlternatives() const { return alternatives_; }

    ZLoadGroup& GetLoadGroup() { return group_; }
    const ZLoadGroup& GetLoadGroup() const { return group_; }

private:
    friend class ZLoadManager;

    int number_;
    std::string name_;
    bool isAlternative_;
    ZLoadGroup group_;
    std::vector<std::unique_ptr<ZLoadCaseEntry>> alternatives_;
};

}  // namespace appframe
