/*
 * Works the section library dialog through its widgets and the messages it shows, then checks what
 * reached the disk. The fixture points the shared default path into a temporary folder, so the
 * library file read and written belongs to the running test. Tests that need content call
 * SaveSample before they construct a dialog. The outcome is mostly read back through
 * LinesAfterRestart, whose second dialog sees what was saved and not what the first one held in
 * memory.
 */
#include "appframe/core/Files.h"
#include "appframe/core/ZOpranoControlValues.h"
#include "colapp/dialogs/sections/DimensionDialogs.h"
#include "colapp/dialogs/sections/SQuerschnittBibliothekDlg.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "resources/colinput/SectionDialogs.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

using Library = SQuerschnittBibliothekDlg;
using Lines = std::vector<std::string>;

// In Manage mode the tree shows the kinds in this order, and a kind without sections keeps its
// heading. An empty library therefore gives exactly this list.
const Lines kHeadings{"Rechteck", "Kreis", "Kreisring", "Polygon", "Allgemein"};
const QString kTree = "libraryTree";

class SectionLibrary : public testing::Test {
public:
    SectionLibrary(const SectionLibrary&) = delete;
    SectionLibrary& operator=(const SectionLibrary&) = delete;

protected:
    // The default path is static state. previousPath_ already holds the old value here, because
    // member initialisers run before this body.
    SectionLibrary() { ZOpranoControlValues::setDefaultPath(folder_ / "Daten"); }
    // This body runs before the members are destroyed, so the path no longer points into folder_
    // when that goes.
    ~SectionLibrary() override { ZOpranoControlValues::setDefaultPath(previousPath_); }

    // The rectangle "A" of 30 × 50 cm, and the annulus "Rohr".
    static void SaveSample() {
        ZPLRQuerschnittDataBasa library;
        library.Add(Rectangle(0.3f, 0.5f).Clone()).SetName("A");
        library.Add(ZPLRKreisring().Clone()).SetName("Rohr");
        // The constructor sets the path without a call that creates the folder, so it is made here
        // before the file is written.
        std::filesystem::create_directories(ZOpranoControlValues::getDefaultPath());
        library.Save(Library::GetLibraryFilePath());
    }

    // Opens a fresh dialog on the same default path and leaves it with OK. No answer to a save
    // question is supplied, as nothing was changed. Headings and sections come back as one flat
    // list in tree order.
    static Lines LinesAfterRestart() {
        Library dialog(Library::Mode::Manage);
        Lines lines;
        RunModal(dialog, [&] {
            lines = EntriesOf(dialog, kTree);
            PressOk(dialog);
        });
        return lines;
    }

    // The chosen heading decides the kind that "new" creates. OK then accepts the defaults of the
    // editor, including a name such as "Kreis0".
    static void AddDefault(QWidget& dialog, const std::string& heading) {
        Choose(dialog, kTree, heading);
        Drive([&] { Click(dialog, "new"); }, On(PressOk));
    }

private:
    TemporaryFolder folder_;
    std::filesystem::path previousPath_ = ZOpranoControlValues::getDefaultPath();
};

TEST_F(SectionLibrary, SavedSectionsOfEveryKindAreThereAfterARestart) {
    Library dialog(Library::Mode::Manage);
    EXPECT_TRUE(RunModal(dialog, [&] {
        EXPECT_EQ(EntriesOf(dialog, kTree), kHeadings);
        for (const std::string& heading : kHeadings) AddDefault(dialog, heading);
        Screenshot(dialog, "library");
        Drive([&] { PressOk(dialog); }, Message(LoadText(text::AskSaveLibrary), QMessageBox::Yes));
    }));
    // Numbering starts at 0 separately for each kind, and a new section stands below the heading
    // of its kind.
    EXPECT_EQ(LinesAfterRestart(), Lines({"Rechteck", "Rechteck0", "Kreis", "Kreis0", "Kreisring", "Kreisring0",
                                          "Polygon", "Polygon0", "Allgemein", "Allgemein0"}));
}

TEST_F(SectionLibrary, CopiesRenamesAndDeletesAndKeepsOnlyWhatWasSaved) {
    SaveSample();
    Library dialog(Library::Mode::Manage);
    EXPECT_TRUE(RunModal(dialog, [&] {
        EXPECT_FALSE(IsEnabled(dialog, "edit") || IsEnabled(dialog, "delete"));
        Choose(dialog, kTree, "A");
        // With a section chosen, "new" starts from its values: the 0.5 m of A appear as 50 cm. The
        // name is refused as taken until B replaces it.
        Drive([&] { Click(dialog, "new"); }, On([](QDialog& editor) {
                  EXPECT_EQ(TextOf(editor, "height"), "50");
                  ExpectRefusal(editor, "name", LoadText(text::SectionNameTaken));
                  Type(editor, "name", "B");
                  PressOk(editor);
              }));
        // Nothing is chosen in between, so the new section must have become the current one. OK
        // without a change shows that a section's own name does not count as taken.
        Drive([&] { Click(dialog, "edit"); }, On(PressOk));
        Drive([&] { Click(dialog, "edit"); }, On([](QDialog& editor) {
                  Type(editor, "name", "C");
                  PressOk(editor);
              }));
        Choose(dialog, kTree, "A");
        // No must leave A in place, otherwise the next click would have nothing to ask about.
        Drive([&] { Click(dialog, "delete"); }, Message(LoadText(text::AskDeleteLibrarySection), QMessageBox::No));
        Drive([&] { Click(dialog, "delete"); }, Message(LoadText(text::AskDeleteLibrarySection), QMessageBox::Yes));
        Click(dialog, "save");
        // Added after the save, so that the dialog again holds something unsaved. The default name
        // is Rechteck1 although Rechteck0 is free; one rectangle, C, is in the library at this
        // point.
        AddDefault(dialog, "Rechteck");
        EXPECT_EQ(EntriesOf(dialog, kTree),
                  Lines({"Rechteck", "C", "Rechteck1", "Kreis", "Kreisring", "Rohr", "Polygon", "Allgemein"}));
        // No drops only what came after the save: C is there after the restart, Rechteck1 is not.
        Drive([&] { PressOk(dialog); }, Message(LoadText(text::AskSaveLibrary), QMessageBox::No));
    }));
    EXPECT_EQ(LinesAfterRestart(), Lines({"Rechteck", "C", "Kreis", "Kreisring", "Rohr", "Polygon", "Allgemein"}));
}

TEST_F(SectionLibrary, FoldsAllKindsAgainstTheFirst) {
    SaveSample();
    Library dialog(Library::Mode::Manage);
    RunModal(dialog, [&] {
        // Items 0 and 2 are Rechteck and Kreisring, the two kinds that have a section in the
        // sample.
        const auto& tree = Find<QTreeWidget>(dialog, kTree);
        const auto open = [&] {
            return std::pair(tree.topLevelItem(0)->isExpanded(), tree.topLevelItem(2)->isExpanded());
        };
        Click(dialog, "toggleKind");
        EXPECT_EQ(open(), std::pair(false, true));
        // The new state of the whole tree is the opposite of the first kind's. Rechteck is folded
        // here, so everything opens; on the next click it is open, so everything folds, whatever
        // state the others are in.
        Click(dialog, "toggleAll");
        EXPECT_EQ(open(), std::pair(true, true));
        Click(dialog, "toggleAll");
        EXPECT_EQ(open(), std::pair(false, false));
        PressCancel(dialog);
    });
}

TEST_F(SectionLibrary, ModelColumnChoosesAmongItsKindsAndSavesTheHiddenOnes) {
    SaveSample();
    Library dialog(Library::Mode::Choose);
    // This mode narrows the tree to Rechteck and Kreis. Rohr is hidden but still belongs to the
    // library, so the save below must write it too.
    dialog.SetModelColumnMode();
    ASSERT_TRUE(RunModal(dialog, [&] {
        EXPECT_EQ(EntriesOf(dialog, kTree), Lines({"Rechteck", "A", "Kreis"}));
        EXPECT_FALSE(IsEnabled(dialog, "ok"));
        Screenshot(dialog, "library-model-column");
        Click(dialog, "save");
        // Coming after the save, Kreis0 can be chosen but is not in the file: OK takes it without
        // a save question, and the restart does not show it.
        AddDefault(dialog, "Kreis");
        PressOk(dialog);
    }));
    EXPECT_EQ(dialog.GetChosenSection()->GetName(), "Kreis0");
    EXPECT_EQ(LinesAfterRestart(), Lines({"Rechteck", "A", "Kreis", "Kreisring", "Rohr", "Polygon", "Allgemein"}));
}

TEST_F(SectionLibrary, AFailedSaveIsReportedAndTheDialogStays) {
    // A plain file under the folder's name keeps the library file from being written beneath it.
    SaveFileSafely(ZOpranoControlValues::getDefaultPath(), "a file in place of the folder");
    Library dialog(Library::Mode::Manage);
    EXPECT_FALSE(RunModal(dialog, [&] {
        AddDefault(dialog, "Kreis");
        // The second round shows that the dialog is still open after the failure and still regards
        // Kreis0 as unsaved.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Drive([&] { PressOk(dialog); }, Message(LoadText(text::AskSaveLibrary), QMessageBox::Yes),
                  Message("nicht gespeichert"));
        }
        PressCancel(dialog);
    }));
}

TEST_F(SectionLibrary, ADamagedFileIsReportedAndReplacedOnlyWithConsent) {
    SaveSample();
    const auto file = Library::GetLibraryFilePath();
    // Cutting off the last 10 bytes leaves a file that exists but ends too early.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);
    const auto damaged = ReadWholeFile(file);

    Library dialog(Library::Mode::Manage);
    // The message comes up before the dialog can be worked, so DoModal runs inside Drive, which is
    // given the message first and the library second.
    Drive([&] { dialog.DoModal(); }, Message("kann nicht gelesen werden"), On<Library>([&](Library&) {
              EXPECT_EQ(EntriesOf(dialog, kTree), kHeadings);
              // Saving now would put an empty library over the damaged file. After No its bytes
              // must be unchanged; after Yes the restart reads it without a message and finds bare
              // headings.
              Drive([&] { Click(dialog, "save"); }, Message(LoadText(text::AskReplaceLibrary), QMessageBox::No));
              EXPECT_EQ(ReadWholeFile(file), damaged);
              Drive([&] { Click(dialog, "save"); }, Message(LoadText(text::AskReplaceLibrary), QMessageBox::Yes));
              PressOk(dialog);
          }));
    EXPECT_EQ(LinesAfterRestart(), kHeadings);
}

TEST_F(SectionLibrary, ASectionTakenUnderAUsedNameGetsAFreeOneAndIsTheOneCalculated) {
    SaveSample();
    // Shares the name A with the library section but keeps the default size, so the two can be
    // told apart by their measurements.
    ZPLRRechteck namesake;
    namesake.SetName("A");
    ZPLRDoc document;
    ColumnBuilder::ModelColumn(document, 5, EndConditionType::KonFrei, namesake)
        .Permanent()
        .Load(LoadKind::VertikalLast, {100})
        .Finish();

    SystemSheet sheet(document.GetCrossSections(), *document.GetModelGeometrie(), 30000, false);
    ASSERT_TRUE(RunModal(sheet, [&] {
        ChooseRow(sheet, "tabs", 0);
        Drive([&] { Click(sheet, "library"); }, On<Library>([](Library& library) {
                  EXPECT_EQ(EntriesOf(library, kTree), Lines({"Rechteck", "A", "Kreis"}));
                  Choose(library, kTree, "A");
                  PressOk(library);
              }));
        // The mark -*- stands at the section the column uses. The one taken from the library gets
        // the free name "A (1)" and is not in use until it is chosen on the next page.
        EXPECT_EQ(EntriesOf(sheet, "sections"), Lines({"A -*-", "A (1)"}));
        ChooseRow(sheet, "tabs", 1);
        Choose(sheet, "section", "A (1)");
        PressOk(sheet);
    }));
    document.SetSystem(sheet.GetCrossSections(), sheet.GetModelGeometrie());
    // 0.5 m is the height of the library's A, so the geometry refers to the added section and not
    // to its namesake. The value is exact in binary, which allows a plain comparison.
    EXPECT_EQ(document.GetModelGeometrie()->section->GetSizeY(), 0.5);
}

}  // namespace
}  // namespace colapp
