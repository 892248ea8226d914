/*
 * Constructs load case entries and copies them in depth, with the same number but separate loads
 * and alternatives.
 */
#include "appframe/loads/ZLoadCaseEntry.h"

namespace appframe {

ZLoadCaseEntry::ZLoadCaseEntry(int number, std::string name, bool isAlternative)
    : number_(number), name_(std::move(name)), isAlternative_(isAlternative) {}

ZLoadCaseEntry::ZLoadCaseEntry(const ZLoadCaseEntry& other)
    : number_(other.number_), name_(other.name_), isAlternative_(other.isAlternative_), group_(other.group_) {
    for (const auto& alternative : other.alternatives_) {
        // Calls this constructor again for the alternative, whose own list is empty, which ends
        // the recursion.
        alternatives_.push_back(std::make_unique<ZLoadCaseEntry>(*alternative));
    }
}

}  // namespace appframe
