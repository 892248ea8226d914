#pragma once

#include <string>
#include <vector>

#include "appframe/page/Areas.h"

namespace appframe {

// One horizontal format, to which a head cell may add a vertical one: CellFormat::Centre | CellFormat::Middle is 33.
enum class CellFormat {
    Middle = 1,    // between the top and bottom of its rows
    Top = 2,       // as without a vertical format
    Bottom = 4,    // at the bottom of its rows
    Decimal = 16,  // decimal points under one another, where the column's sample has its own
    Centre = 32,
    Left = 64,
    Right = 128,
};

constexpr CellFormat operator|(CellFormat a, CellFormat b) {
    return static_cast<CellFormat>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Has(CellFormat format, CellFormat flag) {
    return (static_cast<int>(format) & static_cast<int>(flag)) != 0;
}

enum class TableKind {
    // With rules and a shaded, bold head. Without a body it is the head of the tables below it and joins the next one;
    // a page on which one of those begins or goes on repeats it.
    // With a single column and no head it is a list of notes, and set like a plain table. Its lines stay together and
    // with what stands above them, where they fit on one page.
    Ruled = 0,
    // Ruled, and part of the table above: it follows without a gap, and its head cells hold values and look like it.
    Continued = 1,
    // Aligned text without rules; the head looks like the body.
    Plain = 2,
};

// A table. Rows and columns count from 1, the rows of the head apart from those of the body; a number below 1 throws
// std::out_of_range. The table grows to the highest row and column written, and a cell written twice keeps the last
// text.
//
// Nothing is clipped: "\n" breaks a line, a long text is wrapped, and rows grow to fit. A table wider than the page is
// narrowed. Empty rows shrink to a small gap, or to nothing at the start of a table and among notes.
//
// Pages break between rows and repeat the head: every page that holds a row of a ruled table shows its head above it,
// also where notes or a plain table opened the page. A row with nothing in column 1 continues the row above, as an
// origin does its value, and stays on its page unless the group is very long.
class ZTableArea : public ZDocSectionBaseArea {
public:
    struct Column {
        double width = 0;  // [cm], without the spacing
        std::string sample;
        CellFormat format = CellFormat::Left;
    };
    struct HeadCell {
        int firstRow, firstColumn, lastRow, lastColumn;
        std::string text;
        CellFormat format;
    };
    // [cm] around the content of every cell, so a column takes its width + left + right.
    struct Spacing {
        double left = 0, right = 0, top = 0, bottom = 0;
    };

    // The column is at least as wide as the sample; with neither width nor sample it is as wide as its texts.
    void SetTableColumnWidth(int column, double width, std::string sample = {});
    void SetColumnFormat(int column, CellFormat format);
    // Both of the above.
    void SetColumn(int column, double width, std::string sample, CellFormat format);
    void SetTableDifference(double left, double right, double top, double bottom);
    void SetTableTyp(TableKind kind) { kind_ = kind; }

    void InputCell(int row, int column, std::string text);
    // Replaces a head cell that starts at the same place.
    void InputHeadCell(int firstRow, int firstColumn, int lastRow, int lastColumn, std::string text, CellFormat format);

    int GetRowCount() const { return static_cast<int>(rows_.size()); }
    int GetHeadRowCount() const;
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    const Column& GetColumn(int column) const { return columns_.at(column - 1); }
    // Empty where nothing was written.
    const std::string& GetCell(int row, int column) const;
    // The text of the head cell that covers this place.
    const std::string& GetHeadCell(int row, int column) const;
    const std::vector<HeadCell>& GetHeadCells() const { return head_; }
    const Spacing& GetTableDifference() const { return spacing_; }
    TableKind GetTableTyp() const { return kind_; }

    std::vector<Block> Typeset(const Typesetting& setting) override;

private:
    Column& GrowToColumn(int column);

    std::vector<Column> columns_;
    std::vector<HeadCell> head_;
    std::vector<std::vector<std::string>> rows_;
    Spacing spacing_;
    TableKind kind_ = TableKind::Ruled;
};

}  // namespace appframe
