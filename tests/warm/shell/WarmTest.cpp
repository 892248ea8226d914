/*
 * Drives the whole application through its commands and modal dialogs, against a temporary data
 * folder. The fixture starts the application before a test body and destroys it afterwards; a test
 * calls Start again to play a restart, with project files and settings still in place. Give issues
 * a command together with the steps that answer the dialogs it opens, in their order. Results are
 * read from the frame, the shown text, the printed PDF and the project on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QSettings>

#include "appframe/core/Files.h"
#include "resources/heatinput/Texts.h"
#include "tests/support/Folders.h"
#include "tests/support/frame/Frame.h"
#include "warm/shell/CVodeOpenPositionDlg.h"
#include "warm/shell/CWarmeschutzApp.h"

using namespace appframe;
using namespace testsupport;

namespace warm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The project goes first, because it decides which positions the dialog lists. The strings are
// captured by copy, since the step runs only after this function has returned.
ModalStep ChoosingPosition(const std::string& project, const std::string& position) {
    return On<CVodeOpenPositionDlg>([=](QDialog& dialog) {
        Choose(dialog, "projects", project);
        Choose(dialog, "positions", position);
        Screenshot(dialog, "warm-position");
        PressOk(dialog);
    });
}

class Warm : public testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the application starts, so that it finds the projects AddProject
        // writes below data_.
        qputenv("XDG_DATA_HOME", data_.Path().c_str());
        Start({});
    }

    void TearDown() override {
        app_.reset();
        // Comes after the application has gone, so that whatever it stores while closing cannot
        // reach the next test.
        QSettings().clear();
    }

    void Start(const QStringList& arguments) {
        // Destroys a running application before making the next, which ends the references got
        // from Frame or Forms. A failed ASSERT_TRUE leaves only the lambda, not the test that
        // called Start.
        app_.emplace();
        Guarded([&] { ASSERT_TRUE(app_->Start(arguments)); });
    }

    // An empty index is enough for a report to be offered: a file "kurz.300" in the folder can be
    // chosen as "kurz".
    fs::path AddProject(const std::string& name, const std::string& index) {
        fs::path folder = data_ / "veltraz/Projekte" / name;
        fs::create_directories(folder);
        SaveFileSafely(folder / "projekt.ini", index);
        return folder;
    }

    void OpenExample() {
        const fs::path project = AddProject("Beispielprojekt", "");
        // Overwriting is needed because AddProject has just written an empty index, and because on
        // a second call in one test the whole copy is there already.
        fs::copy(SourceFolder() / "examples/Beispielprojekt", project,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Give(Frame(), command::FileOpen, ChoosingPosition("Beispielprojekt", "Wohnhaus und Werkstatt Müller"));
    }

    // The sheets of the example print, and a file of them is proposed under the position's name.
    void ExpectTheExampleToPrintUnderItsName() {
        Give(Frame(), command::PrintToPdf, On<QFileDialog>([&](QDialog& dialog) {
                 EXPECT_EQ(TextOf(dialog, "fileNameEdit"), "Wohnhaus und Werkstatt Müller.pdf");
                 Find<QLineEdit>(dialog, "fileNameEdit")
                     .setText(QString::fromStdString((data_ / "Ausweis.pdf").string()));
                 dialog.accept();
             }));
        EXPECT_THAT(PdfText(data_ / "Ausweis.pdf"), HasSubstr("Dürener Straße 118"));
        Give(Frame(), command::FileSaveAs, On<QFileDialog>([](QDialog& dialog) {
                 EXPECT_EQ(TextOf(dialog, "fileNameEdit"), "Wohnhaus und Werkstatt Müller.wba");
                 dialog.reject();
             }));
    }

    CWarmeschutzFrame& Frame() { return app_->GetFrame(); }
    CWarmeschutzView& Forms() { return Frame().GetForms(); }
    std::string Title() { return Forms().GetDocument().GetTitle(); }

    TemporaryFolder data_;
    std::optional<CWarmeschutzApp> app_;
};

TEST_F(Warm, StartsWithNineBlankFormsUnlessTheSwitchHidesIt) {
    // The switch counts only as the first argument: "x /p" shows the window, "/p x" hides it. A
    // trailing space is accepted, and "/pos" and "/prj" are not taken for it.
    const std::pair<QStringList, bool> cases[] = {
        {{}, true}, {{"/pos", "1", "/prj", "2"}, true}, {{"x", "/p"}, true}, {{"/p", "x"}, false}, {{"/p "}, false},
    };
    for (const auto& [arguments, shown] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        Start(arguments);
        EXPECT_EQ(Frame().isVisible(), shown);
        EXPECT_EQ(Title(), shown ? "Wärmebedarfsausweis" : "Formblättern");
        EXPECT_EQ(Frame().GetPositions().size(), 1u);
        EXPECT_EQ(Forms().GetPageCount(), 9);
    }
}

TEST_F(Warm, ComesBackAtItsLastSizeAndWithItsToolBar) {
    Frame().resize(610, 470);
    Give(Frame(), command::ShowToolBar);
    Give(Frame(), command::Exit);

    // Start leaves the settings alone, only TearDown clears them, so the size and the tool bar can
    // come back.
    Start({});
    EXPECT_EQ(Frame().size(), QSize(610, 470));
    EXPECT_TRUE(Find<ToolBar>(Frame()).isVisible());
}

TEST_F(Warm, OpensAPositionIntoItsDocumentAndPrintsIt) {
    // Leaves the first page, so that the later check for page 0 proves that opening goes back to
    // it.
    Give(Frame(), command::LastPage);
    OpenExample();
    Screenshot(Frame(), "warm-example");
    EXPECT_EQ(Frame().windowTitle().toStdString(),
              "Wärmebedarfsausweis 96-014|Beispielprojekt|Wohnhaus und Werkstatt Müller");
    EXPECT_EQ(Frame().GetPositions().size(), 1u);
    EXPECT_EQ(Forms().GetPageCount(), 9);
    EXPECT_EQ(Forms().GetCurrentPage(), 0);
    EXPECT_FALSE(Forms().GetDocument().IsModified());

    ExpectTheExampleToPrintUnderItsName();
}

TEST_F(Warm, ListsOnlyPositionsWhoseReportIsReady) {
    // The value has 70 characters but 71 bytes in UTF-8, because of the "ä", so finding the part
    // behind it by counting bytes would miss by one.
    const std::string pict = "Bild=ä" + std::string(69, '9');
    // Two of the seven entries qualify. Behind the picture, "09" or nothing passes, "2" and "3" do
    // not. As Kenner "F.112a" passes and "F.113" does not; as Dateien "xx1" passes, "110" and "1"
    // do not. A missing key is no obstacle.
    AddProject("Gemischt",
               "[Position]\nDatei=bereit\nKenner=F.112a\nDateien=xx1\n" + pict + "    09\n" +
                   "[Position]\nDatei=kurzes Bild\n" + pict + "\n" + "[Position]\nDatei=gesperrt\n" + pict + "    2\n" +
                   "[Position]\nDatei=kurz gesperrt\n" + pict + "  3\n" + "[Position]\nDatei=Stütze\nKenner=F.113\n" +
                   "[Position]\nDatei=ungerechnet\nDateien=110\n" + "[Position]\nDatei=ohne Dateien\nDateien=1\n");
    AddProject("Statik", "[Position]\nDatei=Stütze\nKenner=B.112\n");

    Give(Frame(), command::FileOpen, On<CVodeOpenPositionDlg>([](QDialog& dialog) {
             EXPECT_THAT(EntriesOf(dialog, "positions"), ElementsAre("bereit", "kurzes Bild"));
             EXPECT_TRUE(IsEnabled(dialog, "ok"));
             Choose(dialog, "projects", "Statik");
             EXPECT_THAT(EntriesOf(dialog, "positions"), IsEmpty());
             EXPECT_FALSE(IsEnabled(dialog, "ok"));

             Choose(dialog, "projects", "Gemischt");
             Find<QListWidget>(dialog, "projects").setCurrentRow(-1);
             EXPECT_THAT(EntriesOf(dialog, "positions"), IsEmpty());
             EXPECT_FALSE(IsEnabled(dialog, "ok"));
             PressCancel(dialog);
         }));
}

TEST_F(Warm, AReportThatCannotBeReadBringsTheDialogBackAndLeavesThePositionBefore) {
    OpenExample();
    const std::string title = Title();
    const std::string shown = ShownText(Forms());
    Screenshot(Frame(), "warm-before-broken-report");
    // "fehlt" stands in the index without a file, "kurz" ends inside its second record and "leer"
    // has no content, which gives the three messages below in that order.
    const fs::path project = AddProject("Neubau", "[Position]\nDatei=fehlt\n");
    SaveFileSafely(project / "kurz.300", "## 9\n\n\n\n\n\n\n## 3\nHaus\n");
    SaveFileSafely(project / "leer.300", "");

    Give(Frame(), command::FileOpen,                                                          //
         ChoosingPosition("Neubau", "fehlt"), Message(LoadText(text::ReportCannotBeOpened)),  //
         ChoosingPosition("Neubau", "kurz"), Message(LoadText(text::ReportIsBroken)),         //
         ChoosingPosition("Neubau", "leer"), Message(LoadText(text::ReportIsEmpty)),          //
         On<CVodeOpenPositionDlg>(PressCancel));
    Screenshot(Frame(), "warm-after-broken-report");
    EXPECT_EQ(Title(), title);
    EXPECT_EQ(Frame().windowTitle().toStdString(), title);
    EXPECT_EQ(ShownText(Forms()), shown);

    // What a refresh and the printer see is still the position before, under its name.
    Forms().RefreshForms();
    EXPECT_EQ(ShownText(Forms()), shown);
    ExpectTheExampleToPrintUnderItsName();
}

TEST_F(Warm, AReportThatCannotBeReadLeavesTheBlankFormsUntitledByAPosition) {
    const fs::path project = AddProject("Neubau", "");
    SaveFileSafely(project / "kurz.300", "## 9\n\n\n\n\n\n\n## 3\nHaus\n");
    Give(Frame(), command::FileOpen, ChoosingPosition("Neubau", "kurz"), Message(LoadText(text::ReportIsBroken)),
         On<CVodeOpenPositionDlg>(PressCancel));
    EXPECT_EQ(Title(), "Wärmebedarfsausweis");
    Forms().RefreshForms();
    EXPECT_EQ(Forms().GetPageCount(), 9);
}

TEST_F(Warm, ReadingAReportClearsThePositionsNote) {
    const fs::path project = AddProject("Neubau", "[Position]\nName=Haus\nDatei=W1\nVermerk=neu berechnet\n");
    SaveFileSafely(project / "W1.300", "## 9\n\n\n\n\n\n\n");
    Give(Frame(), command::FileOpen, ChoosingPosition("Neubau", "Haus"));
    EXPECT_EQ(Forms().GetPageCount(), 1);
    // Reads the project from disk again, so the note must be gone from the file and not just from
    // memory.
    EXPECT_EQ(CProjekt(project).GetPositions().at(0).note, "");
}

TEST_F(Warm, ALoadedDocumentIsEmptyUntilAReportIsRead) {
    OpenExample();
    EXPECT_FALSE(Frame().IsEnabled(command::FileClose));
    Give(Frame(), command::FileSaveAs, ChoosingFile(data_ / "Ausweis"));

    Start({});
    // The extension was added on saving: "Ausweis" was chosen there, "Ausweis.wba" is opened here.
    Give(Frame(), command::OpenDocumentFile, ChoosingFile(data_ / "Ausweis.wba"));
    EXPECT_EQ(Forms().GetPageCount(), 0);
    EXPECT_FALSE(Frame().IsEnabled(command::Print));
    OpenExample();
    EXPECT_EQ(Forms().GetPageCount(), 9);
    EXPECT_THAT(ShownText(Forms()), HasSubstr("Köln"));

    Give(Frame(), command::FileClose);
    EXPECT_THAT(ShownText(Forms()), Not(HasSubstr("Köln")));
}

}  // namespace
}  // namespace warm
