/*
 * Works the supports dialog through its grid and buttons and compares the restraints it returns.
 * The grid has a row for each of three nodes and four columns: two translations, then two
 * rotations. Choosing the entry for a new spring in a cell opens a second dialog for the
 * stiffness, which OpenSpring hands to the test. The results are read from the dialog member after
 * RunModal has returned.
 */
#include <gmock/gmock.h>

#include <QHeaderView>
#include <QScrollBar>

#include "appframe/core/Format.h"
#include "colapp/dialogs/supports/SAuflagerDlg.h"
#include "colapp/dialogs/supports/SFederwertDlg.h"
#include "resources/colinput/InputDialogs.h"
#include "resources/colinput/Model.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;
using enum RestraintKind;
using testing::ElementsAre;

class SupportsDialog : public testing::Test {
protected:
    // The choice in the cell does not return until the spring dialog is closed, so the work on
    // that dialog has to be passed in.
    void OpenSpring(int row, int column, const std::function<void(QDialog&)>& work) {
        Drive([&] { ChooseInCell(grid, row, column, newSpring); }, On<SFederwertDlg>(work));
    }

    void EnterSpring(int row, int column, const char* stiffness) {
        OpenSpring(row, column, [&](QDialog& spring) {
            Type(spring, "stiffness", stiffness);
            PressOk(spring);
        });
    }

    // Refers into the dialog's own supports, in the order kX, kY, kRotX, kRotY. A row out of range
    // throws through at().
    const auto& RestraintsOf(int row) const { return dialog.GetSupports().nodes.at(row).restraints; }

    const std::string newSpring = LoadText(text::NewSpringEntry);
    // Declared before grid, which is looked up in it; members are initialised in the order of
    // declaration.
    SAuflagerDlg dialog{ZPLR_Auflagers(3)};
    CWGRIDControl& grid = Find<CWGRIDControl>(dialog);
};

TEST_F(SupportsDialog, ASpringIsShownToSixDigitsAndOfferedInItsPairOfColumns) {
    ASSERT_TRUE(RunModal(dialog, [&] {
        EnterSpring(0, Auflager::kX, "1234567");
        EXPECT_EQ(grid.GetText(0, Auflager::kX), "1.23457e+06");
        // The spring entered under kX is offered under kY and in another row too, but not under
        // the rotations, where a stiffness has another unit.
        EXPECT_THAT(ChoicesOfCell(grid, 1, Auflager::kY), ElementsAre("frei", "starr", "1.23457e+06", newSpring));
        EXPECT_THAT(ChoicesOfCell(grid, 1, Auflager::kRotX), ElementsAre("frei", "starr", newSpring));
        ChooseInCell(grid, 0, Auflager::kY, "1.23457e+06");
        ChooseInCell(grid, 0, Auflager::kRotY, "starr");
        Screenshot(dialog, "supports");
        PressOk(dialog);
    }));
    // The rounded value is what is kept: 1234567 is shown as 1.23457e+06 and stored as 1234570,
    // for the entered spring as well as for the one picked from the list.
    EXPECT_THAT(RestraintsOf(0),
                ElementsAre(Restraint{Spring, 1234570}, Restraint{Spring, 1234570}, Restraint{Free}, Restraint{Rigid}));
}

// A tenth for the node numbers; of the rest 22 % for each translation and 28 % for each rotation, whatever the width.
TEST_F(SupportsDialog, TheColumnsShareTheWidthOfTheGrid) {
    RunModal(dialog, [&] {
        const QSize size = dialog.size();
        // First wider, then back to the first size, so that shrinking is covered as well as
        // growing.
        for (int extra : {300, 0}) {
            dialog.resize(size + QSize(extra, 0));
            // Lets the pending layout and resize events run before the widths are read.
            QCoreApplication::processEvents();
            const int translation = grid.columnWidth(Auflager::kX);
            const int rotation = grid.columnWidth(Auflager::kRotX);
            const int nodes = grid.verticalHeader()->width();
            const int whole = nodes + 2 * (translation + rotation);
            EXPECT_EQ(grid.columnWidth(Auflager::kY), translation);
            EXPECT_EQ(grid.columnWidth(Auflager::kRotY), rotation);
            // With a whole of 500 pixels, 50 go to the node numbers and 450 remain: 99 for each
            // translation and 126 for each rotation, and 28 * 99 / 126 = 22. The tolerances absorb
            // the rounding to whole pixels.
            EXPECT_NEAR(28.0 * translation / rotation, 22, 0.5);
            EXPECT_NEAR(10.0 * nodes / whole, 1, 0.05);
            // Room for the vertical scroll bar is left free whether or not it is shown. Up to 10
            // pixels more may stay unused.
            EXPECT_LE(whole, grid.width() - grid.verticalScrollBar()->sizeHint().width());
            EXPECT_GE(whole, grid.width() - grid.verticalScrollBar()->sizeHint().width() - 10);
        }
        PressCancel(dialog);
    });
}

TEST_F(SupportsDialog, ASpringMayBeZeroButNotNegativeAndACancelledOneIsFree) {
    ASSERT_TRUE(RunModal(dialog, [&] {
        OpenSpring(2, Auflager::kRotX, [](QDialog& spring) {
            EXPECT_EQ(TextOf(spring, "stiffness"), "25000");
            Screenshot(spring, "spring");
            Type(spring, "stiffness", "-1");
            ExpectRefusal(spring, "stiffness", LoadText(text::MustNotBeNegative));
            Type(spring, "stiffness", "1e30");
            ExpectRefusal(spring, "stiffness", Format(text::SectionValueTooLarge, "10¹⁰", "kNm/rad"));
            // Zero is accepted and stays a spring of stiffness 0, distinct from Free in the
            // result.
            Type(spring, "stiffness", "0");
            PressOk(spring);
        });
        OpenSpring(2, Auflager::kRotY, PressCancel);
        PressOk(dialog);
    }));
    EXPECT_THAT(RestraintsOf(2),
                ElementsAre(Restraint{Rigid}, Restraint{Rigid}, Restraint{Spring, 0}, Restraint{Free}));
}

TEST_F(SupportsDialog, ASchemeKeepsWhatWasEnteredForTheOtherPlane) {
    ASSERT_TRUE(RunModal(dialog, [&] {
        EnterSpring(0, Auflager::kY, "30000");
        // Both planes are switched on at first. These two clicks switch them off, and without a
        // plane the scheme has nothing to act on, so its button is disabled.
        Click(dialog, "applyY");
        Click(dialog, "applyX");
        EXPECT_FALSE(IsEnabled(dialog, "fixedPinned"));
        // Switches on just the X plane, which covers kX and kRotY. The scheme then makes the first
        // node rigid in both and the last rigid in kX and free in kRotY; the 30000 under kY stays.
        Click(dialog, "applyX");
        Click(dialog, "fixedPinned");
        EXPECT_EQ(grid.GetText(0, Auflager::kY), "30000");
        PressOk(dialog);
    }));
    EXPECT_THAT(RestraintsOf(0),
                ElementsAre(Restraint{Rigid}, Restraint{Spring, 30000}, Restraint{Free}, Restraint{Rigid}));
    EXPECT_THAT(RestraintsOf(2), ElementsAre(Restraint{Rigid}, Restraint{Rigid}, Restraint{Rigid}, Restraint{Free}));
    EXPECT_EQ(dialog.GetSupports().scheme, SupportScheme::FixedPinned);
    EXPECT_FALSE(dialog.GetSupports().applyY);
}

}  // namespace
}  // namespace colapp
