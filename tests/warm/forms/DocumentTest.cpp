/*
 * Checks how a document takes in reports, lays its records out as sheets and stores itself as
 * bytes. The fixture hands over a document with its default records, one form section and pages
 * that are already laid out. Reading a report replaces the records at once, whereas the pages
 * follow only when RefreshSections runs, so the tests refresh before they look at new sheets.
 * Pages are judged by the texts found on them, the stored form by single bytes at known places.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "appframe/core/Files.h"
#include "tests/support/Folders.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"
#include "warm/forms/CWarmeschutzDoc.h"

using namespace appframe;
using namespace testsupport;

namespace warm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Document : public testing::Test {
protected:
    Document() {
        // The records come first, then the section that shows them; the refresh at the end lays
        // out the pages, so a test can look at them without refreshing.
        document_.CreateDefaultRecords();
        document_.GetForms().InsertFormSection();
        document_.GetForms().RefreshSections();
    }

    const std::vector<Page>& Pages() { return document_.GetForms().GetLayout().pages; }

    CWarmeschutzDoc document_{PlainMeasurer::Instance()};
};

TEST_F(Document, BlankFormsAreNineSheetsInTheirOrder) {
    // One entry per sheet, in page order. A sheet may hold more texts than its landmarks, since
    // only a superset is asked for.
    const std::vector<std::vector<std::string>> landmarks = {
        {"I. Jahres-Heizwärmebedarf"},
        {"Lfd.", "Datum und Unterschrift"},
        {"Nachweis nach Anlage 1 Ziffer 7 geführt:", "Datum der Ausfertigung und Unterschrift"},
        {"Nachweis nach Anlage 1 Ziffer 7 geführt:"},
        {"II. Jahres-Heizwärmebedarf", "Datum der Ausfertigung und Unterschrift"},
        {"I. Jahres-Transmissionswärmebedarf"},
        {"Temperaturdifferenzen", "Datum und Unterschrift"},
        {"normalen", "W 1 (Nord)", "Lüftungsanlagen:"},
        {"niedrigen", "W 1", "gegen Erdreich nach folgender Gleichung:"},
    };
    // Must stop the test on a mismatch, because the loop indexes the pages by the landmarks'
    // count.
    ASSERT_EQ(Pages().size(), landmarks.size());
    for (std::size_t i = 0; i < landmarks.size(); ++i) {
        EXPECT_THAT(TextsOf(Pages()[i].picture), IsSupersetOf(landmarks[i])) << "sheet " << i + 1;
    }
    // Sheets three and four share their landmark, so only this absent text shows that the fourth
    // is a different form.
    EXPECT_THAT(TextsOf(Pages()[3].picture), Not(Contains("Name und Anschrift des Aufstellers")));
}

TEST_F(Document, EveryRecordHasItsSheetFromTheNextRefreshOn) {
    // Kind 6 takes seven lines after its start line: here one name and six empty lines, twice
    // over.
    std::istringstream report("## 6\nErstes\n\n\n\n\n\n\n## 6\nZweites\n\n\n\n\n\n\n");
    EXPECT_EQ(document_.ReadReport(report), std::nullopt);
    document_.SetTitle("Ein anderer Titel");
    // Neither the new records nor the new title touch the layout, which still shows the nine blank
    // forms.
    EXPECT_EQ(Pages().size(), 9u);

    document_.GetForms().RefreshSections();
    ASSERT_EQ(Pages().size(), 2u);
    EXPECT_THAT(TextsOf(Pages()[0].picture), Contains("Erstes"));
    EXPECT_THAT(TextsOf(Pages()[1].picture), Contains("Zweites"));
}

// Otherwise the records read up to the break would wait behind the sheets of the report before, and the next refresh
// would print a part of a report as a certificate.
TEST_F(Document, AReportThatFailsLeavesTheRecordsOfTheOneBefore) {
    std::istringstream first("## 6\nErstes\n\n\n\n\n\n\n");
    ASSERT_EQ(document_.ReadReport(first), std::nullopt);
    document_.SetOpraPositionPath("1|Projekt|Erstes Haus");

    // The first two begin with a whole record and then break off, one inside a body and one right
    // behind a start line. The last two hold no record at all, which is a different message.
    const std::pair<const char*, TextId> failures[] = {
        {"## 6\nZweites\n\n\n\n\n\n\n## 6\nAbgebrochen\n", TextId{4002}},
        {"## 6\nZweites\n\n\n\n\n\n\n## 4\n", TextId{4002}},
        {"Kopfzeile\n## 0\n\n", TextId{4003}},
        {"", TextId{4003}},
    };
    for (const auto& [wording, message] : failures) {
        SCOPED_TRACE(wording);
        std::istringstream report(wording);
        EXPECT_EQ(document_.ReadReport(report), message);
        // The whole "Zweites" record ahead of the break must not get in either: a report is taken
        // over completely or not at all, and the path stays with the old records.
        EXPECT_EQ(document_.GetRecords().size(), 1u);
        EXPECT_EQ(document_.GetOpraPositionPath(), "1|Projekt|Erstes Haus");

        document_.GetForms().RefreshSections();
        ASSERT_EQ(Pages().size(), 1u);
        EXPECT_THAT(TextsOf(Pages()[0].picture), Contains("Erstes"));
        EXPECT_THAT(TextsOf(Pages()[0].picture), Not(Contains("Zweites")));
    }
}

TEST_F(Document, EachFailureOfAReportHasItsMessage) {
    const TemporaryFolder folder;
    // Kind 3 needs eleven lines and gets one.
    SaveFileSafely(folder / "cut.300", "## 3\r\nHaus\r\n");
    SaveFileSafely(folder / "empty.300", "");

    EXPECT_EQ(document_.ReadReportFile(folder / "missing.300"), TextId{4001});
    // A folder in place of a file gives the same message as a missing file.
    EXPECT_EQ(document_.ReadReportFile(folder.Path()), TextId{4001});
    // Still the nine default records of the fixture.
    EXPECT_EQ(document_.GetRecords().size(), 9u);
    EXPECT_EQ(document_.ReadReportFile(folder / "cut.300"), TextId{4002});
    EXPECT_EQ(document_.ReadReportFile(folder / "empty.300"), TextId{4003});
    EXPECT_EQ(document_.GetRecords().size(), 9u);
}

TEST_F(Document, ItsFileHoldsTheFormSectionAndNoRecords) {
    document_.SetOpraPositionPath("1|Projekt|Position");
    Bytes bytes = document_.ToBytes();
    // The document's version, the framework's version and empty name, the view's version.
    EXPECT_THAT(std::span(bytes).first(7), testing::ElementsAre(1, 0, 1, 0, 0, 1, 0));
    // The section's version, title 5000, state 413 and number 0.
    EXPECT_THAT(std::span(bytes).last(14), testing::ElementsAre(1, 0, 0x88, 0x13, 0, 0, 0x9D, 1, 0, 0, 0, 0, 0, 0));

    // Overwrites the low byte of three version numbers: the document's at 0, the view's at 5
    // behind the framework's two bytes and its empty name, and the section's, which opens the last
    // 14 bytes. Loading must accept the unfamiliar numbers.
    for (const std::size_t version : {std::size_t{0}, std::size_t{5}, bytes.size() - 14}) bytes[version] = 7;
    document_.FromBytes(bytes);
    document_.GetForms().RefreshSections();
    // The bytes carry no records, so loading leaves nothing to print, and the path set above gives
    // way to a fixed text.
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_EQ(document_.GetOpraPositionPath(), "Wärmebedarfsausweis");
    EXPECT_EQ(document_.GetForms().GetSectionDefinition(0)->GetHeadlineString(), "Muster A   Seite 1");
}

TEST_F(Document, ADamagedFileIsRefusedOrStillPrints) {
    const Bytes bytes = document_.ToBytes();
    // Each round tries two kinds of damage at position i: the file cut off before it, which must
    // be refused, and the byte there changed.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        CWarmeschutzDoc cut(PlainMeasurer::Instance());
        EXPECT_THROW(cut.FromBytes(std::span(bytes).first(i)), DamagedFile) << i;

        Bytes changed = bytes;
        // Flipping all eight bits guarantees that the byte differs from what it was.
        changed[i] ^= 0xFF;
        CWarmeschutzDoc loaded(PlainMeasurer::Instance());
        try {
            loaded.FromBytes(changed);
        } catch (const DamagedFile&) {
            continue;
        }
        // If the change was accepted, the document must still work: one record of kind 9, with its
        // six empty lines, has to give exactly one page.
        std::istringstream report("## 9\n\n\n\n\n\n\n");
        loaded.ReadReport(report);
        loaded.GetForms().RefreshSections();
        EXPECT_EQ(loaded.GetForms().GetLayout().pages.size(), 1u) << i;
    }
}

}  // namespace
}  // namespace warm
