/*
 * Prints the load input: for each kind of action with something to show a table of its actions and
 * load cases, then one table of the loads themselves. ComposeLoadTables decides what is printed
 * and passes each new table first to a head writer, which appends the columns, then to a row
 * writer, which fills cells by column number. The row writers count their columns for themselves,
 * so the helpers that depend on the action kind must give head and rows the same answer.
 */
#include <algorithm>

#include "colapp/document/Tables.h"
#include "colapp/document/input/AlternativeNumbers.h"
#include "colapp/document/input/InputSections.h"
#include "colapp/document/input/LoadRows.h"
#include "colapp/document/input/LoadedActions.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

using Actions = std::vector<const ZActionBase*>;

// The widths of an action table are in parts of the page.
constexpr double kParts = 62;
// The parts add up to kParts: 32 + 3 + 20 + 7 = 62. Whoever widens one column has to take the
// parts from another or change kParts too.
constexpr int kActionParts = 32;
constexpr int kNumberParts = 3;
constexpr int kNameParts = 20;
constexpr int kAlternativeParts = 7;

// The columns between an action's name and its load cases.
struct FactorColumns {
    std::vector<TextId> heads;
    int parts = 0;
};

// Permanent and transfer actions have no factor columns. The number of heads must equal the number
// of values from FactorsOf, because WriteActionRows places the load case columns right after the
// factors it has written.
FactorColumns FactorColumnsOf(ActionKind kind) {
    if (kind == ActionKind::Variable) return {{text::HeadPsi0, text::HeadPsi1, text::HeadPsi2}, 4};
    if (kind == ActionKind::Accidental) return {{text::HeadGamma}, 8};
    return {};
}

std::vector<double> FactorsOf(const ZActionBase& action) {
    if (action.GetKind() == ActionKind::Accidental) return {action.GetFactor()};
    if (action.GetKind() != ActionKind::Variable) return {};
    const PsiValues psi = action.GetPsi();
    return {psi.psi0, psi.psi1, psi.psi2};
}

// The table of the permanent actions lists their load cases alone; the alternatives stand in the loads table.
bool ListsAlternatives(ActionKind kind) { return kind != ActionKind::Permanent; }

// These two tables begin with a blank row of the head.
int FirstHeadRow(ActionKind kind) { return kind == ActionKind::Variable || kind == ActionKind::Accidental ? 2 : 1; }

// For a permanent action only the load cases' own loads count, not those of their alternatives.
// The list can therefore be empty, and both callers test for that. The pointers stay owned by the
// action.
std::vector<const ZLoadCaseEntry*> PrintedEntries(const ZActionBase& action) {
    if (ListsAlternatives(action.GetKind())) return LoadedEntries(action);
    std::vector<const ZLoadCaseEntry*> entries;
    for (const auto& loadCase : action.GetLoadCases()) {
        if (!loadCase->GetLoadGroup().IsEmpty()) entries.push_back(loadCase.get());
    }
    return entries;
}

void WriteActionHead(ZTableArea& table, double width, ActionKind kind) {
    const bool withAlternatives = ListsAlternatives(kind);
    const int first = FirstHeadRow(kind);
    const FactorColumns factors = FactorColumnsOf(kind);
    // Once the column is added, the column count is its number, so the head lands on it. The calls
    // must therefore run from left to right.
    const auto addColumn = [&](int parts, TextId head, CellFormat format) {
        AddColumns(table, {{parts * width / kParts, "000", format}});
        WriteHead(table, {{first + 2, table.GetColumnCount(), head, format}});
    };
    // The factor columns come out of the action's 32 parts: the name keeps 32 - 3 * 4 = 20 for
    // variable, 32 - 8 = 24 for accidental and all 32 for other actions.
    addColumn(kActionParts - factors.parts * static_cast<int>(factors.heads.size()), text::HeadName, Left);
    for (TextId head : factors.heads) addColumn(factors.parts, head, Centre);
    // Has to be read before the load case columns are added, as it divides the two group heads: 4
    // for variable, 2 for accidental, 1 for other actions.
    const int lastOfAction = table.GetColumnCount();

    addColumn(kNumberParts, text::HeadNumber, Centre);
    addColumn(withAlternatives ? kNameParts : kNameParts + kAlternativeParts, text::HeadName, Left);
    if (withAlternatives) addColumn(kAlternativeParts, text::HeadAlternative, Centre);
    const int last = table.GetColumnCount();

    if (first > 1) WriteHead(table, {{1, {1, last}, " "}});
    WriteHead(table, {{first, {1, last}, HeadingOf(kind)},
                      {first + 1, {1, lastOfAction}, text::HeadAction},
                      {first + 1, {lastOfAction + 1, last}, text::HeadLoadCase}});
}

void WriteActionRows(ZTableArea& table, const Actions& actions, const AlternativeNumbers& alternatives) {
    int row = 1;
    for (const ZActionBase* action : actions) {
        const std::vector<const ZLoadCaseEntry*> entries = PrintedEntries(*action);
        if (entries.empty()) continue;
        int column = 1;
        table.InputCell(row, column++, action->GetName());
        for (double factor : FactorsOf(*action)) table.InputCell(row, column++, Format("%4.2f", factor));
        for (const ZLoadCaseEntry* entry : entries) {
            // The column now stands just behind the factors: 5 for variable, 3 for accidental, 2
            // for other actions. The action's name shares the row of its first load case.
            table.InputCell(row, column, Format("%d", entry->GetNumber()));
            table.InputCell(row, column + 1, entry->GetName());
            const auto number = alternatives.Find(*entry);
            // A permanent table ends at column 3, so column + 2 = 4 does not exist there.
            if (number && ListsAlternatives(action->GetKind()))
                table.InputCell(row, column + 2, Format("A%d", *number));
            ++row;
        }
        ++row;  // an empty one between two actions
    }
}

void WriteLoadHead(ZTableArea& table, double width, bool withCreepFactor) {
    // The fixed columns take 9.4 and the side spacing 0.1 on both sides of five columns, 1.0,
    // hence 10.4. The creep column adds 1.5 + 0.2, which makes 12.1.
    AddColumns(table, {{1.5, "000", Centre},
                       {5.5, "000", Left},
                       {1.2, "000", Centre},
                       {1.2, "000", Centre},
                       {width - (withCreepFactor ? 12.1 : 10.4), "000", Left}});
    if (withCreepFactor) {
        AddColumns(table, {{1.5, "000", Right}});
        WriteHead(table, {{{3, 4}, 6, text::HeadCreepFactor}});
    }
    SetSideSpacing(table, 0.1);
    // The column count is read after the creep column may have been added, so the heading spans
    // five or six columns.
    WriteHead(table, {{1, {1, table.GetColumnCount()}, " "},
                      {2, {1, table.GetColumnCount()}, text::LoadTableHeading},
                      {{3, 4}, 1, text::HeadLoadCaseNumber},
                      {{3, 4}, 2, text::HeadLoadName, Left},
                      {3, {3, 4}, text::HeadLoadSegment},
                      {4, 3, text::Top},
                      {4, 4, text::Bottom},
                      {{3, 4}, 5, text::HeadLoadDefinition, Left | Middle}});
}

void WriteLoadRows(ZTableArea& table, const ZLoadManager& manager, bool withCreepFactor) {
    int row = 1;
    for (const auto& action : manager.GetActions()) {
        for (const ZLoadCaseEntry* entry : LoadedEntries(*action)) {
            table.InputCell(row, 1, Format(" %d", entry->GetNumber()));
            for (const ZPLR_Last* load : ColumnLoads(entry->GetLoadGroup())) {
                // Each load reports how many rows it took, and the next one starts below them. The
                // number of the load case stands only beside its first load.
                row += WriteTableRows(*load, table, row, withCreepFactor);
            }
        }
    }
}

}  // namespace

void ComposeLoadTables(const Composition& section) {
    const ZLoadManager& manager = section.Document().GetLoadManager();
    if (!section.Document().IsStepDone(InputStep::Loads) || manager.GetLoadCount() == 0) return;

    // Numbered once over all actions, so the numbers do not start again with each kind's table.
    const AlternativeNumbers alternatives(manager);
    for (ActionKind kind : kPrintedActionKinds) {
        const Actions actions = LoadedActions(manager, kind);
        const auto hasRows = [](const ZActionBase* action) { return !PrintedEntries(*action).empty(); };
        // Tested before NewTable, so that a kind without rows leaves no bare head on the page.
        if (std::ranges::none_of(actions, hasRows)) continue;
        ZTableArea& table = section.NewTable();
        WriteActionHead(table, section.Width(), kind);
        WriteActionRows(table, actions, alternatives);
    }

    const bool withCreepFactor = !section.Document().IsModelColumn();
    ZTableArea& table = section.NewTable();
    WriteLoadHead(table, section.Width(), withCreepFactor);
    WriteLoadRows(table, manager, withCreepFactor);
}

}  // namespace colapp
