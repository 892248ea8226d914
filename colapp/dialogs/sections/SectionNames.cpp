/*
 * Makes, checks and decorates the names of sections. The free-name functions try numbered names
 * against a list until one is unused, and ValidateSectionName checks what the user typed against
 * such a list. The lists belong to the caller: only RemoveNameFromList changes one, and a newly
 * made name is returned without being added.
 */
#include "colapp/dialogs/sections/SectionNames.h"

#include <algorithm>

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/Messages.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr std::size_t kMaxNameLength = 20;

// Counts up from firstNumber, so gaps are filled first: with "Kreis0" and "Kreis2" taken, the
// result is "Kreis1". The list is finite, so a free number turns up. The pattern must take the
// stem and then the number.
std::string FirstFreeName(std::string_view pattern, const std::string& stem, int firstNumber, const NameList& names) {
    for (int number = firstNumber;; ++number) {
        std::string name = Format(pattern, stem, number);
        if (!IsNameInList(name, names)) return name;
    }
}

}  // namespace

bool IsNameInList(std::string_view name, const NameList& names) {
    return std::ranges::find(names, name) != names.end();
}

// Erases one entry at most. If the name is listed twice, it still counts as taken afterwards.
void RemoveNameFromList(std::string_view name, NameList& names) {
    if (const auto found = std::ranges::find(names, name); found != names.end()) names.erase(found);
}

std::string KindText(SectionType type) {
    switch (type) {
        case SectionType::Rechteck: return LoadText(text::KindRectangle);
        case SectionType::Kreis: return LoadText(text::KindCircle);
        case SectionType::Kreisring: return LoadText(text::KindAnnulus);
        case SectionType::Polygon: return LoadText(text::KindPolygon);
        case SectionType::Allgemein: return LoadText(text::KindGeneralSection);
        case SectionType::None: break;
    }
    return {};
}

std::string FreeDefaultName(SectionType type, const NameList& names) {
    return FirstFreeName("%s%d", KindText(type), 0, names);
}

std::string FreeCopyName(const std::string& name, const NameList& names) {
    return FirstFreeName("%s (%d)", name, 1, names);
}

// The blanks bring every prefix to six characters, so that the names behind them start at the same
// position.
std::string AddTypePrefix(SectionType type, const std::string& name) {
    switch (type) {
        case SectionType::Rechteck: return "(R:)  " + name;
        case SectionType::Kreis: return "(K:)  " + name;
        case SectionType::Kreisring: return "(Kr:) " + name;
        case SectionType::Polygon: return "(P:)  " + name;
        case SectionType::Allgemein: return "(A:)  " + name;
        case SectionType::None: break;
    }
    return name;
}

std::string AddInUseMarker(bool inUse, const std::string& name) { return inUse ? name + " -*-" : name; }

// The checks run from empty to too long to taken, and the first that fails gives the message.
// Twenty characters pass, 21 do not. When an existing section is edited, its own name must not be
// in the list, or keeping it would be refused.
bool ValidateSectionName(TextField& field, const NameList& forbidden) {
    const std::string name = field.Value();
    if (name.empty()) return Refuse(field, text::SectionNameMissing);
    if (CharacterCount(name) > kMaxNameLength) return Refuse(field, text::SectionNameTooLong);
    if (IsNameInList(name, forbidden)) return Refuse(field, text::SectionNameTaken);
    return true;
}

}  // namespace colapp
