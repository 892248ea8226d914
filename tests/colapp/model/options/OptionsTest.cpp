/*
 * Checks the calculation options on their way from material objects or stored bytes to the kernel
 * block. StoredOptions writes a file image by hand, ReadOptions turns it into options, and Filled
 * passes these on to a zeroed block whose fields are compared. StoredValues holds the numbers of
 * such an image, so a test can spoil one of them and look at the refusal. The last case compares
 * the ranges shown for own materials with those of the kernel, since the two are kept in different
 * places.
 */
#include <gmock/gmock.h>

#include <array>

#include "colapp/model/options/ZPLR_BerechnungsOption.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/support/StoredBytes.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

// The block starts zeroed, so a field that the options leave alone reads as 0. The thickness h0
// matters only to the creep value taken from the table.
ColumnKernelBlock Filled(const ZPLR_BerechnungsOption& options, float h0 = 50) {
    ColumnKernelBlock block{};
    options.FillKernelBlock(block, h0);
    return block;
}

// The positions are the order in the file, and the tests below spoil values by index. Concrete
// starts with the modulus, fck, fctm, εcu, εc1 and γc; steel starts with the modulus, fyk and γs
// and ends with the strain limits of first and second order. Reordering an array would make those
// tests hit another value.
struct StoredValues {
    std::array<float, 7> concrete{29000, 20, 2.3f, 3.5f, 2.2f, 1.5f, 1.3f};
    std::array<float, 6> steel{210000, 420, 1.15f, 1.05f, 10, 5};
    float creep = 2.5f;
    float imperfection = 0.02f;
};

// Up to the combination rule, with which the oldest versions end.
HandBuilt StoredOptions(std::uint8_t major, std::uint8_t minor, std::int16_t plane = 1, std::int16_t creepMode = 0,
                        const StoredValues& values = {}) {
    // The image holds the two material objects first, and after each name the loose values that
    // the options work with. The refusal tests change just these loose values and leave the
    // objects at their defaults. Words that a later version adds are appended by the caller.
    HandBuilt bytes;
    bytes.Version(major, minor);
    bytes.NewClass("ZMatConcrete").Raw(StoredBytesOf(ZMatConcrete()));
    bytes.NewClass("ZMatConcreteSteel").Raw(StoredBytesOf(ZMatConcreteSteel()));
    bytes.String("B");
    for (float value : values.concrete) bytes.Floats({value});
    bytes.Words({1}).String("S");
    for (float value : values.steel) bytes.Floats({value});
    bytes.Words({creepMode, 1}).Floats({values.creep, values.imperfection}).Words({plane, 1});
    return bytes;
}

ZPLR_BerechnungsOption ReadOptions(const HandBuilt& bytes) {
    return ReadStored<ZPLR_BerechnungsOption>(bytes.Data(), RegisterOptionClasses);
}

TEST(Options, DefaultMaterialsReachTheKernelInItsUnits) {
    ZPLR_BerechnungsOption options;
    EXPECT_EQ(options.concreteName, "No Name");
    options.SetDefaultMaterials();
    EXPECT_EQ(options.concreteName, "C30/37");
    EXPECT_EQ(options.steelName, "BSt 500 S");

    // FillKernelBlock writes the factors 1.5 and 1.15. FillSafetyFactors is called afterwards on
    // the same block and replaces them by 1.3 and 1.0, so the order of the two calls decides which
    // set remains.
    ColumnKernelBlock block = Filled(options);
    EXPECT_EQ((std::array{block.fck, block.fctm, block.Ecm, block.epsC1, block.epsCu}),
              (std::array{30.f, 2.9f, 32000.f, 2.2f, 3.5f}));
    EXPECT_EQ((std::array{block.fyk, block.Es, block.epsSteelFirstOrder, block.epsSteelSecondOrder}),
              (std::array{500.f, 200000.f, 20.f, 20.f}));
    EXPECT_EQ((std::array{block.gammaC, block.gammaCStiff, block.gammaS}), (std::array{1.5f, 1.5f, 1.15f}));
    EXPECT_EQ(block.bendingPlane, 'S');
    EXPECT_EQ(block.creepCoefficient, 0);

    options.FillSafetyFactors(block, false);
    EXPECT_EQ((std::array{block.gammaC, block.gammaCStiff, block.gammaS}), (std::array{1.3f, 1.3f, 1.f}));
}

// The sign is dropped and the strength is divided by 1000 on the way: -45e3 becomes 45. The strain
// loses its sign but is not scaled, so -3.1 becomes 3.1.
TEST(Options, MaterialValuesAreTakenByTheirMagnitude) {
    ZMatConcrete concrete;
    concrete.fck = -45e3;
    concrete.epsCu = -3.1;
    ZPLR_BerechnungsOption options;
    options.SetConcrete(concrete);
    EXPECT_EQ(options.fck, 45);
    EXPECT_EQ(options.epsCu, 3.1f);
}

// New options take the user's value as it is, whatever the thickness. Once the table is chosen,
// the 1.25 still stored in creepValue is ignored, and for a thickness of 150 the climate decides
// between 2.5 and 1.7.
TEST(Options, CreepComesFromTheUserOrFromTheTableForTheClimate) {
    ZPLR_BerechnungsOption options;
    options.creepValue = 1.25f;
    EXPECT_EQ(Filled(options, 150).creepCoefficient, 1.25f);
    options.creepMode = CreepMode::FromTable;
    EXPECT_FLOAT_EQ(Filled(options, 150).creepCoefficient, 2.5f);
    options.humidClimate = true;
    EXPECT_FLOAT_EQ(Filled(options, 150).creepCoefficient, 1.7f);
}

// The two appended words are the number of divisions, 30, and the curvature rule. Storing the
// options again must give the same bytes, and the kernel fields then show that the values also
// landed in the right members. The creep is 1.9 and not the stored 2.5, because the stored mode 0
// takes the table.
TEST(Options, StoredFieldsKeepTheirOrder) {
    const HandBuilt bytes = StoredOptions(20, 0).Words({30, 0});
    const ZPLR_BerechnungsOption options = ReadOptions(bytes);
    EXPECT_EQ(StoredBytesOf(options), bytes.Data());

    const ColumnKernelBlock block = Filled(options);
    EXPECT_EQ((std::array{block.Ecm, block.fck, block.fctm, block.epsCu, block.epsC1, block.gammaC}),
              (std::array{29000.f, 20.f, 2.3f, 3.5f, 2.2f, 1.5f}));
    EXPECT_EQ((std::array{block.Es, block.fyk, block.gammaS, block.epsSteelFirstOrder, block.epsSteelSecondOrder}),
              (std::array{210000.f, 420.f, 1.15f, 10.f, 5.f}));
    EXPECT_EQ(block.concreteLaw, 1);
    EXPECT_FLOAT_EQ(block.creepCoefficient, 1.9f);
    EXPECT_EQ(block.imperfection, 0.02f);
    EXPECT_EQ(block.bendingPlane, 'Y');
    EXPECT_EQ(options.combinationMode, CombinationRule::Simplified);
    EXPECT_EQ(options.divisionCount, 30);
}

// Version 19.1 brings the divisions and 19.2 the curvature rule; what is absent falls back to 12
// and StateI. The row with version 0.2 shows that the major number counts first: its minor number
// 2 must not make the reader expect words that are not there. In the same way 20.0 has both
// despite its minor number 0.
TEST(Options, OldVersionsLackTheDivisionsAndTheCurvatureRule) {
    const struct {
        HandBuilt bytes;
        int divisions{};
        CurvatureRule rule{};
    } cases[] = {
        {StoredOptions(19, 2).Words({30, 1}), 30, CurvatureRule::Equation472},
        {StoredOptions(19, 1).Words({30}), 30, CurvatureRule::StateI},
        {StoredOptions(19, 0), 12, CurvatureRule::StateI},
        {StoredOptions(0, 2), 12, CurvatureRule::StateI},
    };
    for (const auto& [bytes, divisions, rule] : cases) {
        const ZPLR_BerechnungsOption options = ReadOptions(bytes);
        EXPECT_EQ(options.divisionCount, divisions);
        EXPECT_EQ(options.curvatureRule, rule);
    }
}

TEST(Options, OnlyTheStoredWord1TakesTheUsersCreepValue) {
    EXPECT_EQ(ReadOptions(StoredOptions(19, 0, 1, 1)).creepMode, CreepMode::ByUser);
    EXPECT_EQ(ReadOptions(StoredOptions(19, 0, 1, 2)).creepMode, CreepMode::FromTable);
}

// A plane word of 3 and division counts of 0 and 121 are refused, so neither reaches the kernel.
TEST(Options, ImpossibleStoredValuesAreDamage) {
    EXPECT_THROW(ReadOptions(StoredOptions(20, 0, 3).Words({12, 1})), DamagedFile);
    EXPECT_THROW(ReadOptions(StoredOptions(20, 0).Words({0, 1})), DamagedFile);
    EXPECT_THROW(ReadOptions(StoredOptions(20, 0).Words({121, 1})), DamagedFile);
}

// Returns the text of the refusal, or an empty string when the values are read. The plane,
// divisions and rule are valid here, so a refusal can come only from the given values. An
// exception of another type is not caught and fails the test.
std::string RefusalOf(const StoredValues& values) {
    try {
        ReadOptions(StoredOptions(20, 0, 1, 0, values).Words({12, 1}));
    } catch (const DamagedFile& damage) {
        return damage.what();
    }
    return {};
}

// The values that the dialogs refuse, as far as the kernel computes with them. The fuzzer's concrete had
// fck = 6e-39 N/mm², γc = 1e20 and εcu = 3e38 ‰, and the kernel worked on it for more than a second.
TEST(Options, ValuesThatTheDialogsRefuseAreDamage) {
    using testing::HasSubstr;
    // Resetting the values before each case leaves one bad number at a time, so the message must
    // name that one. The creep value is refused even though mode 0 would not use it.
    StoredValues values;
    values.concrete[1] = 6e-39f;
    EXPECT_THAT(RefusalOf(values),
                HasSubstr("Der Baustoffwert fck = 6e-39 N/mm² liegt außerhalb von 1 bis 200 N/mm²."));
    values = {};
    values.concrete[5] = 1e20f;
    EXPECT_THAT(RefusalOf(values), HasSubstr("Der Baustoffwert γc = 1e+20 liegt außerhalb von 1 bis 5."));
    values = {};
    values.concrete[3] = 3e38f;
    EXPECT_THAT(RefusalOf(values), HasSubstr("εcu = 3e+38 ‰"));
    values = {};
    values.steel[5] = 501;
    EXPECT_THAT(RefusalOf(values), HasSubstr("εuk = 501 ‰ liegt außerhalb von 1 bis 500 ‰"));
    values = {};
    values.imperfection = 1e28f;
    EXPECT_THAT(RefusalOf(values),
                HasSubstr("Die geometrische Imperfektion von 1e+28 m liegt außerhalb von 0 bis 10 m"));
    values = {};
    values.creep = 10;
    EXPECT_THAT(RefusalOf(values), HasSubstr("Die eingegebene Kriechzahl 10 ist nicht kleiner als 10"));

    values = {};
    // Values on the very limits are accepted, such as fck = 200, γc = 5 and 1, and εuk = 500 and
    // 1. Creep is the exception with an open upper end: 10 was refused above, so 9.99 is used
    // here.
    values.concrete = {1e5f, 200, 20, 10, 10, 5, 1};
    values.steel = {1e6f, 2000, 5, 1, 500, 1};
    values.creep = 9.99f;
    values.imperfection = 10;
    EXPECT_EQ(RefusalOf(values), "");
}

// The dialog of an own material keeps its ranges in the framework, which knows nothing of the kernel.
TEST(Options, TheMaterialDialogTakesTheRangesOfTheKernel) {
    using colsolver::MaterialRange;
    // Looks up the range of a value by its key and converts it to the kernel's unit. An unknown
    // key is reported as a failure with its name, and the zeros returned let the remaining
    // comparisons run.
    const auto rangeOf = [](const ZMatBase& material, std::string_view key, double kernelPerShown = 1) {
        for (const appframe::MaterialValue& value : material.GetValues()) {
            if (value.key == key) return std::pair(value.minimum * kernelPerShown, value.maximum * kernelPerShown);
        }
        ADD_FAILURE() << key;
        return std::pair(0.0, 0.0);
    };
    const auto bounds = [](MaterialRange range) { return std::pair(range.least, range.most); };
    // The moduli are shown in kilonewtons but the kernel takes newtons, so their limits are
    // multiplied by 1000 before the comparison. The other ranges must agree as they stand.
    constexpr double kNewtonsPerKilonewton = 1000;
    const ZMatConcrete concrete;
    EXPECT_EQ(rangeOf(concrete, "effectOfAction", kNewtonsPerKilonewton), bounds(colsolver::kConcreteModulusRange));
    EXPECT_EQ(rangeOf(concrete, "fck"), bounds(colsolver::kConcreteStrengthRange));
    EXPECT_EQ(rangeOf(concrete, "fctm"), bounds(colsolver::kTensileStrengthRange));
    EXPECT_EQ(rangeOf(concrete, "epsC1"), bounds(colsolver::kPeakStrainRange));
    EXPECT_EQ(rangeOf(concrete, "epsCu"), bounds(colsolver::kUltimateStrainRange));
    const ZMatConcreteSteel steel;
    EXPECT_EQ(rangeOf(steel, "effectOfAction", kNewtonsPerKilonewton), bounds(colsolver::kSteelModulusRange));
    EXPECT_EQ(rangeOf(steel, "fyk"), bounds(colsolver::kYieldStrengthRange));
    EXPECT_EQ(rangeOf(steel, "epsUk"), bounds(colsolver::kSteelStrainRange));
    // The list needs its type written out, because pointers to two different classes give no
    // common type to deduce.
    for (const ZMatBase* material : std::initializer_list<const ZMatBase*>{&concrete, &steel}) {
        for (std::string_view key : {"gammaFundamental", "gammaAccidental"}) {
            EXPECT_EQ(rangeOf(*material, key), bounds(colsolver::kPartialFactorRange)) << key;
        }
    }
}

}  // namespace
}  // namespace colapp
