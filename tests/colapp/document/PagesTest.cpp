// The printed calculation of long columns laid out on pages of every height that the page settings allow.

#include <map>
#include <set>

#include "appframe/core/Format.h"
#include "tests/colapp/document/PrintedTest.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using enum LoadKind;

// The first line that holds a text.
std::string FirstLine(const std::string& text) {
    // Blank lines are skipped, but the line found keeps its leading spaces, since it is compared
    // whole with texts read from a page. In the last line find gives npos, which min turns into
    // the length of the text. For a newline followed by "Kopf", the first round sees an empty line
    // and moves start to 1, and the second returns "Kopf".
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(' ') != std::string::npos) return line;
        start = end + 1;
    }
    return {};
}

std::string FirstLineOfHead(const ZTableArea& table) {
    for (const ZTableArea::HeadCell& cell : table.GetHeadCells()) {
        if (std::string line = FirstLine(cell.text); !line.empty()) return line;
    }
    return {};
}

// The rows of a ruled table, and those of the tables that go on under its head, by the first line of their first
// cell.
struct TableRows {
    std::string head;
    std::set<std::string> rows;
};

// A ruled table with head cells opens a new entry, and a continued one adds to the entry opened
// last. Tables of other kinds are passed over without closing that entry; a continued table with
// no ruled one before it is passed over too. This relies on TablesOf giving the tables in their
// printed order.
std::vector<TableRows> RowsUnderHeads(const ZViewBase& view, int section) {
    std::vector<TableRows> tables;
    for (const ZTableArea* table : TablesOf(view, section)) {
        const bool continues = table->GetTableTyp() == TableKind::Continued;
        if (table->GetTableTyp() == TableKind::Ruled && !table->GetHeadCells().empty()) {
            tables.push_back({FirstLineOfHead(*table), {}});
        } else if (!continues || tables.empty()) {
            continue;
        }
        // The head cells of a continued table are themselves rows below the ruled head, so those
        // in its first column are collected along with the body.
        if (continues) {
            for (const ZTableArea::HeadCell& cell : table->GetHeadCells()) {
                if (cell.firstColumn == 1) tables.back().rows.insert(FirstLine(cell.text));
            }
        }
        for (const std::string& cell : ColumnOf(*table, 1)) {
            if (!cell.empty()) tables.back().rows.insert(FirstLine(cell));
        }
    }
    return tables;
}

// Looks up the centre of the mark's box. Where the page has no cursor data at that point the
// result is empty, and the callers pass over the text.
std::optional<int> SectionAt(const Page& page, const TextMark& mark) {
    const ZDRECT box = mark.Bounds();
    const std::optional<CursorData> data = page.GetCursorData({(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2});
    return data ? std::optional(data->section) : std::nullopt;
}

// Every line of a page that begins a row of a ruled table has the head of that table above it on the same page.
// Returns how many rows were found.
int ExpectEveryRowUnderItsHead(ZViewBase& view) {
    std::map<int, std::vector<TableRows>> tables;
    for (int section : view.GetShownSections()) tables[section] = RowsUnderHeads(view, section);
    int rowCount = 0;
    const DocumentLayout& layout = view.GetLayout();
    for (int number = 1; const Page& page : layout.pages) {
        SCOPED_TRACE(Format("page %d", number++));
        for (const TextMark& row : page.picture.texts) {
            const std::optional<int> section = SectionAt(page, row);
            if (!section) continue;
            const auto headedAbove = [&](const TableRows& table) {
                // Texts are compared whole and without regard to their column, so a number
                // elsewhere that equals a first cell counts as a row as well. The count returned
                // is one of matching texts, not of table rows. y grows down the page, so a head
                // above has the smaller value.
                return table.rows.contains(row.text) &&
                       std::ranges::any_of(page.picture.texts, [&](const TextMark& head) {
                           return head.text == table.head && head.start.y < row.start.y &&
                                  SectionAt(page, head) == section;
                       });
            };
            // For a section without an entry, operator[] gives an empty list, and none_of then
            // passes over its texts.
            const std::vector<TableRows>& ofSection = tables[*section];
            if (std::ranges::none_of(ofSection, [&](const TableRows& t) { return t.rows.contains(row.text); }))
                continue;
            ++rowCount;
            EXPECT_TRUE(std::ranges::any_of(ofSection, headedAbove)) << "section " << *section << ": " << row.text;
        }
    }
    return rowCount;
}

class Pages : public PrintedTest {
protected:
    // Every bottom margin from the usual one to the largest that leaves a page its least height [mm].
    template <class Check>
    void ForEveryPageHeight(double stepMm, Check check) {
        const double largest = kPaperHeight - PageSettings{}.top - PageSettings::kMinHeight;
        // Margins are held in tenths of a millimetre, hence the factor 10: a step of 1 mm adds 10
        // to the bottom margin.
        for (double bottom = PageSettings{}.bottom; bottom <= largest; bottom += 10 * stepMm) {
            SCOPED_TRACE(Format("bottom margin %.0f", bottom));
            // The other settings are taken over, so that the page height is all that changes. A
            // refused setting ends the loop, because the ASSERT returns from this function; an
            // ASSERT inside check returns from check alone, and the next height still runs.
            PageSettings settings = pages.GetPageSettings();
            settings.bottom = bottom;
            ASSERT_TRUE(pages.SetPageSettings(settings));
            check();
        }
    }
};

// What a page of the model column's design shows, in order.
struct DesignLine {
    // Counted from 0 in the order of the layout's pages.
    int page;
    std::string text;
};

TEST_F(Pages, ModelColumnPrintsEveryDesignRowUnderItsHeadAndWithItsSlendernessLines) {
    ModelColumn(5)
        .Permanent()
        .Load(VertikalLast, {900})
        .Load(EndeMomente, {20, 10, 30, -15})
        .Variable("Nutzlast")
        .Load(VertikalLast, {300})
        .Load(EndeMomente, {15, -5, 10, 5})
        .Variable("Wind", 4)
        .Load(EndeMomente, {25, 0, -20, 10})
        .Alternative("Wind quer")
        .Load(EndeMomente, {0, 12, 0, 30})
        .Variable("Schnee", 5)
        .Load(EndeMomente, {-10, 5, 15, 0})
        .Finish();
    // Twelve divisions give the thirteen points asserted below, both ends included.
    document.GetBerechnungsOption().divisionCount = 12;
    Calculate();
    ASSERT_EQ(document.GetModelErgebnisse()->GetPointCount(), 13);
    ASSERT_GT(document.GetCombination().GetCaseCount(), 3);

    // A place marked *) takes its values from the regular design, so both spellings have to be
    // recognised as the start of a place.
    const std::set<std::string> places{"Kopf", "Extrem", "Fuß", "Kopf *)", "Extrem *)", "Fuß *)"};
    int designsOverTwoPages = 0;
    ForEveryPageHeight(1, [&] {
        EXPECT_GT(ExpectEveryRowUnderItsHead(pages), 0);

        std::vector<DesignLine> design;
        const DocumentLayout& layout = pages.GetLayout();
        for (int index = 0; const Page& page : layout.pages) {
            for (const TextMark& mark : page.picture.texts) {
                if (SectionAt(page, mark) == section::kDesignII) design.push_back({index, mark.text});
            }
            ++index;
        }
        // Holds the last place name met; the Lambda_ lines that follow belong to it until the next
        // name. This needs the texts of a page in reading order. A Lambda_ line before any name
        // ends the check of this height, because place would be dereferenced while empty.
        std::optional<DesignLine> place;
        std::set<int> pagesOfPlaces;
        for (const DesignLine& line : design) {
            if (places.contains(line.text)) {
                place = line;
                pagesOfPlaces.insert(line.page);
            }
            if (line.text.starts_with("Lambda_")) {
                ASSERT_TRUE(place.has_value());
                EXPECT_EQ(line.page, place->page) << place->text << ": " << line.text;
            }
        }
        if (pagesOfPlaces.size() > 1) ++designsOverTwoPages;
    });
    // Otherwise no page height breaks the design where the fault was.
    EXPECT_GT(designsOverTwoPages, 0);
}

TEST_F(Pages, GeneralMethodWithFifteenSegmentsPrintsEveryRowUnderItsHead) {
    auto column = Cantilever();
    for (int segment = 0; segment < 15; ++segment) column.Segment(0.5f, Stab::kMaxDivisions);
    column.Permanent().Load(VertikalLast, {400}).Load(HorizontalLast, {10, 5}).Finish();
    Calculate();
    // A segment has a point at both of its ends, so neighbours do not share one: 15 segments of 9
    // points make 135. The bound of 135 x 5 asks for more than five matching texts per point,
    // which keeps the next line from passing on pages where hardly any row was recognised.
    ASSERT_EQ(document.GetErgebnisse()->GetPointCount(), 135);
    ForEveryPageHeight(10, [&] { EXPECT_GT(ExpectEveryRowUnderItsHead(pages), 135 * 5); });
}

}  // namespace
}  // namespace colapp
