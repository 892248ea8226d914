/*
 * Builds loads of the different kinds and checks what their values do on the way to the kernel, to
 * another column, to a bending plane and to a file. Most cases start from NumberedLoad, whose
 * consecutive values show at once when two values are swapped, dropped or zeroed. ValuesOf then
 * reads the values back as a plain vector for comparison. Tables of expected results drive the
 * loops, so a new kind needs a row in several of them. The last two cases go through stored bytes
 * and need RegisterLoadClasses for reading.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "colapp/model/loads/LoadKinds.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/support/StoredBytes.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using enum LoadKind;
using Floats = std::vector<float>;

// On the nodes 2 to 4, with the stored values 11, 12, ...
std::unique_ptr<ZPLR_Last> NumberedLoad(LoadKind kind) {
    // A kind with two values gets 11 and 12, one with four gets 11 to 14. None of them is zero, so
    // a zero in a result was put there by the code under test.
    auto load = CreateLoad(kind);
    load->SetVonKnoten(2);
    load->SetBisKnoten(4);
    float next = 11;
    for (float& value : load->Values()) value = next++;
    return load;
}

Floats ValuesOf(const ZPLR_Last& load) { return {load.Values().begin(), load.Values().end()}; }

// The setters can be chained, and the order of Values() is what the kernel export and the plane
// reduction below are checked against. The dead load is the exception here: it has no setter call
// because its default of 25 is itself the expectation.
TEST(LoadKinds, NamedValuesAreTheStoredOnesInTheirOrder) {
    EXPECT_EQ(ValuesOf(ZPLR_Eigengewicht()), Floats{25});
    EXPECT_EQ(ValuesOf(ZPLR_VertikalLast().SetV(1)), Floats{1});
    EXPECT_EQ(ValuesOf(ZPLR_HorizontalLast().SetHx(1).SetHy(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_EinzelMoment().SetMx(1).SetMy(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_LinienLast_X().SetLX_o(1).SetLX_u(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_LinienLast_Y().SetLY_o(1).SetLY_u(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_LinienLast_Z().SetLZ_o(1).SetLZ_u(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_Temperature().SetDTX(1).SetDTY(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_Zwangsverformung_X().SetZX_phi(1).SetZX_v(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_Zwangsverformung_Y().SetZY_phi(1).SetZY_v(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_Schiefstellung().SetVx(1).SetVy(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_Vorverformung().SetEx(1).SetEy(2)), (Floats{1, 2}));
    EXPECT_EQ(ValuesOf(ZPLR_EndeMomente().SetMx_o(1).SetMx_u(2).SetMy_o(3).SetMy_u(4)), (Floats{1, 2, 3, 4}));
}

TEST(LoadKinds, EachExportsItsKernelRecord) {
    const struct {
        LoadKind kind;
        std::string_view code;
        int posB;
        float value1, value2;
    } records[] = {
        {Eigengewicht, "V ", 3, 11, 0},        {VertikalLast, "V ", 4, 0, 11},    {HorizontalLast, "H ", 4, 11, 12},
        {EinzelMoment, "M ", 4, 11, 12},       {LinienLast_X, "LX", 3, 11, 12},   {LinienLast_Y, "LY", 3, 11, 12},
        {LinienLast_Z, "LZ", 3, 11, 12},       {Temperature, "DT", 3, 11, 12},    {Zwangsverformung_X, "ZX", 4, 12, 11},
        {Zwangsverformung_Y, "ZY", 4, 12, 11}, {Schiefstellung, "V1", 3, 11, 12}, {Vorverformung, "V2", 3, 11, 12},
    };
    // One block serves all kinds, so the records pile up and the index has to be taken from
    // loadCount before the call that appends. Point loads and imposed deformations keep the end
    // node 4, while loads along a stretch end at 3, one less than the node. The imposed
    // deformations hand over their two values swapped, 12 before 11.
    ColumnKernelBlock block{};
    for (const auto& record : records) {
        SCOPED_TRACE(static_cast<int>(record.kind));
        const int index = block.loadCount;
        ASSERT_TRUE(NumberedLoad(record.kind)->FillKernelRecord(block, 1.5f));
        EXPECT_EQ(std::string_view(block.loadCode[index], 2), record.code);
        EXPECT_EQ(block.loadPosA[index], 2);
        EXPECT_EQ(block.loadPosB[index], record.posB);
        EXPECT_EQ((Floats{block.loadValue1[index], block.loadValue2[index], block.loadFactor1[index],
                          block.loadFactor2[index]}),
                  (Floats{record.value1, record.value2, 1.5f, 0.7f}));
    }
    // End moments report success but append no record: after the twelve kinds of the table the
    // count is still 12.
    EXPECT_TRUE(NumberedLoad(EndeMomente)->FillKernelRecord(block, 1.5f));
    EXPECT_EQ(block.loadCount, 12);
}

// The loads start on nodes 2 to 4 and are offered the nodes 1 to 5. The first group stretches over
// the full range, the second collapses onto the first node, and the third keeps its own 2 to 4.
TEST(LoadKinds, EachFitsItselfToTheModelColumn) {
    const struct {
        std::vector<LoadKind> kinds;
        std::pair<int, int> nodes;
    } groups[] = {
        {{Eigengewicht, LinienLast_X, LinienLast_Y, LinienLast_Z, EndeMomente}, {1, 5}},
        {{VertikalLast, HorizontalLast, EinzelMoment}, {1, 1}},
        {{Temperature, Zwangsverformung_X, Zwangsverformung_Y, Schiefstellung, Vorverformung}, {2, 4}},
    };
    for (const auto& [kinds, nodes] : groups) {
        for (LoadKind kind : kinds) {
            const auto load = NumberedLoad(kind);
            load->SetKnoten(1, 5);
            EXPECT_EQ(std::pair(load->GetVonKnoten(), load->GetBisKnoten()), nodes) << load->ClassName();
        }
    }
}

// A value that acts in the other plane becomes 0 but keeps its place, so the number of values
// stays the same. Moments go the opposite way to forces: a horizontal load keeps its first value
// in XZ, a single moment its second.
TEST(LoadKinds, EachKeepsTheValuesOfTheBendingPlane) {
    const struct {
        LoadKind kind;
        Floats inXZ, inYZ;
    } cases[] = {
        {Eigengewicht, {11}, {11}},
        {VertikalLast, {11}, {11}},
        {HorizontalLast, {11, 0}, {0, 12}},
        {EinzelMoment, {0, 12}, {11, 0}},
        {LinienLast_X, {11, 12}, {0, 0}},
        {LinienLast_Y, {0, 0}, {11, 12}},
        {LinienLast_Z, {11, 12}, {11, 12}},
        {Temperature, {11, 0}, {0, 12}},
        {Zwangsverformung_X, {0, 12}, {11, 0}},
        {Zwangsverformung_Y, {11, 0}, {0, 12}},
        {Schiefstellung, {11, 0}, {0, 12}},
        {Vorverformung, {11, 0}, {0, 12}},
        {EndeMomente, {11, 12, 13, 14}, {11, 12, 13, 14}},
    };
    for (const auto& [kind, inXZ, inYZ] : cases) {
        for (const auto& [plane, expected] : {std::pair(BendingPlane::XZ, inXZ), std::pair(BendingPlane::YZ, inYZ),
                                              std::pair(BendingPlane::Skew, ValuesOf(*NumberedLoad(kind)))}) {
            // ReduceToPlane changes the load itself, so a fresh one is built for each plane.
            // Otherwise the zeros of XZ would carry over into YZ.
            const auto load = NumberedLoad(kind);
            SCOPED_TRACE(load->ClassName());
            // The result is false just when both values of a two-value load are gone. A list of
            // one or four values never equals {0, 0}, so dead loads, vertical loads and end
            // moments are expected to stay in any plane.
            EXPECT_EQ(load->ReduceToPlane(plane), (expected != Floats{0, 0}));
            EXPECT_EQ(ValuesOf(*load), expected);
        }
    }
}

// An inclination of -0.0005 still counts although it is negative, whereas 0.0003 is dropped, so
// the limit works on the magnitude and lies between the two. The line load and the vertical load
// stay even though no value was set, because their kind and plane decide and not their size.
TEST(LoadKinds, OnlyLoadsOfTwoPlanesVanishByTheirSize) {
    ZPLR_Schiefstellung inclination;
    inclination.SetVx(-0.0005f);
    EXPECT_TRUE(inclination.ReduceToPlane(BendingPlane::Skew));
    inclination.SetVx(0.0003f);
    EXPECT_FALSE(inclination.ReduceToPlane(BendingPlane::Skew));
    EXPECT_TRUE(ZPLR_LinienLast_X().ReduceToPlane(BendingPlane::XZ));
    EXPECT_TRUE(ZPLR_VertikalLast().ReduceToPlane(BendingPlane::XZ));
}

TEST(LoadKinds, AnImposedDeformationStoresItsRotationFirstInEveryVersion) {
    // The four floats end with the rotation 0.002 and then the displacement 0.01; the creep factor
    // 0.25 stands before them. Reading a file of version 9 and storing it again must give the
    // bytes of version 20, with nothing but the version changed.
    const auto stored = [](std::uint8_t major) {
        HandBuilt bytes;
        bytes.Version(major, 0).Version(major, 0).String("Senkung").Long(18);
        return bytes.Words({3, 3}).Floats({1, 0.25f, 0.002f, 0.01f}).Data();
    };
    for (std::uint8_t major : {9, 20}) {
        const auto load = ReadStored<ZPLR_Zwangsverformung_X>(stored(major), RegisterLoadClasses);
        EXPECT_EQ(load.GetZX_phi(), 0.002f);
        EXPECT_EQ(load.GetZX_v(), 0.01f);
        EXPECT_EQ(load.GetKriechFaktor(), 0.25f);
        EXPECT_EQ(StoredBytesOf(load), stored(20));
    }
}

TEST(LoadKinds, EachSurvivesCopyingAndStoringAsItsOwnClass) {
    ZLoadManager manager;
    ZLoadGroup& group = manager.AddLoadCase(manager.AddAction(ActionKind::Permanent, "G"), "1").GetLoadGroup();
    // The kinds must be numbered from 1 without gaps for this cast to reach all of them. The
    // differing names make a changed order visible in the stored bytes.
    for (int kind = 1; kind <= kLoadKindCount; ++kind) {
        group.AddLoad(NumberedLoad(static_cast<LoadKind>(kind))).SetNameText("Last " + std::to_string(kind));
    }

    // The manager is copied first and the copy is stored, so a load that loses its class in either
    // step shows up below.
    const auto read = ReadStored<ZLoadManager>(StoredBytesOf(ZLoadManager(manager)), RegisterLoadClasses);
    const auto originals = ColumnLoads(group);
    const auto loads = ColumnLoads(read);
    ASSERT_EQ(loads.size(), originals.size());
    for (int index = 0; index < kLoadKindCount; ++index) {
        const auto& load = *loads[index];
        const auto& original = *originals[index];
        // On references to polymorphic objects typeid gives the class of the object itself, which
        // is what must survive. The type number runs 9 ahead of the kind, for example 18 for kind
        // 9.
        EXPECT_EQ(typeid(load), typeid(original));
        EXPECT_EQ(static_cast<int>(loads[index]->GetLoadKind()), index + 1);
        EXPECT_EQ(loads[index]->GetTypeNumber(), index + 10);
        EXPECT_EQ(StoredBytesOf(*loads[index]), StoredBytesOf(*originals[index]));
    }
}

}  // namespace
}  // namespace colapp
