#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"
#include "tests/support/printed/PrintedColumn.h"

namespace colapp {

using testsupport::Texts;
using Rows = std::vector<Texts>;

// One column, and its printed sections read back as texts.
class PrintedTest : public testing::Test {
protected:
    // Both begin anew with a column of the default rectangle; loads and Finish follow.
    testsupport::ColumnBuilder ModelColumn(double length = 5, EndConditionType ends = EndConditionType::KonFrei) {
        return testsupport::ColumnBuilder::ModelColumn(document, length, ends);
    }
    testsupport::ColumnBuilder Cantilever() {
        return testsupport::ColumnBuilder::General(document, SupportScheme::FreeFixed);
    }

    void Calculate() {
        column.FollowInput();
        ASSERT_EQ(column.Calculate(), RunEnd::Succeeded) << document.GetCalcMessage();
    }

    // Composed anew from the document as it is now, even when the section is hidden. Ends the life of earlier tables.
    void Compose(int section) {
        if (pages.GetSectionDefinitionCount() == 0) pages.BuildSections();
        pages.ShowSection(section);
        pages.GetSectionDefinition(section)->UpdateSection(pages);
    }
    std::vector<const appframe::ZTableArea*> Tables(int section) {
        Compose(section);
        return testsupport::TablesOf(pages, section);
    }
    // The body rows that are not empty.
    Rows Body(int section, int table = 0) {
        const appframe::ZTableArea& area = *Tables(section).at(table);
        Rows rows;
        for (int row = 1; row <= area.GetRowCount(); ++row) {
            const Texts cells = testsupport::RowOf(area, row);
            if (cells != Texts(cells.size())) rows.push_back(cells);
        }
        return rows;
    }
    // A row of the head, with a spanning cell repeated in each of its columns.
    Texts Head(int section, int table, int row) {
        const appframe::ZTableArea& area = *Tables(section).at(table);
        Texts cells;
        for (int index = 1; index <= area.GetColumnCount(); ++index) cells.push_back(area.GetHeadCell(row, index));
        return cells;
    }
    Texts TextsOfTable(int section, int table) { return testsupport::TextsOf(*Tables(section).at(table)); }
    // Of the section's drawings.
    Texts DrawnTexts(int section) {
        Compose(section);
        pages.GetLayout();
        Texts texts;
        for (const appframe::ZSymbol* symbol : testsupport::SymbolsOf(pages, section)) {
            for (std::string& text : testsupport::TextsOf(*symbol)) texts.push_back(std::move(text));
        }
        return texts;
    }

    testsupport::TemporaryWorkingFolder workingFolder;
    testsupport::PrintedColumn column{testsupport::PlainMeasurer::Instance()};
    ZPLRDoc& document = column.document;
    PrintedCalculation& pages = column.pages;
};

inline bool HasContent(const appframe::ZViewBase& view, int section) {
    const appframe::ZDocSection* composed = view.SearchSection(section);
    return composed != nullptr && !composed->GetAreas().empty();
}

}  // namespace colapp
