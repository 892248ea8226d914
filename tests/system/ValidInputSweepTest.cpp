// Ordinary columns drawn at random over every kind of section, load, support and end condition and both concrete
// laws, each calculated, printed, saved and read back as the program would. No page may set one text over another.
//
// VALID_INPUT_COLUMNS sets how many (a long run takes a few thousand), VALID_INPUT_SEED another seed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "appframe/core/Files.h"
#include "appframe/core/Format.h"
#include "colapp/model/loads/LoadKinds.h"
#include "colapp/model/sections/SimpleSections.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"
#include "tests/support/printed/PrintedColumn.h"
#include "tests/system/Settings.h"

using namespace appframe;
using namespace colapp;
using namespace testsupport;

namespace {

using enum LoadKind;

// CountSetting keeps the result at 1 or more, so a zero, a negative number or a word still gives
// one column.
int ColumnCount(int usual) { return CountSetting("VALID_INPUT_COLUMNS", usual); }

// Without the variable the seed is fixed, so a plain run can be repeated and a column that fails
// comes back under the same number.
std::uint32_t Seed() { return SeedSetting("VALID_INPUT_SEED", 19961229u); }

// The second-order moment at the fixed foot of a cantilever with forces only at its head is the first-order one and
// the axial force times the head's deflection; the kernel's own checks hold it to a fraction of a per cent.
constexpr double kEquilibriumTolerance = 0.01;

// The one source of chance for a whole run. Every draw moves the same generator on, so a draw
// added, removed or moved changes all that follow it, even with the same seed.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    // Draws evenly and then goes to the nearest multiple of the step: 0.437 with a step of 0.05 is
    // 8.74 steps, so 9, which gives 0.45. The bounds should themselves be multiples of the step,
    // or the result can fall outside them. Either bound comes up about half as often as a value
    // between them.
    float Round(double low, double high, double step) {
        return static_cast<float>(std::round(Between(low, high) / step) * step);
    }
    // From 0 to bound - 1, both included; the bound must be at least 1.
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool Chance(double share) { return Between(0, 1) < share; }
    // Takes a braced list or a named array and deduces its length, so each entry is equally likely
    // and one entered twice would have a double share.
    template <class T, std::size_t N>
    T Pick(const T (&choices)[N]) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::mt19937 random_;
};

// What the test keeps of a column once it is entered: how a failure names it, and whether the
// equilibrium check applies to it.
struct SweptColumn {
    std::string description;
    bool headForcesOnly = false;  // a cantilever without imperfection, creep, head moment or loads along its length
};

// Hands over a copy that the caller owns. The callers dereference it inside a builder call, where
// the temporary pointer lives until that statement ends.
std::unique_ptr<ZPLRQuerschnitt> RandomSection(Dice& dice, bool modelColumn) {
    // A model column gets kind 0 or 1, the rectangle or the circle; the general method draws from
    // all five.
    const int kind = dice.Below(modelColumn ? 2 : 5);
    const float size = dice.Round(0.3, 0.6, 0.05);
    switch (kind) {
        case 0: return Rectangle(size, dice.Round(0.3, 0.6, 0.05)).Clone();
        case 1: return Circle(size).Clone();
        case 2: {
            ZPLRKreisring annulus;
            annulus.da = size + 0.1f;
            // The upper bound follows the size, so that the hole stays well inside: size 0.3 gives
            // da = 0.4 and di of at most 0.15, size 0.6 gives 0.7 and 0.45.
            annulus.di = dice.Round(0.1, size - 0.15, 0.05);
            annulus.UpdateBoundingBox();
            annulus.SetName("Ring");
            return annulus.Clone();
        }
        case 3: return TeeSection().Clone();
        default: {
            ZPLRAllgemein given;
            given.b = size;
            given.h = size;
            given.A = size * size;
            // The values are those of a square with the side `size`, so that they fit together:
            // 0.4 gives A = 0.16 and Ix = Iy = 0.00213.
            given.Ix = given.Iy = size * size * size * size / 12;
            given.UpdateBoundingBox();
            given.SetName("Werte");
            return given.Clone();
        }
    }
}

// Draws the options and clears headForcesOnly when one of them would add to the moment at the
// foot. It never sets the flag, so the caller has to set it beforehand.
void RandomOptions(ZPLRDoc& document, Dice& dice, bool& headForcesOnly) {
    auto& options = document.GetBerechnungsOption();
    options.concreteLaw = dice.Chance(0.5) ? ConcreteLaw::NonLinear : ConcreteLaw::ParabolaRectangle;
    options.plane = dice.Pick({BendingPlane::XZ, BendingPlane::YZ, BendingPlane::Skew});
    options.creepMode = CreepMode::ByUser;
    options.creepValue = dice.Chance(0.3) ? dice.Round(0.5, 2.5, 0.1) : 0.0f;
    options.imperfection = dice.Chance(0.3) ? dice.Round(0.005, 0.02, 0.005) : 0.0f;
    options.combinationMode = dice.Chance(0.5) ? CombinationRule::Exact : CombinationRule::Simplified;
    // Comparing with exactly 0 is sound here: an option left out is the literal 0, and a drawn one
    // starts at 0.5 or 0.005.
    headForcesOnly = headForcesOnly && options.creepValue == 0 && options.imperfection == 0;
}

// Loads of an ordinary building: an axial force well below the section's capacity and modest lateral actions.
void RandomLoads(ColumnBuilder& column, Dice& dice, bool modelColumn, int nodeCount, bool& headForcesOnly) {
    column.Permanent().Load(VertikalLast, {dice.Round(200, 1200, 50)});
    column.Load(HorizontalLast, {dice.Round(0, 20, 1), dice.Round(0, 20, 1)});
    // A head moment against the force would bend the column back; the check below is kept to the plain case.
    if (dice.Chance(0.5)) {
        // Each optional load below clears the flag too; a new kind of load that acts on the foot's
        // moment must do the same, or the equilibrium check fails without cause.
        headForcesOnly = false;
        column.Load(EinzelMoment, {dice.Round(-30, 30, 5), dice.Round(-30, 30, 5)});
    }

    const LoadKind alongTheColumn[] = {Eigengewicht, LinienLast_X,   LinienLast_Y, LinienLast_Z,
                                       Temperature,  Schiefstellung, Vorverformung};
    if (dice.Chance(0.6)) {
        headForcesOnly = false;
        column.Variable("Wind", 4);
        const LoadKind kind = dice.Pick(alongTheColumn);
        // Each kind has a range of its own, since their values differ by orders of magnitude. The
        // default takes Vorverformung, the one kind of the array without a case; another kind
        // added there would get its range unless it is given a case.
        switch (kind) {
            case Eigengewicht: column.Load(kind, {25}); break;
            case LinienLast_X:
            case LinienLast_Y:
            case LinienLast_Z: column.Load(kind, {dice.Round(0, 8, 0.5), dice.Round(0, 8, 0.5)}); break;
            case Temperature: column.Load(kind, {dice.Round(0, 15, 1), dice.Round(0, 15, 1)}); break;
            case Schiefstellung: column.Load(kind, {dice.Round(0, 0.005, 0.001), dice.Round(0, 0.005, 0.001)}); break;
            default: column.Load(kind, {dice.Round(0, 0.01, 0.002), dice.Round(0, 0.01, 0.002)}); break;
        }
    }
    if (!modelColumn && dice.Chance(0.2)) {
        headForcesOnly = false;
        // The nodes count from 1 and nodeCount is the last. One segment has 2 nodes, so the load
        // goes to node 1; two or three segments have 3 or 4, so it goes to node 2. The last node
        // is never hit.
        column.Accidental().Load(HorizontalLast, {dice.Round(0, 40, 5), 0}, std::min(2, nodeCount - 1));
    }
    if (!modelColumn && dice.Chance(0.2)) {
        headForcesOnly = false;
        // The forced displacement goes to the last node, unlike the accidental force above.
        column.Variable("Zwang", 6)
            .Load(dice.Chance(0.5) ? Zwangsverformung_X : Zwangsverformung_Y, {dice.Round(0, 0.002, 0.0005), 0},
                  nodeCount, nodeCount);
    }
    if (modelColumn && dice.Chance(0.3)) {
        headForcesOnly = false;
        column.Variable("Riegel", 1)
            .Load(EndeMomente,
                  {dice.Round(-40, 40, 10), dice.Round(-40, 40, 10), dice.Round(-40, 40, 10), dice.Round(-40, 40, 10)});
    }
}

// One to three segments of the general method, each of its own length, divisions and section; returns their number.
int RandomSegments(ColumnBuilder& column, Dice& dice) {
    // One to three segments, and below two to five divisions for each.
    const int segments = 1 + dice.Below(3);
    for (int i = 0; i < segments; ++i)
        column.Segment(dice.Round(1, 3, 0.5), 2 + dice.Below(4), *RandomSection(dice, false));
    return segments;
}

// Every name brings its own leading space, so the result can follow directly on the colon of a
// description.
std::string SectionNames(ZPLRDoc& document) {
    std::string names;
    for (const auto& section : document.GetCrossSections().GetArray()) names += " " + section->GetName();
    return names;
}

// A cantilever of the general method in one plane with forces only at its head, whose equilibrium can be checked.
SweptColumn EnterPlainCantilever(ZPLRDoc& document, Dice& dice) {
    // Built plain from the start instead of being drawn and then sorted out. The plane is never
    // Skew, creep and imperfection are set to 0, and no load but the two at the head is entered,
    // which is what the `true` at the end promises.
    auto column = ColumnBuilder::General(document, SupportScheme::FreeFixed);
    const int segments = RandomSegments(column, dice);
    auto& options = document.GetBerechnungsOption();
    options.concreteLaw = dice.Chance(0.5) ? ConcreteLaw::NonLinear : ConcreteLaw::ParabolaRectangle;
    options.plane = dice.Chance(0.5) ? BendingPlane::XZ : BendingPlane::YZ;
    options.creepMode = CreepMode::ByUser;
    options.creepValue = 0;
    options.imperfection = 0;
    column.Permanent().Load(VertikalLast, {dice.Round(200, 1200, 50)});
    column.Load(HorizontalLast, {dice.Round(0, 20, 1), dice.Round(0, 20, 1)});
    column.Finish();

    return {Format("Kragstütze aus %d Abschnitten, Ebene %d:", segments, static_cast<int>(options.plane)) +
                SectionNames(document),
            true};
}

SweptColumn EnterRandomModelColumn(ZPLRDoc& document, Dice& dice) {
    // headForcesOnly starts as false and the helpers can only clear it, so a model column is never
    // held to equilibrium.
    SweptColumn swept;
    const auto ends = dice.Pick({EndConditionType::KonFrei, EndConditionType::KonKon, EndConditionType::KonAuf,
                                 EndConditionType::AufAuf, EndConditionType::EC2});
    const double length = dice.Round(2.5, 7, 0.5);
    auto column = ColumnBuilder::ModelColumn(document, length, ends, *RandomSection(dice, true));
    RandomOptions(document, dice, swept.headForcesOnly);
    // The node count of 2 has no effect here: both loads that use it are kept from model columns.
    RandomLoads(column, dice, true, 2, swept.headForcesOnly);
    column.Finish();
    swept.description = Format("Modellstütze %g m, Lagerung %d", length, static_cast<int>(ends));
    return swept;
}

SweptColumn EnterRandomGeneralColumn(ZPLRDoc& document, Dice& dice) {
    SweptColumn swept;
    const auto supports = dice.Pick({SupportScheme::FreeFixed, SupportScheme::FixedFixed, SupportScheme::PinnedPinned,
                                     SupportScheme::PinnedFixed, SupportScheme::FixedPinned, SupportScheme::AllPinned});
    auto column = ColumnBuilder::General(document, supports);
    const int segments = RandomSegments(column, dice);
    // Has to come before RandomOptions and RandomLoads, which take the flag back as soon as they
    // draw something that spoils the plain case.
    swept.headForcesOnly = supports == SupportScheme::FreeFixed;
    RandomOptions(document, dice, swept.headForcesOnly);
    // With skew bending the moment would have parts about both axes, while the check compares the
    // largest single values.
    if (document.GetBerechnungsOption().plane == BendingPlane::Skew) swept.headForcesOnly = false;
    RandomLoads(column, dice, false, segments + 1, swept.headForcesOnly);
    column.Finish();
    swept.description = Format("Stütze aus %d Abschnitten, Lagerung %d, Ebene %d:", segments,
                               static_cast<int>(supports), static_cast<int>(document.GetBerechnungsOption().plane)) +
                        SectionNames(document);
    return swept;
}

SweptColumn EnterRandomColumn(ZPLRDoc& document, Dice& dice) {
    // One column in five is a plain cantilever, because a random general column meets all the
    // conditions of the check only about 7 times in 1000. Of the rest, two in five are model
    // columns: 80 columns give about 16, 26 and 38 of the three sorts.
    if (dice.Chance(0.2)) return EnterPlainCantilever(document, dice);
    return dice.Chance(0.4) ? EnterRandomModelColumn(document, dice) : EnterRandomGeneralColumn(document, dice);
}

// Of the extremes that the run `of` gave, the largest in size; nothing when that run gave none of them.
std::optional<double> LargestOfRun(std::initializer_list<const ZPLR_ExtremeValue*> extremes,
                                   const ZPLR_ExtremeValue& of) {
    // Stays empty until an extreme of the run is found, so that a run without one can be told from
    // a run whose value is 0.
    std::optional<double> largest;
    for (const ZPLR_ExtremeValue* extreme : extremes) {
        // Combination and variant together name a run; an extreme from another run belongs to
        // other steel and must not be mixed in.
        if (extreme->combination != of.combination || extreme->variant != of.variant) continue;
        largest = std::max(largest.value_or(0), static_cast<double>(std::abs(extreme->value)));
    }
    return largest;
}

// Each run designs its own steel, so a heavier combination may deflect less: the forces and the deflection are taken
// from the run that gave the largest second-order moment. Returns whether that run left all of them.
bool ExpectFootInEquilibrium(const ZPLR_Ergebnisse& results, const std::string& label) {
    // The points run from the head, which is front(), to the foot, which is the last.
    const auto foot = static_cast<std::size_t>(results.GetPointCount() - 1);
    const ZPLR_ExtremeValue* governing = &results.maxMy_II[foot];
    for (const ZPLR_ExtremeValue* candidate :
         {&results.minMy_II[foot], &results.minMx_II[foot], &results.maxMx_II[foot]}) {
        // Compared by size, since a minimum below zero can be the larger moment.
        if (std::abs(candidate->value) > std::abs(governing->value)) governing = candidate;
    }
    const auto firstOrder = LargestOfRun(
        {&results.minMx_I[foot], &results.maxMx_I[foot], &results.minMy_I[foot], &results.maxMy_I[foot]}, *governing);
    const auto axialForce = LargestOfRun({&results.minN_II.front(), &results.maxN_II.front()}, *governing);
    const auto headDeflection = LargestOfRun(
        {&results.minWx_II.front(), &results.maxWx_II.front(), &results.minWy_II.front(), &results.maxWy_II.front()},
        *governing);
    // Without all three values there is nothing to compare. The column is then left out of the
    // count and does not fail.
    if (!firstOrder || !axialForce || !headDeflection) return false;

    // The division by 1000 brings the deflection to the length unit of the moment: a first-order
    // moment of 20, a force of 600 and a deflection of 15 give 20 + 9 = 29, with 0.29 allowed
    // either way.
    const double expected = *firstOrder + *axialForce * *headDeflection / 1000;
    // Below an expected moment of 1 the allowance stays at 0.01, as a share of a moment near zero
    // would leave no room for rounding.
    EXPECT_NEAR(std::abs(governing->value), expected, kEquilibriumTolerance * std::max(expected, 1.0)) << label;
    return true;
}

TEST(ValidInput, OrdinaryColumnsCalculatePrintAndReadBack) {
    // One Dice serves all columns, so column 57 depends on the 57 before it. To see it again, keep
    // the seed and run at least 58.
    Dice dice(Seed());
    const TemporaryWorkingFolder folder;
    std::map<std::string, int> ends;
    int heldToEquilibrium = 0;
    const int count = ColumnCount(80);

    for (int i = 0; i < count; ++i) {
        PrintedColumn column(PlainMeasurer::Instance());
        const SweptColumn swept = EnterRandomColumn(column.document, dice);
        const std::string label = Format("Säule %d: ", i) + swept.description;
        // The input is followed up before the calculation, as in the other users of PrintedColumn.
        column.FollowInput();
        const RunEnd end = column.Calculate();

        if (end == RunEnd::Succeeded) {
            ++ends["berechnet"];
            if (swept.headForcesOnly && ExpectFootInEquilibrium(*column.document.GetErgebnisse(), label)) {
                ++heldToEquilibrium;
            }
        } else {
            // A drawn column may turn out not to be calculable, which is a valid end as long as a
            // message says why. Any other end stops the test.
            ASSERT_EQ(end, RunEnd::Failed) << label;
            ASSERT_FALSE(column.document.GetCalcMessage().empty()) << label;
            // Cut to 60 characters, so that messages which differ only further on, say in their
            // numbers, are counted together.
            ++ends[column.document.GetCalcMessage().substr(0, 60)];
        }

        // The pages are checked after a failed run as well, since that is printed too.
        for (const std::string& line : TextsOf(column.pages.GetLayout())) {
            ASSERT_FALSE(ShowsNoNumber(line)) << label << " prints \"" << line << '"';
        }
        for (const auto& page : column.pages.GetLayout().pages) {
            for (const auto& [one, other] : OverlappingTexts(page.picture)) {
                // Does not stop the test, so one run lists all the overlaps.
                ADD_FAILURE() << label << ": \"" << one << "\" over \"" << other << '"';
            }
        }

        column.document.Save(folder / "sweep.stu");
        const auto saved = ReadWholeFile(folder / "sweep.stu");
        PrintedColumn reread(PlainMeasurer::Instance());
        reread.document.Load(folder / "sweep.stu");
        reread.document.Save(folder / "again.stu");
        // Saving what was read and comparing the two files covers whatever the format stores,
        // without comparing the documents field by field.
        ASSERT_EQ(ReadWholeFile(folder / "again.stu"), saved) << label << " reads back as another column";
        ASSERT_EQ(reread.document.HasCurrentResults(), column.document.HasCurrentResults()) << label;
    }

    // The test asks for no least number of successes or checks, so this summary is where a sweep
    // that hardly calculates anything shows.
    std::cout << count << " columns, " << heldToEquilibrium << " of them held to equilibrium:\n";
    for (const auto& [outcome, number] : ends) std::cout << "  " << number << "  " << outcome << '\n';
}

}  // namespace
