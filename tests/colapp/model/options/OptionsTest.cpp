#include <gtest/gtest.h>

#include "colapp/model/options/ZPLR_BerechnungsOption.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/support/StoredBytes.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

ColumnKernelBlock Filled(const ZPLR_BerechnungsOption& options, float h0 = 50) {
    ColumnKernelBlock block{};
    options.FillKernelBlock(block, h0);
    return block;
}

// Up to the combination rule, with which the oldest versions end.
HandBuilt StoredOptions(std::uint8_t major, std::uint8_t minor, std::int16_t plane = 1, std::int16_t creepMode = 0) {
    HandBuilt bytes;
    bytes.Version(major, minor);
    bytes.NewClass("ZMatConcrete").Raw(StoredBytesOf(ZMatConcrete()));
    bytes.NewClass("ZMatConcreteSteel").Raw(StoredBytesOf(ZMatConcreteSteel()));
    bytes.String("B").Floats({29000, 20, 2.3f, 3.5f, 2.2f, 1.5f, 1.3f}).Words({1});
    bytes.String("S").Floats({210000, 420, 1.15f, 1.05f, 10, 5});
    bytes.Words({creepMode, 1}).Floats({2.5f, 0.02f}).Words({plane, 1});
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

TEST(Options, MaterialValuesAreTakenByTheirMagnitude) {
    ZMatConcrete concrete;
    concrete.fck = -45e3;
    concrete.epsCu = -3.1;
    ZPLR_BerechnungsOption options;
    options.SetConcrete(concrete);
    EXPECT_EQ(options.fck, 45);
    EXPECT_EQ(options.epsCu, 3.1f);
}

TEST(Options, CreepComesFromTheUserOrFromTheTableForTheClimate) {
    ZPLR_BerechnungsOption options;
    options.creepValue = 1.25f;
    EXPECT_EQ(Filled(options, 150).creepCoefficient, 1.25f);
    options.creepMode = CreepMode::FromTable;
    EXPECT_FLOAT_EQ(Filled(options, 150).creepCoefficient, 2.5f);
    options.humidClimate = true;
    EXPECT_FLOAT_EQ(Filled(options, 150).creepCoefficient, 1.7f);
}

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

TEST(Options, ImpossibleStoredValuesAreDamage) {
    EXPECT_THROW(ReadOptions(StoredOptions(20, 0, 3).Words({12, 1})), DamagedFile);
    EXPECT_THROW(ReadOptions(StoredOptions(20, 0).Words({0, 1})), DamagedFile);
    EXPECT_THROW(ReadOptions(StoredOptions(20, 0).Words({121, 1})), DamagedFile);
}

}  // namespace
}  // namespace colapp
