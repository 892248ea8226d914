#include "appframe/page/ZTableArea.h"

#include <algorithm>
#include <stdexcept>

#include "appframe/page/TableLayout.h"

namespace appframe {
namespace {

const std::string kNoText;

void RequireCountedFromOne(int number) {
    if (number < 1) throw std::out_of_range("The rows and columns of a table count from 1");
}

}  // namespace

void ZTableArea::SetTableColumnWidth(int column, double width, std::string sample) {
    Column& entry = GrowToColumn(column);
    entry.width = width;
    entry.sample = std::move(sample);
}

void ZTableArea::SetColumnFormat(int column, CellFormat format) { GrowToColumn(column).format = format; }

void ZTableArea::SetColumn(int column, double width, std::string sample, CellFormat format) {
    GrowToColumn(column) = {width, std::move(sample), format};
}

void ZTableArea::SetTableDifference(double left, double right, double top, double bottom) {
    spacing_ = {left, right, top, bottom};
}

void ZTableArea::InputCell(int row, int column, std::string text) {
    RequireCountedFromOne(row);
    GrowToColumn(column);
    if (row > GetRowCount()) rows_.resize(row);
    std::vector<std::string>& cells = rows_[row - 1];
    if (column > std::ssize(cells)) cells.resize(column);
    cells[column - 1] = std::move(text);
}

void ZTableArea::InputHeadCell(int firstRow, int firstColumn, int lastRow, int lastColumn, std::string text,
                               CellFormat format) {
    RequireCountedFromOne(std::min(firstRow, firstColumn));
    if (lastRow < firstRow || lastColumn < firstColumn) throw std::out_of_range("A head cell ends before it starts");
    GrowToColumn(lastColumn);
    std::erase_if(head_,
                  [&](const HeadCell& cell) { return cell.firstRow == firstRow && cell.firstColumn == firstColumn; });
    head_.push_back({firstRow, firstColumn, lastRow, lastColumn, std::move(text), format});
}

int ZTableArea::GetHeadRowCount() const {
    int count = 0;
    for (const HeadCell& cell : head_) count = std::max(count, cell.lastRow);
    return count;
}

const std::string& ZTableArea::GetCell(int row, int column) const {
    RequireCountedFromOne(std::min(row, column));
    return row <= GetRowCount() && column <= std::ssize(rows_[row - 1]) ? rows_[row - 1][column - 1] : kNoText;
}

const std::string& ZTableArea::GetHeadCell(int row, int column) const {
    RequireCountedFromOne(std::min(row, column));
    const auto found = std::ranges::find_if(head_, [&](const HeadCell& cell) {
        return cell.firstRow <= row && row <= cell.lastRow && cell.firstColumn <= column && column <= cell.lastColumn;
    });
    return found == head_.end() ? kNoText : found->text;
}

std::vector<Block> ZTableArea::Typeset(const Typesetting& setting) { return TypesetTable(*this, setting); }

ZTableArea::Column& ZTableArea::GrowToColumn(int column) {
    RequireCountedFromOne(column);
    if (column > GetColumnCount()) columns_.resize(column);
    return columns_[column - 1];
}

}  // namespace appframe
