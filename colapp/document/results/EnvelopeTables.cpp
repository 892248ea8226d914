// The tables of the smallest and the largest values at every result point, each over the run that gave it.
#include "colapp/document/Tables.h"
#include "colapp/document/results/ResultCells.h"
#include "colapp/document/results/ResultSections.h"
#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;
using enum CellFormat;

namespace {

// Stands on both sides of every column, so a column takes up its own width plus twice this.
constexpr double kSideSpacing = 0.1;
constexpr int kForceDecimals = 2;
constexpr int kDeflectionDecimals = 3;

enum class Bound { Minimum, Maximum };

// One printed column per table. The extreme values are references into the results, so a Quantity
// must not outlive them; the callers build it within the call to WriteEnvelopes.
struct Quantity {
    TextId head;
    const ExtremeValues& minima;
    const ExtremeValues& maxima;
    MinimumMomentFlags minimumMoment = {};

    const ExtremeValues& Values(Bound bound) const { return bound == Bound::Minimum ? minima : maxima; }

    // Just the two ends can carry the mark: with 11 points these are point 0 at the head and point
    // 10 at the foot. The size of the minima serves both bounds, so minima and maxima must be
    // equally long.
    bool StemsFromMinimumMoment(Bound bound, int point) const {
        const bool atHead = bound == Bound::Minimum ? minimumMoment.minAtHead : minimumMoment.maxAtHead;
        const bool atFoot = bound == Bound::Minimum ? minimumMoment.minAtFoot : minimumMoment.maxAtFoot;
        return (atHead && point == 0) || (atFoot && point == std::ssize(minima) - 1);
    }
};

using Quantities = std::vector<Quantity>;

// Both return the width that the columns take.
double AddPointColumns(ZTableArea& table, const ZPLR_Ergebnisse&) {
    // Two columns with spacing on both sides: 1.0 + 2.1 + 4 * 0.1 = 3.5. WriteDeflectionGroups
    // relies on this sum.
    AddColumns(table, {{1.0, "00", Centre}, {2.1, "00 unten", Left}});
    WriteHead(table, {{{2, 3}, 1, text::HeadSegment}, {{2, 3}, 2, text::HeadSubSegment}});
    return 1.0 + 2.1 + 4 * kSideSpacing;
}

// A single column for the distance, so the spacing counts twice: 1.8 + 0.2 = 2.0.
double AddPointColumns(ZTableArea& table, const ZPLR_ModelErgebnisse&) {
    AddColumns(table, {{1.8, "00", Centre}});
    WriteHead(table, {{{2, 3}, 1, text::HeadDistance}});
    return 1.8 + 2 * kSideSpacing;
}

// Returns whether a value was marked "l)".
bool AddValueColumn(ZTableArea& table, double width, const Quantity& quantity, Bound bound, int decimals) {
    // The column has to be added before the count is read, because the count then is the number of
    // the new column. The columns therefore stand in the order of the calls.
    AddColumns(table, {{width, "0000.00", Right}});
    const int column = table.GetColumnCount();
    WriteHead(table, {{{2, 3}, column, quantity.head, Right}});

    bool anyMarked = false;
    // Every point fills two rows, the value above and its run below: point 0 has rows 1 and 2,
    // point 3 has rows 7 and 8.
    for (int point = 0; const ZPLR_ExtremeValue& entry : quantity.Values(bound)) {
        // Combination 0 means that no run gave a value here. Such a point shows "---" over "-/-"
        // and is never marked, even at an end whose flag is set.
        const bool computed = entry.combination != 0;
        const bool marked = computed && quantity.StemsFromMinimumMoment(bound, point);
        table.InputCell(2 * point + 1, column,
                        computed ? Format("%s%.*f", marked ? "l)  " : "", decimals, entry.value) : kNoValue);
        table.InputCell(2 * point + 2, column, OriginText(entry.combination, entry.variant));
        anyMarked = anyMarked || marked;
        ++point;
    }
    return anyMarked;
}

// A single run has one value at each point, which is printed as the maximum and without a title.
template <class Results>
void WriteEnvelopes(const Composition& section, const Results& results, int decimals, const Quantities& quantities) {
    // Gathered over both tables, so that the note appears once, below the last of them.
    bool anyMarked = false;
    for (Bound bound : {Bound::Minimum, Bound::Maximum}) {
        if (bound == Bound::Minimum && !results.multiRun) continue;
        ZTableArea& table = section.NewTable();
        SetSideSpacing(table, kSideSpacing);
        // The place columns must come first: they are the leftmost ones, and the value columns
        // share the width they leave.
        const double room = section.Width() - AddPointColumns(table, results);
        // The place goes into the upper of the point's two rows, beside the value.
        for (int point = 0; point < results.GetPointCount(); ++point) WritePoint(table, 2 * point + 1, results, point);
        // Equal shares, less each column's own spacing: a room of 15 for 5 quantities gives 15 / 5
        // - 0.2 = 2.8. At least one quantity is needed for the division.
        const double valueWidth = room / static_cast<double>(quantities.size()) - 2 * kSideSpacing;
        for (const Quantity& quantity : quantities) {
            if (AddValueColumn(table, valueWidth, quantity, bound, decimals)) anyMarked = true;
        }
        const TextId title = bound == Bound::Minimum ? text::MinimaHeading : text::MaximaHeading;
        // Written last, since the title spans all columns and their number is final only now. The
        // other heads begin at row 2 and leave row 1 free for it.
        if (results.multiRun) WriteHead(table, {{1, {1, table.GetColumnCount()}, title}});
    }
    if (anyMarked) {
        WriteNotes(section.NewTable(), section.Width(), kSideSpacing, {LoadText(text::NoteMinimumEccentricity)});
    }
}

// Says which pair of columns below holds the final deflections and which those from the imperfection.
void WriteDeflectionGroups(const Composition& section) {
    // A table of its own whose columns must line up with those of the envelope below. The first
    // takes 3.3 + 0.2 = 3.5, as the place columns do there. The 3.9 is 3.3 plus the spacing of
    // three columns, 6 * 0.1, so each of the other two covers exactly two of the four value
    // columns.
    ZTableArea& table = section.NewTable();
    AddColumns(table, {{3.3, "00", Centre}});
    AddColumns(table, 2, {(section.Width() - 3.9) / 2, "0000.00", Centre});
    SetSideSpacing(table, kSideSpacing);
    WriteHead(table, {{1, 1, " "}, {1, 2, text::HeadFinalDeflections}, {1, 3, text::HeadUnintendedEccentricity}});
}

}  // namespace

// The model column shows the moments of both orders side by side here, which is why
// ComposeForcesII has nothing to add for it.
void ComposeForcesI(const Composition& section) {
    if (const ZPLR_Ergebnisse* r = GeneralResults(section.Document())) {
        WriteEnvelopes(section, *r, kForceDecimals,
                       {{text::HeadN, r->minN_I, r->maxN_I},
                        {text::HeadMx, r->minMx_I, r->maxMx_I},
                        {text::HeadMy, r->minMy_I, r->maxMy_I},
                        {text::HeadQx, r->minQx_I, r->maxQx_I},
                        {text::HeadQy, r->minQy_I, r->maxQy_I}});
    }
    if (const ZPLR_ModelErgebnisse* r = ModelResults(section.Document())) {
        WriteEnvelopes(section, *r, kForceDecimals,
                       {{text::HeadN, r->minN_I, r->maxN_I},
                        {text::HeadMxFirstOrder, r->minMx_I, r->maxMx_I},
                        {text::HeadMyFirstOrder, r->minMy_I, r->maxMy_I},
                        {text::HeadMxSecondOrder, r->minMx_II, r->maxMx_II},
                        {text::HeadMySecondOrder, r->minMy_II, r->maxMy_II}});
    }
}

void ComposeForcesII(const Composition& section) {
    const ZPLR_Ergebnisse* r = GeneralResults(section.Document());
    if (!r) return;
    WriteEnvelopes(section, *r, kForceDecimals,
                   {{text::HeadN, r->minN_II, r->maxN_II},
                    {text::HeadMx, r->minMx_II, r->maxMx_II},
                    {text::HeadMy, r->minMy_II, r->maxMy_II},
                    {text::HeadQx, r->minQx_II, r->maxQx_II},
                    {text::HeadQy, r->minQy_II, r->maxQy_II}});
}

void ComposeDeflectionsI(const Composition& section) {
    if (const ZPLR_Ergebnisse* r = GeneralResults(section.Document())) {
        WriteEnvelopes(section, *r, kDeflectionDecimals,
                       {{text::HeadWx, r->minWx_I, r->maxWx_I}, {text::HeadWy, r->minWy_I, r->maxWy_I}});
    }
    // Eccentricities exist for the model column only with the buckling check. Just eox and eoy
    // pass minimum moment flags, so these two can bring up the "l)" note.
    if (const ZPLR_ModelErgebnisse* r = ModelResults(section.Document()); r && r->bucklingCheck) {
        WriteEnvelopes(section, *r, kDeflectionDecimals,
                       {{text::HeadEox, r->minEoX, r->maxEoX, r->eoXMinimumMoment},
                        {text::HeadE2x, r->minE2X, r->maxE2X},
                        {text::HeadEoy, r->minEoY, r->maxEoY, r->eoYMinimumMoment},
                        {text::HeadE2y, r->minE2Y, r->maxE2Y}});
    }
}

// The order of the quantities is tied to WriteDeflectionGroups: the first two stand under the
// final deflections, the last two under the unintended eccentricity. The group table has to be
// added first to stand above.
void ComposeDeflectionsII(const Composition& section) {
    const ZPLR_Ergebnisse* r = GeneralResults(section.Document());
    if (!r) return;
    WriteDeflectionGroups(section);
    WriteEnvelopes(section, *r, kDeflectionDecimals,
                   {{text::HeadWx, r->minWx_II, r->maxWx_II},
                    {text::HeadWy, r->minWy_II, r->maxWy_II},
                    {text::HeadWvx, r->minWvx, r->maxWvx},
                    {text::HeadWvy, r->minWvy, r->maxWvy}});
}

void ComposeCreepDeflections(const Composition& section) {
    const ZPLR_Ergebnisse* r = GeneralResults(section.Document());
    if (!r) return;
    WriteEnvelopes(section, *r, kDeflectionDecimals,
                   {{text::HeadWkx, r->minWkx, r->maxWkx}, {text::HeadWky, r->minWky, r->maxWky}});
}

}  // namespace colapp
