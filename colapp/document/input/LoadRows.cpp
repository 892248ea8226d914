/*
 * Writes one load into the rows of a load table and reports how many rows it took. LayoutOf
 * translates the kind of load into node columns, a threshold and groups of labelled values;
 * WriteTableRows then applies that description without knowing the kind. Adding a kind therefore
 * means describing its layout, with indices that fit the load's values.
 */
#include "colapp/document/input/LoadRows.h"

#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

namespace {

// Starts at 2, so the value stands in column 5 and the creep factor in 6; column 1 is not written
// here.
enum Column { kName = 2, kFromNode, kToNode, kValue, kCreepFactor };
constexpr int kSignificantDigits = 6;

// The largest magnitudes that are not printed.
constexpr float kAlwaysPrinted = -1;
constexpr float kNoImposedX = 5e-8f;
constexpr float kNoImposedY = 5e-7f;

struct Value {
    TextId label;
    int index;  // into ZPLR_Last::Values
};
// Values that are printed together or not at all, and share a creep factor.
using Group = std::vector<Value>;

struct Layout {
    int nodeColumns;
    float negligible;
    std::vector<Group> groups;
};

// A single value is printed even when it is 0, since any magnitude exceeds the threshold of -1.
Layout Single(int nodeColumns, TextId label) { return {nodeColumns, kAlwaysPrinted, {Group{{label, 0}}}}; }

// Two groups of one value each, so either component can be dropped without the other.
Layout Components(int nodeColumns, float negligible, Value first, Value second) {
    return {nodeColumns, negligible, {Group{first}, Group{second}}};
}

// Top and bottom form one group: a load that falls to 0 at one end still shows both ends.
Layout LineLoad(TextId top, TextId bottom) { return {2, kAlwaysPrinted, {Group{{top, 0}, {bottom, 1}}}}; }

Layout LayoutOf(LoadKind kind) {
    using enum LoadKind;
    using namespace text;
    switch (kind) {
        case Eigengewicht: return Single(2, LoadSelfWeight);
        case VertikalLast: return Single(1, LoadV);
        case HorizontalLast: return Components(1, kNegligibleForce, {LoadHx, 0}, {LoadHy, 1});
        case EinzelMoment: return Components(1, kNegligibleForce, {LoadMx, 0}, {LoadMy, 1});
        case LinienLast_X: return LineLoad(LoadLxTop, LoadLxBottom);
        case LinienLast_Y: return LineLoad(LoadLyTop, LoadLyBottom);
        case LinienLast_Z: return LineLoad(LoadLzTop, LoadLzBottom);
        case Temperature: return Components(2, kNegligibleForce, {LoadTemperatureX, 0}, {LoadTemperatureY, 1});
        // The shift is printed first although it is the second value of the load, hence the
        // indices 1 and 0.
        case Zwangsverformung_X: return Components(1, kNoImposedX, {LoadImposedShiftX, 1}, {LoadImposedRotationX, 0});
        case Zwangsverformung_Y: return Components(1, kNoImposedY, {LoadImposedShiftY, 1}, {LoadImposedRotationY, 0});
        case Schiefstellung: return Components(1, kNegligibleLoadValue, {LoadInclinationX, 0}, {LoadInclinationY, 1});
        case Vorverformung:
            return Components(1, kNegligibleLoadValue, {LoadPredeformationX, 0}, {LoadPredeformationY, 1});
        case EndeMomente:
            return {0,
                    kNegligibleForce,
                    {Group{{LoadMxTop, 0}, {LoadMxBottom, 1}}, Group{{LoadMyTop, 2}, {LoadMyBottom, 3}}}};
    }
    // A kind without a layout gets no groups: only its name is written, and it still takes one
    // row.
    return {};
}

}  // namespace

int WriteTableRows(const ZPLR_Last& load, ZTableArea& table, int firstRow, bool withCreepFactor) {
    const Layout layout = LayoutOf(load.GetLoadKind());
    table.InputCell(firstRow, kName, load.GetNameText());
    if (layout.nodeColumns > 0) table.InputCell(firstRow, kFromNode, Format("%d", load.GetVonKnoten()));
    if (layout.nodeColumns > 1) table.InputCell(firstRow, kToNode, Format("%d", load.GetBisKnoten()));

    const std::span<const float> values = load.Values();
    // A value equal to the threshold does not count; it has to be larger.
    const auto counts = [&](const Value& value) { return std::abs(values[value.index]) > layout.negligible; };
    int row = firstRow;
    for (const Group& group : layout.groups) {
        // One value that counts brings in its whole group, zeros included.
        if (std::ranges::none_of(group, counts)) continue;
        // Written before the row advances, so the factor stands once, beside the first value of
        // the group.
        if (withCreepFactor) table.InputCell(row, kCreepFactor, Format("%.2f", load.GetKriechFaktor()));
        for (const Value& value : group) {
            table.InputCell(row++, kValue, Format(value.label, kSignificantDigits, values[value.index]));
        }
    }
    // The name has used the first row even if no value was printed, so the result is at least 1.
    // For end moments from row 4 with only the third value above the threshold, the first group is
    // skipped, rows 4 and 5 are filled and 2 is returned.
    return std::max(row - firstRow, 1);
}

}  // namespace colapp
