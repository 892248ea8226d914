/*
 * Drives the dialog for a single column load through its widgets and checks which kinds, nodes and
 * value fields it offers, what it refuses and what ends up in the stored load. The conditions
 * handed to the load manager dialog, either a model column or a general column of four nodes,
 * decide what is on offer. Define and Change open the load dialog directly for a new or an
 * existing load, while the first test goes through the manager's own buttons. Dialogs run modally,
 * so each work function has to end with OK or Cancel, and stored values are checked after that.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "appframe/core/Format.h"
#include "colapp/model/loads/LoadKinds.h"
#include "resources/colinput/InputDialogs.h"
#include "tests/colapp/dialogs/loads/LoadDialogFixture.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using enum LoadKind;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The order matters: a field's letter minus 'A' is its index here, and its last character is the
// letter that ShownFields reports.
constexpr const char* kFields[] = {"valueA", "valueB", "valueC", "valueD"};

// The end moments depend on these flags: pinnedXZ permits the fields A and C, pinnedYZ the fields
// B and D, and with neither the kind is not offered. A flag that is false leaves that plane at the
// default of the geometry.
LoadConditions ModelColumn(bool pinnedXZ, bool pinnedYZ) {
    ZPLR_ModelGeometrie column;
    if (pinnedXZ) column.endsXZ = std::make_unique<ZPLR_ModelLagerungAufAuf>();
    if (pinnedYZ) column.endsYZ = std::make_unique<ZPLR_ModelLagerungAufAuf>();
    return LoadConditions::OfModelColumn(column);
}

// The entry is found by its displayed text, so the kind must be on offer under the name that its
// layout gives.
void ChooseKind(QDialog& dialog, LoadKind kind) { Choose(dialog, "kinds", LoadText(LayoutOf(kind).name)); }

// "AB" while the fields A and B are shown.
std::string ShownFields(const QDialog& dialog) {
    // Letters come out in the order of kFields, so results can be compared with a literal such as
    // "AC".
    std::string shown;
    for (const std::string field : kFields) {
        if (IsShown(dialog, field.c_str())) shown += field.back();
    }
    return shown;
}

// Types 1 into A, 2 into B and so on, each times the factor.
void FillShownFields(QDialog& dialog, int factor) {
    // The number follows the letter and not the position among the shown fields: with only A and C
    // shown and factor 10, they receive 10 and 30. The shown fields are determined once, before
    // the first one is typed into.
    for (char field : ShownFields(dialog))
        Type(dialog, kFields[field - 'A'], QString::number((field - 'A' + 1) * factor));
}

// Takes the first load without checking that there are no others; at() throws if the manager holds
// none.
const ZPLR_Last& OnlyLoad(const SLoadManagerDlg& manager) { return *ColumnLoads(manager.GetLoadManager()).at(0); }

// Works the dialog for a new load, and returns the load if there is one.
std::unique_ptr<ZPLR_Last> Define(const LoadConditions& conditions, const std::function<void(QDialog&)>& work,
                                  bool permanent = true) {
    // The manager is never shown and only supplies the conditions. The result of the modal run is
    // not needed, since TakeLoad returns null after Cancel.
    SLoadManagerDlg manager({}, conditions);
    SLastDlg dialog(permanent, "Last 1", manager);
    RunModal(dialog, [&] { work(dialog); });
    return dialog.TakeLoad();
}

// Edits the caller's load in place: OK writes to it, Cancel leaves it as it was. The dialog is
// opened for an action that is not permanent, so self-weight is not among the kinds on offer.
void Change(ZPLR_Last& load, const LoadConditions& conditions, const std::function<void(QDialog&)>& work) {
    SLoadManagerDlg manager({}, conditions);
    SLastDlg dialog(false, load, manager);
    RunModal(dialog, [&] { work(dialog); });
}

// Each kind is created with tens, reopened to see the same tens, then overwritten with ones, so
// the stored values prove that the second OK took effect. The stored order may differ from the
// fields: for the end moments A=1, B=2, C=3, D=4 are stored as 4, 2, 3, 1. The nodes are the
// defaults, as no test step chooses any; an imposed deformation starts at node 4, the only one
// with rigid conditions here.
TEST(LoadDialog, EveryKindCanBeCreatedReopenedAndChanged) {
    const struct {
        LoadKind kind;
        std::string fields;
        std::vector<float> stored;  // 1 for A, 2 for B, and so on
        int first, last;
        float creep;
    } cases[] = {
        {Eigengewicht, "A", {1}, 1, 4, 1},
        {VertikalLast, "B", {2}, 1, 1, 0.7f},
        {HorizontalLast, "AB", {1, 2}, 1, 1, 0.7f},
        {EinzelMoment, "AB", {1, 2}, 1, 1, 0.7f},
        {LinienLast_X, "AB", {1, 2}, 1, 4, 0.7f},
        {LinienLast_Y, "AB", {1, 2}, 1, 4, 0.7f},
        {LinienLast_Z, "AB", {1, 2}, 1, 4, 0.7f},
        {Temperature, "AB", {1, 2}, 1, 4, 0},
        {Zwangsverformung_X, "AB", {2, 1}, 4, 4, 0},  // the rotation is stored first
        {Zwangsverformung_Y, "AB", {2, 1}, 4, 4, 0},
        {Schiefstellung, "AB", {1, 2}, 1, 4, 0.7f},
        {Vorverformung, "AB", {1, 2}, 1, 4, 0.7f},
        {EndeMomente, "ABCD", {4, 2, 3, 1}, 1, 2, 0.7f},  // Mx at head and foot, then My
    };
    for (const auto& expected : cases) {
        const int number = static_cast<int>(expected.kind);
        SCOPED_TRACE(number);
        // End moments exist only for a model column, and both planes must be pinned for all four
        // fields to show. The action is permanent because self-weight is offered only then.
        SLoadManagerDlg manager(OneAction(), expected.kind == EndeMomente ? ModelColumn(true, true) : FourNodes());
        ASSERT_TRUE(RunModal(manager, [&] {
            Open(manager, "newLoad", [&](QDialog& dialog) {
                ChooseKind(dialog, expected.kind);
                EXPECT_EQ(ShownFields(dialog), expected.fields);
                FillShownFields(dialog, 10);
                Screenshot(dialog, Wording(Format("load-%02d", number)));
                PressOk(dialog);
            });
            Open(manager, "edit", [&](QDialog& dialog) {
                // The kind is fixed once a load exists; only its values can be changed.
                EXPECT_FALSE(IsEnabled(dialog, "kinds"));
                for (char field : expected.fields) {
                    EXPECT_EQ(TextOf(dialog, kFields[field - 'A']), std::to_string((field - 'A' + 1) * 10));
                }
                FillShownFields(dialog, 1);
                Screenshot(dialog, Wording(Format("load-%02d-edit", number)));
                PressOk(dialog);
            });
            // The manager has to be confirmed as well, or RunModal would not return true and the
            // assertion would end the whole test at this kind.
            PressOk(manager);
        }));
        const ZPLR_Last& load = OnlyLoad(manager);
        EXPECT_EQ(load.GetLoadKind(), expected.kind);
        EXPECT_EQ(load.GetTypeNumber(), 9 + number);
        EXPECT_THAT(load.Values(), ElementsAreArray(expected.stored));
        EXPECT_EQ(load.GetVonKnoten(), expected.first);
        EXPECT_EQ(load.GetBisKnoten(), expected.last);
        EXPECT_EQ(load.GetKriechFaktor(), expected.creep);
    }
}

// The gaps in the lists are the rules: 1 (self-weight) needs a permanent action, 5 and 6 (line
// loads in X and Y) drop out when the bending plane excludes their direction, 11 and 12 drop out
// when an imperfection is already given, and 13 (end moments) needs a pinned plane of a model
// column. A model column also lacks 8 to 12. The order of the entries is compared too.
TEST(LoadDialog, OffersTheKindsThatFitTheDocument) {
    LoadConditions withImperfection = FourNodes(BendingPlane::YZ);
    withImperfection.imperfectionGiven = true;
    const struct {
        LoadConditions conditions;
        bool permanent;
        std::vector<int> kinds;
    } cases[] = {
        {FourNodes(BendingPlane::XZ), false, {2, 3, 4, 5, 7, 8, 9, 10, 11, 12}},
        {withImperfection, true, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {ModelColumn(false, false), true, {1, 2, 3, 4, 5, 6, 7}},
        {ModelColumn(false, true), false, {2, 3, 4, 5, 6, 7, 13}},
    };
    for (const auto& expected : cases) {
        std::vector<std::string> names;
        for (int kind : expected.kinds) names.push_back(LoadText(LayoutOf(static_cast<LoadKind>(kind)).name));
        const auto look = [&](QDialog& dialog) {
            EXPECT_EQ(EntriesOf(dialog, "kinds"), names);
            PressCancel(dialog);
        };
        EXPECT_EQ(Define(expected.conditions, look, expected.permanent), nullptr);
    }
}

// In a single bending plane, one of the two values is hidden and must be stored as zero. The
// stored position is not always that of the field: for Zwangsverformung_X in XZ, -3 in field A is
// stored second, because the rotation comes first.
TEST(LoadDialog, OnlyTheValuesOfTheBendingPlaneAreShownDemandedAndStored) {
    using enum BendingPlane;
    const struct {
        LoadKind kind;
        BendingPlane plane;
        const char* field;
        TextId missing;
        std::vector<float> stored;
    } cases[] = {
        {HorizontalLast, XZ, "valueA", text::NoHorizontalForce, {-3, 0}},
        {HorizontalLast, YZ, "valueB", text::NoHorizontalForce, {0, -3}},
        {EinzelMoment, XZ, "valueB", text::NoPointMoment, {0, -3}},
        {EinzelMoment, YZ, "valueA", text::NoPointMoment, {-3, 0}},
        {Temperature, YZ, "valueB", text::NoTemperatureDifference, {0, -3}},
        {Zwangsverformung_X, XZ, "valueA", text::NoImposedDeformationX, {0, -3}},
        {Zwangsverformung_Y, XZ, "valueB", text::NoImposedDeformationY, {-3, 0}},
        {Schiefstellung, XZ, "valueA", text::NoInclination, {-3, 0}},
        {Vorverformung, YZ, "valueB", text::NoLoadValue, {0, -3}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        const auto load = Define(FourNodes(expected.plane), [&](QDialog& dialog) {
            // This kind shows both fields in every plane, so 7 goes into A and 14 into B. After
            // the switch to the tested kind, the zero expected for the hidden field shows that its
            // earlier number is not carried into the load.
            ChooseKind(dialog, LinienLast_Z);
            FillShownFields(dialog, 7);
            ChooseKind(dialog, expected.kind);
            // Holds only if exactly one field is shown, as a second letter would make the text
            // longer than the field's name.
            EXPECT_EQ("value" + ShownFields(dialog), expected.field);
            // A value this close to zero is refused with the same message as a missing one,
            // whereas -3 passes: the size counts, not the sign.
            Type(dialog, expected.field, "0.0004");
            ExpectRefusal(dialog, expected.field, LoadText(expected.missing));
            Type(dialog, expected.field, "-3");
            PressOk(dialog);
        });
        ASSERT_TRUE(load);
        EXPECT_THAT(load->Values(), ElementsAreArray(expected.stored));
    }
}

// The controls that each kind shows in each bending plane: "F" and "L" the first and the last node, then the value
// fields. The node at the foot is rigid in every direction, so that an imposed deformation shows what its plane allows.
TEST(LoadDialog, EachKindShowsWhatItsPlaneTakes) {
    using enum BendingPlane;
    const struct {
        LoadKind kind;
        const char* inXZ;  // null where the kind is not on offer
        const char* inYZ;
        const char* skew;
    } cases[] = {
        {Eigengewicht, "FLA", "FLA", "FLA"},     {VertikalLast, "FB", "FB", "FB"},
        {HorizontalLast, "FA", "FB", "FAB"},     {EinzelMoment, "FB", "FA", "FAB"},
        {LinienLast_X, "FLAB", nullptr, "FLAB"}, {LinienLast_Y, nullptr, "FLAB", "FLAB"},
        {LinienLast_Z, "FLAB", "FLAB", "FLAB"},  {Temperature, "FLA", "FLB", "FLAB"},
        {Zwangsverformung_X, "FA", "FB", "FAB"}, {Zwangsverformung_Y, "FB", "FA", "FAB"},
        {Schiefstellung, "FLA", "FLB", "FLAB"},  {Vorverformung, "FLA", "FLB", "FLAB"},
    };
    for (const auto& expected : cases) {
        const std::pair<BendingPlane, const char*> planes[] = {
            {XZ, expected.inXZ}, {YZ, expected.inYZ}, {Skew, expected.skew}};
        for (const auto& [plane, fields] : planes) {
            SCOPED_TRACE(Format("kind %d, plane %d", static_cast<int>(expected.kind), static_cast<int>(plane)));
            const char* const shown = fields;
            Define(FourNodes(plane), [&](QDialog& dialog) {
                const auto kinds = EntriesOf(dialog, "kinds");
                const bool offered =
                    std::find(kinds.begin(), kinds.end(), LoadText(LayoutOf(expected.kind).name)) != kinds.end();
                EXPECT_EQ(offered, shown != nullptr);
                // Both conditions are needed: a kind that is not offered cannot be chosen, and a
                // null expectation must not be compared with a string. A mismatch has already been
                // reported by the line above.
                if (offered && shown) {
                    ChooseKind(dialog, expected.kind);
                    const std::string nodes =
                        std::string(IsShown(dialog, "firstNode") ? "F" : "") + (IsShown(dialog, "lastNode") ? "L" : "");
                    EXPECT_EQ(nodes + ShownFields(dialog), shown);
                    EXPECT_TRUE(IsShown(dialog, "creepFactor") && IsShown(dialog, "name"));
                    EXPECT_FALSE(IsShown(dialog, "hint"));
                }
                PressCancel(dialog);
            });
        }
    }
}

// The last node must lie below the first, so node 4 cannot be a first node. A last node that is
// still valid is kept when the first changes: with 3 as the last, moving the first to 2 leaves 3.
// On reopening, moving the first to 3 rules that out, and the last becomes 4.
TEST(LoadDialog, TheLastNodeFollowsTheFirst) {
    const auto load = Define(FourNodes(), [](QDialog& dialog) {
        ChooseKind(dialog, LinienLast_X);
        EXPECT_THAT(EntriesOf(dialog, "firstNode"), ElementsAre("1", "2", "3"));
        Choose(dialog, "lastNode", "3");
        Choose(dialog, "firstNode", "2");
        EXPECT_THAT(EntriesOf(dialog, "lastNode"), ElementsAre("3", "4"));
        EXPECT_EQ(TextOf(dialog, "lastNode"), "3");
        Type(dialog, "valueB", "5");
        // A decimal comma is accepted; the reopened dialog shows the number with a point.
        Type(dialog, "creepFactor", "0,3");
        PressOk(dialog);
    });
    ASSERT_TRUE(load);
    Change(*load, FourNodes(), [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "firstNode") + TextOf(dialog, "lastNode"), "23");
        EXPECT_EQ(TextOf(dialog, "creepFactor"), "0.3");
        Choose(dialog, "firstNode", "3");
        PressOk(dialog);
    });
    EXPECT_EQ(load->GetVonKnoten(), 3);
    EXPECT_EQ(load->GetBisKnoten(), 4);
}

// The force of 200 is valid by itself, but must not reach the load either when the creep factor
// beside it is refused. The expected 0.7 is the factor a new vertical load starts with.
TEST(LoadDialog, ARefusedOrCancelledChangeLeavesTheLoadAlone) {
    ZPLR_VertikalLast load;
    load.SetV(100);
    Change(load, FourNodes(), [](QDialog& dialog) {
        Type(dialog, "valueB", "200");
        Type(dialog, "creepFactor", "1.2");
        ExpectRefusal(dialog, "creepFactor", LoadText(TextId{11200}));
        PressCancel(dialog);
    });
    EXPECT_EQ(load.GetV(), 100);
    EXPECT_EQ(load.GetKriechFaktor(), 0.7f);
}

TEST(LoadDialog, SelfWeightMustBePositive) {
    // No kind is chosen, because self-weight is the one selected when the dialog opens for a
    // permanent action, which is Define's default.
    Define(FourNodes(), [](QDialog& dialog) {
        Type(dialog, "valueA", "-25");
        ExpectRefusal(dialog, "valueA", LoadText(text::NoUnitWeight));
        PressCancel(dialog);
    });
}

// Only nodes with a suitable rigid condition are offered, and each shows just the values it can
// take. Index 0 is node 1, rigid against the shift, so A is demanded; index 2 is node 3, rigid
// against the rotation, so only B appears. Node 4 is rigid from the start.
TEST(LoadDialog, AnImposedDeformationFollowsTheRigidConditionsOfItsNode) {
    LoadConditions conditions = FourNodes();
    conditions.supports[0].restraints[Auflager::kX].kind = RestraintKind::Rigid;
    conditions.supports[2].restraints[Auflager::kRotX].kind = RestraintKind::Rigid;
    Define(conditions, [](QDialog& dialog) {
        ChooseKind(dialog, Zwangsverformung_X);
        EXPECT_THAT(EntriesOf(dialog, "firstNode"), ElementsAre("1", "3", "4"));
        ExpectRefusal(dialog, "valueA", LoadText(text::NoImposedShiftX));
        Choose(dialog, "firstNode", "3");
        EXPECT_EQ(ShownFields(dialog), "B");
        ExpectRefusal(dialog, "valueB", LoadText(text::NoImposedRotationX));
        PressCancel(dialog);
    });

    // Replaces all four supports by default ones, which have no rigid condition, so the foot no
    // longer qualifies either.
    conditions.supports.assign(4, Auflager());
    Define(conditions, [](QDialog& dialog) {
        ChooseKind(dialog, Zwangsverformung_Y);
        EXPECT_EQ(TextOf(dialog, "hint"), LoadText(text::NoRigidSupport));
        EXPECT_FALSE(IsEnabled(dialog, "ok"));
        Screenshot(dialog, "load-refusing");
        // The block on OK belongs to the chosen kind and has to be lifted when another one is
        // selected.
        ChooseKind(dialog, VertikalLast);
        EXPECT_TRUE(IsEnabled(dialog, "ok"));
        PressCancel(dialog);
    });
}

// The stored order is D, B, C, A, so 100 in field C becomes the third value. The 1500 typed into B
// for the vertical load must not turn up as the second. Reopened with only the YZ plane pinned,
// the load takes 40 from D as its first value and keeps the 100, although C is no longer
// permitted.
TEST(LoadDialog, AnEndMomentThatIsNotPermittedIsZeroInANewLoadAndKeptInAnOldOne) {
    const auto load = Define(ModelColumn(true, false), [](QDialog& dialog) {
        ChooseKind(dialog, VertikalLast);
        EXPECT_FALSE(IsShown(dialog, "firstNode") || IsShown(dialog, "creepFactor"));
        Type(dialog, "valueB", "1500");
        Screenshot(dialog, "load-model-column");
        ChooseKind(dialog, EndeMomente);
        EXPECT_EQ(ShownFields(dialog), "AC");
        ExpectRefusal(dialog, "valueA", LoadText(text::NoLoadValue));
        Type(dialog, "valueC", "100");
        PressOk(dialog);
    });
    ASSERT_TRUE(load);
    EXPECT_THAT(load->Values(), ElementsAre(0, 0, 100, 0));

    Change(*load, ModelColumn(false, true), [](QDialog& dialog) {
        Type(dialog, "valueD", "40");
        PressOk(dialog);
    });
    EXPECT_THAT(load->Values(), ElementsAre(40, 0, 100, 0));
}

// The line load in Y does not fit the XZ plane; self-weight is not offered because Change opens
// the dialog for an action that is not permanent. Each has its own message, and with no fields and
// no OK the dialog can only be cancelled.
TEST(LoadDialog, ALoadWhoseKindIsNoLongerOfferedCannotBeChanged) {
    const std::pair<LoadKind, TextId> cases[] = {{LinienLast_Y, text::LineLoadOutsidePlane},
                                                 {Eigengewicht, text::LoadKindWithdrawn}};
    for (const auto& expected : cases) {
        // The created load is a temporary that lasts until Change returns, which is after the
        // dialog has closed.
        Change(*CreateLoad(expected.first), FourNodes(BendingPlane::XZ), [&](QDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, "hint"), LoadText(expected.second));
            EXPECT_EQ(ShownFields(dialog), "");
            EXPECT_FALSE(IsEnabled(dialog, "ok"));
            PressCancel(dialog);
        });
    }
}

}  // namespace
}  // namespace colapp
