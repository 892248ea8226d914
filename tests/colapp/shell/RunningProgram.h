/*
 * Runs the application inside the test process, afresh for each test, and drives it through the
 * commands of its main frame. Commands that open dialogs take steps which answer them, while Enter
 * writes a column straight into the document and marks the input as done. From there a test can
 * calculate, save and reopen, or print, and read back what the view shows. The accessors look up
 * the current view on each call, so they follow a change of document.
 */
#pragma once

#include <gmock/gmock.h>

#include <QSettings>

#include "colapp/shell/ColumnCommands.h"
#include "colapp/shell/RunDialogs.h"
#include "colapp/shell/SCombinationDlg.h"
#include "colapp/shell/StateDialogs.h"
#include "colapp/shell/ZPLRApp.h"
#include "colapp/shell/ZPLRView.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/frame/Frame.h"

namespace colapp {

// colapp, started with an empty frame.
class RunningProgram : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app_.Start({})); }
    // Stored settings outlast the application object, so they are cleared here to keep them from
    // the next test.
    void TearDown() override { QSettings().clear(); }

    ZPLRFrame& Frame() { return app_.GetMainFrame(); }
    // The cast to a reference throws std::bad_cast if the current view is of another type.
    ZPLRView& View() { return dynamic_cast<ZPLRView&>(*Frame().GetCurrentView()); }
    ZPLRDoc& Document() { return View().GetDocument(); }
    appframe::ZSectionDefBase& Section(int number) { return *View().GetPages().GetSectionDefinition(number); }
    std::string Printed() { return testsupport::ShownText(View()); }
    bool IsOffered(appframe::CommandId id) { return Frame().GetAction(id).isEnabled(); }

    template <class... Steps>
    void Give(appframe::CommandId id, Steps... steps) {
        testsupport::Give(Frame(), id, std::move(steps)...);
    }

    // A character a step: 'x' done, '?' calculated with findings, '.' open, '-' not applicable.
    std::string Assistant() {
        std::string marks;
        // Runs one past the input steps, so the string has kInputStepCount + 1 marks. The status
        // serves as index into the marks: 0 gives '.', 1 'x', 2 '?' and 3 '-'.
        for (int step = 0; step <= kInputStepCount; ++step) {
            marks += ".x?-"[static_cast<int>(Frame().GetAssistDlg()->GetStatus(step))];
        }
        return marks;
    }

    // The method's enum value is used as the row number, so the dialog has to list the methods in
    // the order of the enum.
    void NewPosition(CalculationMethod method) {
        Give(command::FileNew, testsupport::On<SMethodDlg>([&](QDialog& dialog) {
                 testsupport::ChooseRow(dialog, "methods", static_cast<int>(method));
                 testsupport::PressOk(dialog);
             }));
    }

    // A position as its input steps would leave it, and not modified.
    void Enter(CalculationMethod method, const std::function<void(ZPLRDoc&)>& build) {
        NewPosition(method);
        View().Change([&] {
            build(Document());
            View().GetPages().FollowSystem(true);
            for (int step = 0; step < kInputStepCount; ++step) {
                // Only open steps are set to done; one that does not apply keeps its '-'.
                if (Assistant()[step] == '.') View().SetDlgDataStatus(step, appframe::StepStatus::Done);
            }
        });
        // Has to come last, as building the column and setting the steps count as changes to the
        // document.
        Document().SetModifiedFlag(false);
    }

    // A model column that needs 46.7 cm².
    void EnterCantilever() {
        Enter(CalculationMethod::ModelColumn, [](ZPLRDoc& document) {
            testsupport::ColumnBuilder::ModelColumn(document, 5, EndConditionType::KonFrei)
                .Permanent()
                .Load(LoadKind::VertikalLast, {1500})
                .Load(LoadKind::HorizontalLast, {10, 0})
                .Finish();
        });
    }

    // The general method, with two segments and several combinations.
    void EnterHallColumn() {
        Enter(CalculationMethod::General, [](ZPLRDoc& document) {
            testsupport::ColumnBuilder::General(document, SupportScheme::FreeFixed)
                .Segment(2, 4)
                .Segment(2, 4)
                .Permanent("Dach")
                .Load(LoadKind::VertikalLast, {600})
                .Variable("Wind", 4)
                .Load(LoadKind::HorizontalLast, {20, 10})
                .Finish();
            // Without it the run would end with a finding, and the state would show by itself.
            document.GetBerechnungsOption().imperfection = 0.01f;
        });
    }

    void Calculate() { Give(command::Calculate, testsupport::Passing<RunDlg>()); }

    // Closing in between makes the document come from the file, not from memory. Fetch references
    // to the view, document or sections again afterwards.
    void Reopen(const std::string& name = "Stütze.stu") {
        const std::filesystem::path file = folder_ / name;
        Give(command::FileSaveAs, testsupport::ChoosingFile(file));
        Give(command::FileClose);
        Give(command::FileOpen, testsupport::ChoosingFile(file));
    }

    // The counter gives each printout its own file, 1.pdf, then 2.pdf, so an earlier one is never
    // read by mistake.
    std::string PrintToPdf() {
        const std::filesystem::path file = folder_ / (std::to_string(++printouts_) + ".pdf");
        Give(command::PrintToPdf, testsupport::ChoosingFile(file));
        return testsupport::PdfText(file);
    }

    // Declared before the application, hence destroyed after it: the folder is still there while
    // the program shuts down.
    testsupport::TemporaryFolder folder_;

private:
    ZPLRApp app_;
    int printouts_ = 0;
};

}  // namespace colapp
