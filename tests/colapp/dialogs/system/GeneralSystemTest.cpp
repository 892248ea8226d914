/*
 * Works the system sheet for a general column, whose section page and segment page depend on each
 * other. The fixture builds a document, and Run constructs a new sheet from it, so changes to the
 * document must come before Run. The sheet outlives the call, which lets a test read the resulting
 * geometry afterwards. Segments refer to sections by name, and most cases check that this link and
 * the fit between neighbouring segments survive edits on either page. Messages count segments from
 * 1, the grid counts rows from 0.
 */
#include <QAbstractButton>
#include <QKeySequence>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "appframe/core/Format.h"
#include "appframe/ui/dialogs/CWGRIDControl.h"
#include "colapp/dialogs/sections/SCrossSectionPage.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/widgets/Controls.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

using Lines = std::vector<std::string>;

// The values are the indices of the tabs, so their order must match the sheet.
enum Page { kSectionPage, kSystemPage };
// The values are the column indices of the segment grid, in its order from left to right.
enum Column { kX, kY, kLength, kDivisions, kStepped, kSameAsAbove, kSection };

// Three segments of 1, 2 and 3 m; the first has the section "Oben" of 30 × 30 cm, the others "Unten" of 40 × 40 cm.
class GeneralSystem : public testing::Test {
protected:
    GeneralSystem() {
        ZPLRRechteck upper = Rectangle(0.3f, 0.3f);
        // Left at its default size, which gives the 40 × 40 cm.
        ZPLRRechteck lower;
        upper.SetName("Oben");
        lower.SetName("Unten");
        ColumnBuilder::General(document, SupportScheme::FreeFixed)
            .Segment(1, 4, upper)
            .Segment(2, 4, lower)
            .Segment(3, 4, lower)
            .Permanent()
            .Load(LoadKind::VertikalLast, {100})
            .Finish();
    }

    // Replaces the sheet of an earlier run. The result is true when the sheet was left with OK and
    // false after Cancel.
    bool Run(const std::function<void()>& work) {
        sheet.emplace(document.GetCrossSections(), *document.GetGeometrie());
        return RunModal(*sheet, work);
    }

    // Needs a sheet, so it may be called only once Run has constructed one.
    CWGRIDControl& Grid() { return Find<CWGRIDControl>(*sheet, "segments"); }

    std::vector<double> Lengths() {
        std::vector<double> lengths;
        lengths.reserve(static_cast<std::size_t>(Grid().GetRows()));
        for (int row = 0; row < Grid().GetRows(); ++row) lengths.push_back(Grid().GetNumber(row, kLength));
        return lengths;
    }

    // The line is the entry as displayed, including the mark -*- of a section in use; the new name
    // is given without it.
    void Rename(const std::string& line, const QString& name) {
        Choose(*sheet, "sections", line);
        Drive([&] { Click(*sheet, "edit"); }, On([&](QDialog& editor) {
                  Type(editor, "name", name);
                  PressOk(editor);
              }));
    }

    ZPLRDoc document;
    std::optional<SystemSheet> sheet;
};

TEST_F(GeneralSystem, ANewColumnNeedsASectionAndThenGetsOneSegment) {
    document.InitNewDocument(CalculationMethod::General);
    ASSERT_TRUE(Run([&] {
        EXPECT_FALSE(IsEnabled(*sheet, "ok"));
        // Without a section there is nothing a segment could refer to, so the change of page ends
        // in a message.
        Drive([&] { ChooseRow(*sheet, "tabs", kSystemPage); }, Message(LoadText(text::NoSectionEntered)));
        // A cancelled editor must leave no section behind and use up no number: the rectangle made
        // below is still Rechteck0.
        Drive([&] { Click(*sheet, "newRectangle"); }, On(PressCancel));
        for (const char* button :
             {"newCircle", "newCircle", "newRectangle", "newAnnulus", "newPolygon", "newGeneral"}) {
            Drive([&] { Click(*sheet, button); }, On(PressOk));
        }
        // With Kreis0 gone, Kreis1 heads the list. The next new circle takes the free name Kreis0
        // again but goes to the end.
        Choose(*sheet, "sections", "Kreis0");
        Click(*sheet, "delete");
        Drive([&] { Click(*sheet, "newCircle"); }, On(PressOk));
        // Going to the system page creates the first segment with the first section of the list,
        // which is why Kreis1 carries the mark on the way back.
        ChooseRow(*sheet, "tabs", kSystemPage);
        ChooseRow(*sheet, "tabs", kSectionPage);
        EXPECT_EQ(EntriesOf(*sheet, "sections"),
                  Lines({"Kreis1 -*-", "Rechteck0", "Kreisring0", "Polygon0", "Allgemein0", "Kreis0"}));
        Screenshot(*sheet, "sections");
        ChooseRow(*sheet, "tabs", kSystemPage);
        PressOk(*sheet);
    }));
    ASSERT_EQ(sheet->GetGeometrie().GetCount(), 1);
    const Stab& segment = sheet->GetGeometrie().segments[0];
    EXPECT_EQ(std::tuple(segment.length, segment.divisions, segment.sectionType, segment.sectionName),
              std::tuple(6.2f, 5, SectionType::Kreis, "Kreis1"));
}

TEST_F(GeneralSystem, EveryButtonOfTheSectionPageHasAKeyOfItsOwn) {
    EXPECT_FALSE(Run([&] {
        ChooseRow(*sheet, "tabs", kSectionPage);
        std::set<int> keys;
        for (const QAbstractButton* button : Find<SCrossSectionPage>(*sheet).findChildren<QAbstractButton*>()) {
            // Radio buttons are left out of the comparison; the keys of the others must differ
            // among themselves.
            if (qobject_cast<const QRadioButton*>(button)) continue;
            // Qt derives the shortcut from the letter after the ampersand: a text "&Neu" gives
            // Alt+N. The sequence is empty if the text marks no letter.
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            ASSERT_FALSE(key.isEmpty()) << button->objectName().toStdString();
            // insert reports false in second when the key is already in the set, so a clash names
            // the later button.
            EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << button->text().toStdString();
        }
        // Also guards the loop: had the search found no buttons, the checks inside it would have
        // passed unnoticed.
        EXPECT_EQ(keys.size(), 9u);
        PressCancel(*sheet);
    }));
}

TEST_F(GeneralSystem, SegmentsFollowARenamedSectionAndKeepItFromBeingDeleted) {
    ASSERT_TRUE(Run([&] {
        ChooseRow(*sheet, "tabs", kSectionPage);
        Choose(*sheet, "sections", "Oben -*-");
        // The first segment still refers to Oben, so the deletion ends in a message and the
        // section stays.
        Drive([&] { Click(*sheet, "delete"); }, Message(LoadText(text::SectionIsInUse)));
        for (int copy = 0; copy < 2; ++copy) {
            // Chosen afresh in each pass, so both copies have Oben as their source. The second
            // finds (1) taken and becomes (2).
            Choose(*sheet, "sections", "Oben -*-");
            Drive([&] { Click(*sheet, "copy"); }, On(PressOk));
        }
        Rename("Unten -*-", "Sockel");
        EXPECT_EQ(EntriesOf(*sheet, "sections"), Lines({"Oben -*-", "Sockel -*-", "Oben (1)", "Oben (2)"}));

        ChooseRow(*sheet, "tabs", kSystemPage);
        // The cell offers sections with a prefix for their kind. Once the first segment has moved
        // to the copy, nothing uses Oben: it loses the mark and can be deleted without a message.
        ChooseInCell(Grid(), 0, kSection, "(R:)  Oben (2)");
        ChooseRow(*sheet, "tabs", kSectionPage);
        Choose(*sheet, "sections", "Oben");
        Click(*sheet, "delete");
        ChooseRow(*sheet, "tabs", kSystemPage);
        Screenshot(*sheet, "segments");
        PressOk(*sheet);
    }));
    Lines names;
    for (const Stab& segment : sheet->GetGeometrie().segments) names.push_back(segment.sectionName);
    // The second and third segments were not touched in the grid; they have the new name because
    // renaming the section carried it over to them.
    EXPECT_EQ(names, Lines({"Oben (2)", "Sockel", "Sockel"}));
}

TEST_F(GeneralSystem, ADoubleClickDoesWhatIsChosenForIt) {
    Run([&] {
        ChooseRow(*sheet, "tabs", kSectionPage);
        // Aims at the last line, whatever it is at the time. The rectangle of an item is in
        // viewport coordinates, so the events go to the viewport and not to the tree itself.
        const auto doubleClick = [&] {
            auto& list = Find<QTreeWidget>(*sheet, "sections");
            const QPoint line = list.visualItemRect(list.topLevelItem(list.topLevelItemCount() - 1)).center();
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line);
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line);
        };
        // Before a choice is made, a double click must change nothing. The final count relies on
        // it: two sections, plus one copy, minus one deleted, are two.
        Guarded(doubleClick);
        Click(*sheet, "doubleClickCopies");
        Drive(doubleClick, On(PressOk));
        EXPECT_EQ(EntriesOf(*sheet, "sections").back(), "Unten (1)");
        Click(*sheet, "doubleClickDeletes");
        Guarded(doubleClick);
        EXPECT_EQ(EntriesOf(*sheet, "sections").size(), 2u);
        PressCancel(*sheet);
    });
}

TEST_F(GeneralSystem, NewRowsCopyTheCurrentOne) {
    Run([&] {
        // The appended row repeats the length 1 of the first row, not the 3 of the last. The
        // inserted one repeats row 2 and takes its place, giving 1, 2, 3, 3, 1.
        Click(*sheet, "appendRow");
        Grid().SetCurrentRow(2);
        Click(*sheet, "insertRow");
        EXPECT_EQ(Lengths(), std::vector<double>({1, 2, 3, 3, 1}));
        EXPECT_EQ(Grid().GetCurrentRow(), 2);

        // The ten added rows also copy the current row: the last has length 3, although the row
        // that was last before had 1. At 15 rows no more can be added.
        Choose(*sheet, "rowCount", " 15");
        EXPECT_EQ(Lengths().at(14), 3);
        EXPECT_FALSE(IsEnabled(*sheet, "appendRow") || IsEnabled(*sheet, "insertRow"));

        // Without segments neither OK nor a change of page is possible. An appended row has no row
        // to copy and gets the default length of 6.2 m.
        Choose(*sheet, "rowCount", " 0");
        EXPECT_FALSE(IsEnabled(*sheet, "ok"));
        ChooseRow(*sheet, "tabs", kSectionPage);
        EXPECT_EQ(sheet->GetActiveIndex(), kSystemPage);
        Click(*sheet, "appendRow");
        EXPECT_EQ(Lengths(), std::vector<double>({6.2}));
        PressOk(*sheet);
    });
}

TEST_F(GeneralSystem, CellsKeepTheirBoundsAndReachTheirSegment) {
    ASSERT_TRUE(Run([&] {
        // As far as the readers take them, and so the kernel and the drawings.
        for (const char* typed : {"0", "1000.001", "1e30"}) {
            Drive([&] { TypeInCell(Grid(), 0, kLength, typed); }, Message("Zahl von 0.001 bis 1000.000 ein"));
        }
        // The lower bound itself is accepted, and a comma serves as the decimal sign.
        TypeInCell(Grid(), 0, kLength, "0,001");
        Drive([&] { TypeInCell(Grid(), 0, kX, "-1e30"); }, Message("Zahl von -1000.000 bis 1000.000 ein"));
        TypeInCell(Grid(), 0, kX, "0");
        Drive([&] { TypeInCell(Grid(), 0, kY, "1000.001"); }, Message("Zahl von -1000.000 bis 1000.000 ein"));
        TypeInCell(Grid(), 0, kY, "0");
        Drive([&] { TypeInCell(Grid(), 0, kDivisions, "9"); }, Message("von 1 bis 8"));
        TypeInCell(Grid(), 0, kDivisions, "8");
        ChooseInCell(Grid(), 0, kStepped, "ja");
        ChooseInCell(Grid(), 1, kSameAsAbove, "ja");
        TypeInCell(Grid(), 0, kX, "0.05");
        // Begun with StartTypingInCell and followed directly by OK: the entry must still reach
        // startY of the first segment.
        StartTypingInCell(Grid(), 0, kY, "-0.02");
        PressOk(*sheet);
    }));
    const auto& segments = sheet->GetGeometrie().segments;
    const Stab& head = segments[0];
    EXPECT_EQ(std::tuple(head.startX, head.startY, head.length, head.divisions, head.stepped, head.sameAsAbove),
              std::tuple(0.05f, -0.02f, 0.001f, 8, true, false));
    EXPECT_TRUE(segments[1].sameAsAbove);
}

TEST_F(GeneralSystem, ReportsTheLowestOverhangFirst) {
    EXPECT_TRUE(Run([&] {
        // Half of 30 cm plus 0.051 is 0.201 m, a millimetre beyond the 0.20 m of the segment
        // below. The next line moves the second segment by 0.001 over the third, so two joints
        // fail at once.
        TypeInCell(Grid(), 0, kY, "-0.051");
        TypeInCell(Grid(), 1, kX, "0.001");
        Drive([&] { PressOk(*sheet); }, Message(Format(text::SegmentsDoNotFit, 2, 3)));
        TypeInCell(Grid(), 1, kX, "0");
        Drive([&] { PressOk(*sheet); }, Message(Format(text::SegmentsDoNotFit, 1, 2)));
        // 0.15 + 0.05 = 0.20 m lies flush with the edge below, and flush still fits in spite of
        // rounding in float.
        TypeInCell(Grid(), 0, kY, "-0.05");
        PressOk(*sheet);
    }));
}

// A system that the sheet holds needs no look before OK; the sections as they are then must still carry it.
TEST_F(GeneralSystem, OkOnTheSectionPageChecksTheSystemAgainstTheChangedSections) {
    ASSERT_TRUE(Run([&] {
        ChooseRow(*sheet, "tabs", kSectionPage);
        EXPECT_TRUE(IsEnabled(*sheet, "ok"));
        Choose(*sheet, "sections", "Oben -*-");
        Drive([&] { Click(*sheet, "edit"); }, On([&](QDialog& editor) {
                  // Half of 50 cm is 0.25 m and juts out over the 0.20 m of the segment below. The
                  // section page accepts the change; the check comes with OK, which then moves to
                  // the system page.
                  Type(editor, "width", "50");
                  PressOk(editor);
              }));
        EXPECT_TRUE(IsEnabled(*sheet, "ok"));
        Screenshot(*sheet, "sections-ok");
        Drive([&] { PressOk(*sheet); }, Message(Format(text::SegmentsDoNotFit, 1, 2)));
        EXPECT_EQ(sheet->GetActiveIndex(), kSystemPage);
        ChooseInCell(Grid(), 0, kSection, "(R:)  Unten");
        PressOk(*sheet);
    }));
    EXPECT_EQ(sheet->GetGeometrie().segments[0].sectionName, "Unten");
}

TEST_F(GeneralSystem, ASegmentWhoseSectionIsMissingMustBeGivenOne) {
    // No section has this name, as if the link had been lost. Oben fits as its replacement: 30 cm
    // between 30 cm above and 40 cm below.
    document.GetGeometrie()->segments[1].sectionName = "Verloren";
    EXPECT_TRUE(Run([&] {
        Drive([&] { PressOk(*sheet); }, Message(Format(text::SegmentHasNoSection, 2)));
        ChooseInCell(Grid(), 1, kSection, "(R:)  Oben");
        PressOk(*sheet);
    }));
}

// The grid refuses such a length when it is typed, and shows one from a file as 0.000.
TEST_F(GeneralSystem, ASegmentFromAFileIsAtLeastAMillimetreLong) {
    document.GetGeometrie()->segments[2].length = 0.0004f;
    EXPECT_TRUE(Run([&] {
        Drive([&] { PressOk(*sheet); }, Message(Format(text::SegmentTooShort, 3)));
        // The refusal makes the faulty row the current one.
        EXPECT_EQ(Grid().GetCurrentRow(), 2);
        TypeInCell(Grid(), 2, kLength, "0.001");
        PressOk(*sheet);
    }));
    EXPECT_EQ(sheet->GetGeometrie().segments[2].length, 0.001f);
}

TEST_F(GeneralSystem, CancellingLeavesTheDocumentUnchanged) {
    // Compares the bytes the document would write, so a change in a serialized field shows without
    // naming the fields one by one. The bytes are copied out because the archive ends with the
    // call.
    const auto stored = [&] {
        ArchiveWriter archive;
        document.GetCrossSections().Serialize(archive);
        document.GetGeometrie()->Serialize(archive);
        return std::vector(archive.Data().begin(), archive.Data().end());
    };
    const auto before = stored();
    EXPECT_FALSE(Run([&] {
        Click(*sheet, "deleteRow");
        ChooseRow(*sheet, "tabs", kSectionPage);
        Rename("Unten -*-", "Sockel");
        // Listed without the mark, as the deleted row was its only user, so it can be deleted
        // without a message.
        Choose(*sheet, "sections", "Oben");
        Click(*sheet, "delete");
        PressCancel(*sheet);
    }));
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace colapp
