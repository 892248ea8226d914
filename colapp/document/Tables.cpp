/*
 * Fills a table area through its column and cell calls, with columns and rows counted from 1.
 * Callers add the columns first and then write head cells, rows or notes into them.
 */
#include "colapp/document/Tables.h"

#include "resources/colprint/Texts.h"

namespace colapp {

using namespace appframe;

void AddColumns(ZTableArea& table, int count, const ZTableArea::Column& column) {
    for (int added = 0; added < count; ++added) {
        // The count is read again in each pass, so new columns follow those already there.
        table.SetColumn(table.GetColumnCount() + 1, column.width, column.sample, column.format);
    }
}

void AddColumns(ZTableArea& table, std::initializer_list<ZTableArea::Column> columns) {
    for (const ZTableArea::Column& column : columns) AddColumns(table, 1, column);
}

void SetSideSpacing(ZTableArea& table, double spacing) { table.SetTableDifference(spacing, spacing, 0, 0); }

void WriteHead(ZTableArea& table, std::initializer_list<HeadEntry> entries) {
    for (const auto& [rows, columns, wording, format] : entries) {
        table.InputHeadCell(rows.first, columns.first, rows.last, columns.last, wording.text, format);
    }
}

void WriteRow(ZTableArea& table, int row, std::initializer_list<Wording> cells) {
    for (int column = 1; const Wording& cell : cells) table.InputCell(row, column++, cell.text);
}

void WriteNotes(ZTableArea& table, double pageWidth, double sideSpacing, const std::vector<std::string>& notes) {
    // The spacing on both sides is taken off the column: a page of 17 with a spacing of 0.2 leaves
    // 16.6.
    AddColumns(table, {{pageWidth - 2 * sideSpacing, "00", CellFormat::Left}});
    SetSideSpacing(table, sideSpacing);
    for (int row = 1; const std::string& note : notes) table.InputCell(row++, 1, note);
}

TextId YesOrNo(bool yes) { return yes ? text::Yes : text::No; }

}  // namespace colapp
