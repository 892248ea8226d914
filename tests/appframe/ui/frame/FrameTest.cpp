/*
 * Operates the main window of a sample program through its commands, with handlers standing by for
 * the dialogs and messages each command brings up. The tests follow positions from creation
 * through saving, closing and reopening, then cover page navigation, printing, margins, the
 * assistant and the additional views. The fixture owns a temporary folder and the frame, and
 * View() and Document() look up the current position anew at each call. The last part starts a
 * whole application and checks its working folder, data path and language.
 */
#include <gmock/gmock.h>

#include <QFileDialog>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QTest>

#include "appframe/core/Files.h"
#include "appframe/core/ZOpranoControlValues.h"
#include "appframe/ui/frame/DocumentDialogs.h"
#include "appframe/ui/frame/ScaleDialogs.h"
#include "appframe/ui/frame/ZOpranoApp.h"
#include "tests/appframe/ui/frame/SampleProgram.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Folders.h"
#include "tests/support/frame/Frame.h"

namespace appframe {
namespace {

using namespace testsupport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

// The end of the question about unsaved changes, by which the handlers recognise it.
constexpr const char* kQuestion = "gespeichert werden?";

class FrameTest : public testing::Test {
public:
    FrameTest(const FrameTest&) = delete;
    FrameTest& operator=(const FrameTest&) = delete;

protected:
    FrameTest() = default;
    // The frame remembers its size and the assistant's visibility between runs. Clearing the
    // settings lets the next test begin with the defaults.
    ~FrameTest() override { QSettings().clear(); }

    void Rename(const char* name) {
        Give(frame, command::EditPosition, On<PositionDlg>([&](QDialog& dialog) {
                 Type(dialog, "name", name);
                 PressOk(dialog);
             }));
    }

    // Saving first leaves nothing to ask about, so the close command needs no handler. The old
    // view and document are gone afterwards; references to them must not be used any more.
    void Reopen(const fs::path& file) {
        Give(frame, command::FileSaveAs, ChoosingFile(file));
        Give(frame, command::FileClose);
        Give(frame, command::FileOpen, ChoosingFile(file));
    }

    // Needs an open position, since the pointer is dereferenced unchecked. The reference lasts
    // only as long as that position is open.
    ZStaticdocView& View() { return *frame.GetCurrentView(); }
    ZDocument& Document() { return View().GetDocument(); }

    // Declared before the frame and therefore destroyed after it, so the folder outlives every
    // open position.
    TemporaryFolder folder;
    sample::Frame frame;
};

// Starts each test with one new, unchanged position, which is named "Position 1".
class PositionTest : public FrameTest {
protected:
    PositionTest() { Give(frame, command::FileNew); }
};

TEST_F(FrameTest, WithoutAPositionOnlyNewAndOpenAreOffered) {
    for (const CommandId id : {command::FileNew, command::FileOpen}) EXPECT_TRUE(frame.GetAction(id).isEnabled()) << id;
    for (const CommandId id : {command::FileSave, command::FileSaveAs, command::FileClose, command::Print}) {
        EXPECT_FALSE(frame.GetAction(id).isEnabled()) << id;
    }
    EXPECT_FALSE(IsEnabled(frame, "step1"));
}

TEST_F(PositionTest, NameAndTextAreEditedSavedAndOpenedAgain) {
    EXPECT_FALSE(frame.GetAction(command::FileSave).isEnabled());
    Give(frame, command::EditPosition, On<PositionDlg>([](QDialog& dialog) {
             Type(dialog, "name", "Stütze 3");
             Find<QPlainTextEdit>(dialog).setPlainText("σ zu groß");
             // The character is refused by a message that quotes it, and the dialog stays open for
             // another text.
             Drive([&] { PressOk(dialog); }, Message("„σ“"));
             Find<QPlainTextEdit>(dialog).setPlainText("Achse B\nErdgeschoß");
             Screenshot(dialog, "position");
             PressOk(dialog);
         }));
    // The title goes by the file, not by the name just typed: without a file it keeps "Position
    // 1". The star marks unsaved changes.
    EXPECT_EQ(frame.windowTitle(), "Muster - Position 1 *");

    // The missing extension is added on saving, as the title then shows.
    Give(frame, command::FileSave, ChoosingFile(folder / "ohne Endung"));
    EXPECT_EQ(frame.windowTitle(), "Muster - ohne Endung.mus");
    Give(frame, command::FileClose);
    EXPECT_EQ(frame.windowTitle(), "Muster");

    Give(frame, command::FileOpen, ChoosingFile(folder / "ohne Endung.mus"));
    EXPECT_THAT(ShownText(View()), HasSubstr("Stütze 3\nAchse B\nErdgeschoß"));
    // A detour in the path still means the same file, so the view already open is returned and no
    // second position appears.
    EXPECT_EQ(frame.OpenPosition(folder / "." / "ohne Endung.mus"), &View());
    EXPECT_EQ(frame.GetPositions().size(), 1u);
}

TEST_F(PositionTest, ANewPositionKeepsItsNameWhenItIsSavedAndOpenedAgain) {
    Reopen(folder / "erste.mus");
    EXPECT_EQ(frame.windowTitle(), "Muster - erste.mus");
    // The name belongs to the document: the file name appears in the title but never replaces it.
    EXPECT_EQ(Document().GetPositionName(), "Position 1");
    EXPECT_THAT(ShownText(View()), Not(HasSubstr("erste")));
}

// A PDF may go anywhere; a new position is proposed to be saved beside the positions of its project.
TEST_F(PositionTest, ANewPositionIsSavedInTheProjectOfThePositionAtHand) {
    const fs::path project = folder / "Projekt";
    const fs::path printouts = folder / "Ausdrucke";
    fs::create_directories(project);
    fs::create_directories(printouts);
    const auto proposes = [](const fs::path& expected, const fs::path& chosen) {
        return On<QFileDialog>([expected, chosen](QDialog& dialog) {
            // The folder is checked before the chosen path is entered, so this sees the proposal
            // itself.
            EXPECT_EQ(fs::path(static_cast<QFileDialog&>(dialog).directory().absolutePath().toStdString()), expected);
            Screenshot(dialog, "save-in-project");
            Find<QLineEdit>(dialog, "fileNameEdit").setText(QString::fromStdString(chosen.string()));
            dialog.accept();
        });
    };
    Give(frame, command::FileSaveAs, ChoosingFile(project / "erste.mus"));
    Give(frame, command::FileNew);
    // The PDF is written to another folder, yet the save that follows must still propose the
    // project.
    Give(frame, command::PrintToPdf, proposes(project, printouts / "zweite.pdf"));
    Give(frame, command::FileSaveAs, proposes(project, project / "zweite.mus"));

    Give(frame, command::PrintToPdf, ChoosingFile(printouts / "nochmals.pdf"));
    while (frame.GetCurrentView()) Give(frame, command::FileClose);
    // By now no position is open and the last file written was a PDF elsewhere; the project must
    // be remembered even so.
    Give(frame, command::FileNew);
    Give(frame, command::FileSaveAs, proposes(project, project / "dritte.mus"));
}

TEST_F(PositionTest, ClosingAsksAboutChanges) {
    Rename("A");
    Give(frame, command::FileClose, Message(kQuestion, QMessageBox::Cancel));
    Give(frame, command::Exit, Message(kQuestion, QMessageBox::Cancel));
    // Three ways to stay: Cancel on closing, Cancel on leaving the program, and Save followed by a
    // dismissed file dialog. In this last case nothing has been saved, so closing must be given up
    // as well.
    Give(frame, command::FileClose, Message(kQuestion, QMessageBox::Save),
         On<QFileDialog>([](QDialog& dialog) { dialog.reject(); }));
    ASSERT_EQ(frame.GetPositions().size(), 1u);
    EXPECT_TRUE(frame.isVisible());

    Give(frame, command::FileClose, Message(kQuestion, QMessageBox::Save), ChoosingFile(folder / "a.mus"));
    ASSERT_TRUE(frame.OpenPosition(folder / "a.mus"));
    Rename("B");
    Give(frame, command::FileClose, Message(kQuestion, QMessageBox::Discard));
    // The file still holds the name stored by the save above; the discarded "B" never reached it.
    EXPECT_EQ(frame.OpenPosition(folder / "a.mus")->GetDocument().GetPositionName(), "A");
}

TEST_F(PositionTest, FailedSaveKeepsTheOldFileTheMarkAndTheWindow) {
    Give(frame, command::FileSaveAs, ChoosingFile(folder / "a.mus"));
    const Bytes before = ReadWholeFile(folder / "a.mus");
    Rename("Neu");
    {
        // While this object lives, files cannot grow beyond the limit, so writing the position
        // fails as on a full disk.
        const FileSizeLimit fullDisk(10);
        Give(frame, command::FileSave, Message("a.mus"));
        // Closing depends on the save: when that fails, the position stays open and keeps its
        // changes.
        Give(frame, command::FileClose, Message(kQuestion, QMessageBox::Save), Message("a.mus"));
    }
    // Byte for byte the same, so a failing save may not touch the existing file before the new
    // content is complete.
    EXPECT_EQ(ReadWholeFile(folder / "a.mus"), before);
    ASSERT_EQ(frame.GetPositions().size(), 1u);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(PositionTest, FailuresGiveAMessageAndLeaveTheOtherPositions) {
    Bytes cut = Document().ToBytes();
    // Half of a valid document, as an interrupted copy might leave it. It must be refused like the
    // file that does not exist, with a message that names it.
    cut.resize(cut.size() / 2);
    SaveFileSafely(folder / "cut.mus", cut);
    for (const char* name : {"cut.mus", "missing.mus"}) {
        Drive([&] { EXPECT_EQ(frame.OpenPosition(folder / name), nullptr); }, Message(name));
    }
    Give(frame, sample::kFailing, Message("Das ging schief."));
    EXPECT_EQ(frame.GetPositions().size(), 1u);
    // No star in the title: neither the failed opening nor the failing command has marked the
    // document as changed.
    EXPECT_EQ(frame.windowTitle(), "Muster - Position 1");
}

TEST_F(PositionTest, PagesAreReachedByCommandAndBySectionList) {
    ASSERT_EQ(View().GetPageCount(), 3);
    EXPECT_FALSE(frame.GetAction(command::PreviousPage).isEnabled());
    // The order matters, since each move starts on the page where the one before it ended: 1, 2,
    // 3, 2, 1.
    const std::pair<CommandId, const char*> moves[] = {{command::NextPage, "Seite 2 von 3"},
                                                       {command::LastPage, "Seite 3 von 3"},
                                                       {command::PreviousPage, "Seite 2 von 3"},
                                                       {command::FirstPage, "Seite 1 von 3"}};
    for (const auto& [move, status] : moves) {
        Give(frame, move);
        EXPECT_THAT(TextOf(frame, "status"), HasSubstr(status));
        // A tolerance of 15 around 15 lets the page's top edge lie 0 to 30 pixels below that of
        // the window.
        EXPECT_NEAR(View().MapFromPage(View().GetCurrentPage(), {}).y(), 15, 15);
    }

    Choose(frame, "sections", "Diagramm");
    const PagePosition start = *View().GetPages().GetLayout().FindSection(sample::kDiagram);
    // Page coordinates are tenths of a millimetre, so this point lies 100 mm from the left edge,
    // level with the start of the section.
    EXPECT_TRUE(View().viewport()->rect().contains(View().MapFromPage(start.page, {1000, start.y}).toPoint()));

    Give(frame, command::FullView);
    const QRectF window = View().viewport()->rect();
    // With both the top left and the bottom right corner inside the window, the whole page is
    // visible.
    EXPECT_TRUE(window.contains({View().MapFromPage(2, {}), View().MapFromPage(2, {kPaperWidth, kPaperHeight})}));
}

TEST_F(PositionTest, PdfPrintAndPreviewHoldTheChosenSections) {
    Give(frame, command::Preview, On<QPrintPreviewDialog>([](QDialog& dialog) {
             // The page count comes from a run of the preview, which is started here at once
             // instead of being waited for.
             Find<QPrintPreviewWidget>(dialog).updatePreview();
             EXPECT_EQ(Find<QPrintPreviewWidget>(dialog).pageCount(), 3);
             dialog.reject();
         }));
    Give(frame, command::Print, On<QPrintDialog>([&](QPrintDialog& dialog) {
             dialog.printer()->setOutputFileName(QString::fromStdString(folder / "printed.pdf"));
             // The qualified call bypasses QPrintDialog's own done(), so the dialog merely closes
             // as accepted and the output file set above stays in force.
             dialog.QDialog::done(QDialog::Accepted);
         }));
    EXPECT_THAT(PdfText(folder / "printed.pdf"), HasSubstr("Zeile 130"));

    Give(frame, command::ChooseSections, On<SectionChoiceDlg>([](QDialog& dialog) {
             // The entries of this list stand in the order of the section numbers, so a section's
             // number finds its row.
             Find<QListWidget>(dialog).item(sample::kTable)->setCheckState(Qt::Unchecked);
             Screenshot(dialog, "sections");
             PressOk(dialog);
         }));
    EXPECT_TRUE(Document().IsModified());
    EXPECT_THAT(EntriesOf(frame, "sections"), ElementsAre("Positionstext", "Diagramm"));
    Give(frame, command::PrintToPdf, ChoosingFile(folder / "out.pdf"));
    // The lines of the table are gone from the PDF while the diagram is still printed.
    EXPECT_THAT(PdfText(folder / "out.pdf"), AllOf(HasSubstr("Längen 100"), Not(HasSubstr("Zeile"))));
}

TEST_F(PositionTest, MarginsAndFontsAreCheckedAndStored) {
    Give(frame, command::PageSetup, On<PageSetupDlg>([](QDialog& dialog) {
             Type(dialog, "left", "4");
             ExpectRefusal(dialog, "left", "mindestens 5 mm");
             Type(dialog, "left", "29");
             ExpectRefusal(dialog, "left", "höchstens 38 mm");
             Type(dialog, "left", "28");
             Type(dialog, "top", "20,5");
             Screenshot(dialog, "page-setup");
             PressOk(dialog);
         }));
    Give(frame, command::DocumentSettings, On<DocumentSettingsDlg>([](QDialog& dialog) {
             Type(dialog, "bodyHeight", "9");
             ExpectRefusal(dialog, "bodyHeight", "zwischen 1.7 und 8.5 mm");
             // The lower limit itself is permitted, and the comma is accepted although the message
             // writes the number with a point.
             Type(dialog, "bodyHeight", "1,7");
             Screenshot(dialog, "fonts");
             PressOk(dialog);
         }));
    EXPECT_TRUE(Document().IsModified());
    Reopen(folder / "a.mus");
    // Stored in tenths of a millimetre: 28 gives 280, 20,5 gives 205, and the letter height 1,7
    // gives 17. All of them have been through the file.
    EXPECT_DOUBLE_EQ(View().GetPages().GetPageSettings().left, 280);
    EXPECT_DOUBLE_EQ(View().GetPages().GetPageSettings().top, 205);
    EXPECT_EQ(View().GetPages().GetFonts()[FontIndex::Body].height, 17);
    // The smaller letters fit the same content on fewer pages than the three it had before.
    EXPECT_LT(View().GetPageCount(), 3);
}

TEST_F(PositionTest, AssistantFollowsTheMenusRulesAndTheCurrentPosition) {
    ZStaticdocView& first = View();
    EXPECT_FALSE(IsEnabled(frame, "step2"));
    Click(frame, "step1");
    EXPECT_TRUE(IsEnabled(frame, "step2"));
    EXPECT_TRUE(frame.GetAction(sample::kSecondStep).isEnabled());

    Give(frame, command::FileNew);
    // The steps done are kept per position: the new one begins at the start although the first has
    // already finished step 1.
    EXPECT_EQ(frame.GetAssistDlg()->GetStatus(0), StepStatus::Open);
    EXPECT_FALSE(IsEnabled(frame, "step2"));
    auto& tabs = Find<QTabBar>(Find<QMdiArea>(frame));
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
    // Clicking the tab brings back the first view. The reference ends with the next line, where
    // its position is closed and opened again.
    EXPECT_EQ(&View(), &first);
    Reopen(folder / "a.mus");
    // The status is stored with the position, so the step is still done after reading the file.
    EXPECT_EQ(frame.GetAssistDlg()->GetStatus(0), StepStatus::Done);

    Give(frame, command::ShowAssistant);
    EXPECT_FALSE(IsShown(frame, "assistant"));
    EXPECT_FALSE(frame.GetAction(command::ShowAssistant).isChecked());
}

TEST_F(PositionTest, LookViewKeepsItsScalesUntilTheyAreTakenOver) {
    DoubleClick(View(), sample::kTable);
    ASSERT_EQ(frame.GetActiveView(), View().GetLookView());
    // The table has no scale to set, so the command is disabled while its view is active.
    EXPECT_FALSE(frame.GetAction(command::ScaleSettings).isEnabled());
    DoubleClick(View(), sample::kDiagram);
    auto& look = dynamic_cast<sample::LookView&>(*frame.GetActiveView());
    // The position's own view and one look view: the second double click has not added another
    // window.
    EXPECT_EQ(frame.GetViewsOf(View()).size(), 2u);

    Choose(frame, "scale", "1 : 50");
    Give(frame, command::ValueScaleSettings, On<ZScaleFactorSettings>([](QDialog& dialog) {
             Type(dialog, "factor", "0");
             ExpectRefusal(dialog, "factor", "größer als 0");
             Type(dialog, "factor", "2,5");
             Screenshot(dialog, "value-scale");
             PressOk(dialog);
         }));
    EXPECT_EQ(TextOf(frame, "valueScale"), "2.5");
    // The scales chosen in this view apply to it alone. The document still shows 100 and 10 and
    // counts as unchanged until TakeToDocument copies them over.
    EXPECT_EQ(ShownText(look), "Längen 50, Werte 2.5\n");
    EXPECT_THAT(ShownText(View()), HasSubstr("Längen 100, Werte 10"));
    EXPECT_FALSE(Document().IsModified());

    Give(frame, command::TakeToDocument);
    EXPECT_THAT(ShownText(View()), HasSubstr("Längen 50, Werte 2.5"));
    EXPECT_TRUE(Document().IsModified());

    Give(frame, command::ScaleSettings, On<ZScaleSettings>([](QDialog& dialog) {
             Type(dialog, "scale", "-1");
             ExpectRefusal(dialog, "scale", "größer als 0");
             Type(dialog, "scale", "40");
             Click(dialog, "allSections");
             Screenshot(dialog, "scale");
             PressOk(dialog);
         }));
    // With allSections ticked, the new scale reaches the view also as one meant for all sections.
    EXPECT_EQ(look.scaleOfAll, 40);
    EXPECT_EQ(TextOf(frame, "scale"), "1 : 40");
}

TEST_F(PositionTest, GraphicInputFindsElementsAtAnyZoomAndClosesWithItsPosition) {
    Give(frame, command::GraphicInput);
    auto& input = dynamic_cast<sample::InputView&>(*frame.GetActiveView());
    Choose(frame, "scale", "1 : 25.000");
    Give(frame, command::ZoomIn);
    // Zooming only enlarges the picture; the scale named in the drawing remains.
    EXPECT_THAT(ShownText(input), HasSubstr("Längen 25"));
    // There is no element in this corner, so the click may not add a hit. The list below therefore
    // holds just the second one.
    QTest::mouseDClick(input.viewport(), Qt::LeftButton, {}, {2, 2});
    DoubleClick(input, sample::kDiagram, sample::kFrameElement);
    EXPECT_THAT(input.hits, ElementsAre(CursorData{sample::kDiagram, sample::kFrameElement}));

    DoubleClick(View(), sample::kDiagram);
    Find<QMdiArea>(frame).closeActiveSubWindow();
    // Closing the look view alone detaches it from its position, whose own view becomes active
    // again.
    EXPECT_EQ(View().GetLookView(), nullptr);
    EXPECT_EQ(frame.GetActiveView(), &View());

    // A QPointer turns null when its object is deleted, so it can be asked after the view is gone,
    // unlike the reference input.
    const QPointer<QWidget> window = &input;
    Give(frame, command::FileClose);
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    // Qt carries out deleteLater only in the event loop. Sending these events by hand makes the
    // deletion happen now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(PositionTest, TheCloseShortcutClosesThePositionAndTheNextFillsTheFrame) {
    ZStaticdocView& first = View();
    Give(frame, command::FileNew);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // No handler is given, since an unchanged position closes without a question. The shortcut
    // works only in an active window, hence the wait before it.
    Drive([&] { QTest::keyClick(&View(), Qt::Key_W, Qt::ControlModifier); });
    EXPECT_THAT(frame.GetPositions(), ElementsAre(&first));
    EXPECT_TRUE(first.parentWidget()->isMaximized());
    // The remaining view takes the keyboard as well, so the next key press reaches it without a
    // click.
    EXPECT_TRUE(first.hasFocus());
}

class SampleApp : public ZOpranoApp {
public:
    SampleApp() : ZOpranoApp("muster", {}) {}
    // Starting the application sets the process-wide default path, which is reset here for the
    // other tests.
    ~SampleApp() override { ZOpranoControlValues::setDefaultPath({}); }
    SampleApp(const SampleApp&) = delete;
    SampleApp& operator=(const SampleApp&) = delete;

    std::string GetVeltrazZQProgramNr() const override { return "00001"; }
    // Keeps the file names as the application hands them over, already resolved against the
    // starting folder.
    void InitInstance(const CommandLine& commandLine) override { files = commandLine.files; }

    std::vector<fs::path> files;
};

TEST(Application, ResolvesFilesBeforeItEntersItsOwnFolderAndSpeaksGerman) {
    const TemporaryWorkingFolder start;
    fs::path own;
    {
        SampleApp app;
        ASSERT_TRUE(app.Start({"a.mus"}));
        // Start has changed the working folder, so a relative "a.mus" would now point to the wrong
        // place.
        own = fs::current_path();
        EXPECT_THAT(app.files, ElementsAre(start / "a.mus"));
        // Qt supplies the text of this standard button, so it shows whether Qt's own texts are
        // translated too. The ampersand only marks a shortcut letter.
        EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).buttons().front()->text().remove('&'), "Abbrechen");
        EXPECT_EQ(ZOpranoControlValues::getDefaultPath(), fs::path(getenv("XDG_DATA_HOME")) / "veltraz");
    }
    // The application's folder disappears with the object at the end of the block, which is why
    // its path is kept outside.
    EXPECT_FALSE(fs::exists(own));
}

TEST_F(FrameTest, ComesBackAsItWasClosed) {
    frame.resize(640, 480);
    Give(frame, command::ShowAssistant);
    Give(frame, command::Exit);
    // A second frame reads what the first one stored on leaving: its size and the hidden
    // assistant.
    const sample::Frame next;
    EXPECT_EQ(next.size(), QSize(640, 480));
    EXPECT_FALSE(IsShown(next, "assistant"));
}

}  // namespace
}  // namespace appframe
