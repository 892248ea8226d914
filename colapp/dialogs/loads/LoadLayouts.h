// What the load dialog shows for each kind of load.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "appframe/core/Texts.h"
#include "colapp/dialogs/loads/LoadConditions.h"
#include "colapp/model/loads/ZPLR_Last.h"

namespace colapp {

// The dialog has four value fields, A to D, which all kinds share.
inline constexpr std::size_t kValueFieldCount = 4;
using ValueFieldFlags = std::array<bool, kValueFieldCount>;

// A value of a load, and the field that takes it.
struct LoadValue {
    std::size_t field = 0;
    std::size_t stored = 0;        // its place in ZPLR_Last::Values
    const char* symbol = nullptr;  // as it is printed
    appframe::TextId label = {};
    appframe::TextId unit = {};
    // The plane that it bends. A moment or rotation about x bends the YZ plane, one about y the XZ plane.
    std::optional<BendingPlane> plane = {};
    // An imposed deformation: the condition that has to be rigid, and the message when only that one is.
    std::optional<Auflager::Condition> support = {};
    appframe::TextId missingAlone = {};
};

enum class NodeChoice { Range, Single, Support, None };

struct LoadLayout {
    LoadKind kind;
    appframe::TextId name;
    NodeChoice nodes;
    float creepFactor;  // proposed in the general method
    appframe::TextId signConvention;
    appframe::TextId missingValue;  // the message when every value is 0
    std::vector<LoadValue> values;
};

// In the order of the kinds.
std::span<const LoadLayout> LoadLayouts();
const LoadLayout& LayoutOf(LoadKind kind);

bool IsOffered(LoadKind kind, const LoadConditions& conditions, bool permanentAction);
// Whether the value can be entered; the node matters to imposed deformations only.
bool IsEnterable(LoadKind kind, const LoadValue& value, const LoadConditions& conditions, int node);

// The load's kind, values and nodes in one line.
std::string SummaryOf(const ZPLR_Last& load, const LoadConditions& conditions);

}  // namespace colapp
