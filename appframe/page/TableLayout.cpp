#include "appframe/page/TableLayout.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "appframe/page/Paragraph.h"
#include "appframe/page/ZTableArea.h"

namespace appframe {
namespace {

// Paper units.
constexpr double kMinSidePadding = 10;
constexpr double kHeadPadding = 6;
constexpr double kRowPadding = 4;
constexpr double kEmptyRowGap = 12;
constexpr double kSpaceBeforeRuled = 30;
constexpr double kSpaceBeforePlain = 10;

constexpr std::size_t kLongestGroup = 10;  // rows

constexpr Color kHeadShade{0xea, 0xee, 0xf3};
constexpr Pen kFramePen{.width = 1.8, .color = {0x40, 0x40, 0x40}};
constexpr Pen kRulePen{.color = {0x9a, 0x9a, 0x9a}};

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \n") == std::string_view::npos; }

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Where the decimal point of the text's number is or would be; nothing in a text without a number or of several lines.
std::optional<std::size_t> DecimalPoint(std::string_view text) {
    if (text.find('\n') != std::string_view::npos) return std::nullopt;
    std::optional<std::size_t> endOfDigits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i])) continue;
        endOfDigits = i + 1;
        if (text.substr(i + 1).starts_with('.')) break;
    }
    return endOfDigits;
}

double HorizontalShare(CellFormat format) {
    if (Has(format, CellFormat::Right)) return 1;
    return Has(format, CellFormat::Centre) || Has(format, CellFormat::Decimal) ? 0.5 : 0;
}

double VerticalShare(CellFormat format) {
    if (Has(format, CellFormat::Bottom)) return 1;
    return Has(format, CellFormat::Middle) ? 0.5 : 0;
}

class TableLayout {
public:
    TableLayout(const ZTableArea& table, const Typesetting& setting)
        : table_(table),
          setting_(setting),
          bodyFont_(setting.fonts[FontIndex::Body]),
          isNotes_(table.GetColumnCount() == 1 && table.GetHeadCells().empty()),
          isRuled_(table.GetTableTyp() != TableKind::Plain && !isNotes_) {
        const ZTableArea::Spacing& spacing = table.GetTableDifference();
        leftPadding_ = std::max(spacing.left * kPaperUnitsPerCm, kMinSidePadding);
        rightPadding_ = std::max(spacing.right * kPaperUnitsPerCm, kMinSidePadding);
        topPadding_ = std::max(spacing.top * kPaperUnitsPerCm, 0.0);
        bottomPadding_ = std::max(spacing.bottom * kPaperUnitsPerCm, 0.0);
        PlaceColumns();
        for (int column = 1; column <= table.GetColumnCount(); ++column) decimalAxes_.push_back(DecimalAxis(column));
    }

    std::vector<Block> Blocks() const {
        std::vector<Block> blocks;
        std::shared_ptr<const Block> repeatedHead;
        if (std::optional<Block> head = Head()) {
            head->isHeadOfRows = !IsContinued();
            if (head->isHeadOfRows) repeatedHead = std::make_shared<Block>(*head);
            blocks.push_back(std::move(*head));
        }
        for (const Rows& rows : RowGroups()) {
            if (blocks.size() == 1 && repeatedHead) blocks.back().keepWithNext = true;
            blocks.push_back(Body(rows, blocks.empty()));
            blocks.back().repeatedHead = repeatedHead;
        }
        if (blocks.empty()) return blocks;

        blocks.front().spaceBefore = isRuled_ ? kSpaceBeforeRuled : kSpaceBeforePlain;
        // Every line of the notes holds on to the one above, so they stay with the rows they explain.
        if (isNotes_) {
            for (Block& block : blocks) block.role = Block::Role::Note;
        }
        if (IsContinued()) {
            for (Block& block : blocks) block.role = Block::Role::Continuation;
        }
        return blocks;
    }

private:
    // Body rows that stay on one page.
    struct Rows {
        std::vector<int> numbers;  // of those that hold a text
        bool opensGroup = true;
        bool closesGroup = true;
    };

    bool IsContinued() const { return table_.GetTableTyp() == TableKind::Continued; }
    bool HasShadedHead() const { return table_.GetTableTyp() == TableKind::Ruled; }
    double Width() const { return edges_.back(); }
    double WidthOf(std::string_view text) const { return setting_.measurer.Measure(text, bodyFont_).width; }
    double TextLeft(int column) const { return edges_[column - 1] + leftPadding_; }
    double TextWidth(int first, int last) const { return edges_[last] - rightPadding_ - TextLeft(first); }
    const Font& HeadFont() const { return HasShadedHead() ? setting_.fonts[FontIndex::Heading] : bodyFont_; }

    double WidestText(int column) const {
        double widest = 0;
        const auto include = [&](const std::string& text, const Font& font) {
            widest = std::max(widest, Paragraph(text, font, setting_.width, setting_.measurer).Width());
        };
        for (int row = 1; row <= table_.GetRowCount(); ++row) include(table_.GetCell(row, column), bodyFont_);
        for (const ZTableArea::HeadCell& cell : table_.GetHeadCells()) {
            if (cell.firstColumn == column && cell.lastColumn == column) include(cell.text, HeadFont());
        }
        return widest;
    }

    double ColumnWidth(int column) const {
        const ZTableArea::Column& wanted = table_.GetColumn(column);
        const double padding = leftPadding_ + rightPadding_;
        if (!(wanted.width > 0)) return (wanted.sample.empty() ? WidestText(column) : WidthOf(wanted.sample)) + padding;
        const ZTableArea::Spacing& spacing = table_.GetTableDifference();
        const double given = (wanted.width + spacing.left + spacing.right) * kPaperUnitsPerCm;
        return std::max(std::min(given, setting_.width), WidthOf(wanted.sample) + padding);
    }

    void PlaceColumns() {
        edges_ = {0};
        for (int column = 1; column <= table_.GetColumnCount(); ++column) {
            edges_.push_back(edges_.back() + ColumnWidth(column));
        }
        if (Width() <= setting_.width) return;
        const double narrowing = setting_.width / Width();
        for (double& edge : edges_) edge *= narrowing;
        edges_.back() = setting_.width;
    }

    // The x of the decimal points, such that the widest number is centred; nothing when the numbers do not fit so.
    std::optional<double> DecimalAxis(int column) const {
        if (!Has(table_.GetColumn(column).format, CellFormat::Decimal)) return std::nullopt;
        double before = 0;
        double after = 0;
        const auto include = [&](std::string_view text) {
            const std::optional<std::size_t> point = DecimalPoint(text);
            if (!point) return;
            before = std::max(before, WidthOf(text.substr(0, *point)));
            after = std::max(after, WidthOf(text.substr(*point)));
        };
        include(table_.GetColumn(column).sample);
        for (int row = 1; row <= table_.GetRowCount(); ++row) include(table_.GetCell(row, column));
        const double spare = TextWidth(column, column) - before - after;
        if (spare < 0) return std::nullopt;
        return TextLeft(column) + spare / 2 + before;
    }

    Paragraph HeadText(const ZTableArea::HeadCell& cell) const {
        return {cell.text, HeadFont(), TextWidth(cell.firstColumn, cell.lastColumn), setting_.measurer};
    }

    double HeadPadding() const { return HasShadedHead() ? kHeadPadding : kRowPadding; }

    // The y of the top of the head and of the bottom of each of its rows.
    std::vector<double> HeadRowEdges() const {
        std::vector<ZTableArea::HeadCell> cells = table_.GetHeadCells();
        std::ranges::stable_sort(cells, {}, [](const auto& cell) { return cell.lastRow - cell.firstRow; });
        std::vector<double> heights(table_.GetHeadRowCount() + 1);
        for (const ZTableArea::HeadCell& cell : cells) {
            if (IsBlank(cell.text)) continue;
            const double needed = HeadText(cell).Height() + topPadding_ + bottomPadding_ + 2 * HeadPadding();
            const double present = std::accumulate(&heights[cell.firstRow], &heights[cell.lastRow] + 1, 0.0);
            heights[cell.lastRow] += std::max(0.0, needed - present);
        }
        std::partial_sum(heights.begin(), heights.end(), heights.begin());
        return heights;
    }

    std::optional<Block> Head() const {
        const std::vector<double> rowEdges = HeadRowEdges();
        if (rowEdges.back() == 0) return std::nullopt;
        Block block{.width = Width(), .height = rowEdges.back()};
        if (HasShadedHead()) {
            block.role = Block::Role::TableHead;
            block.keepWithNext = true;
            block.picture.AddBox({0, 0, Width(), block.height}, std::nullopt, kHeadShade);
            DrawHeadRules(block.picture, rowEdges);
        } else if (isRuled_) {
            DrawRules(block, true, true);
        }
        for (const ZTableArea::HeadCell& cell : table_.GetHeadCells()) {
            const Paragraph text = HeadText(cell);
            const double top = rowEdges[cell.firstRow - 1] + topPadding_ + HeadPadding();
            const double spare = rowEdges[cell.lastRow] - bottomPadding_ - HeadPadding() - top - text.Height();
            text.Draw(block.picture, {TextLeft(cell.firstColumn), top + spare * VerticalShare(cell.format)},
                      HorizontalShare(cell.format));
        }
        return block;
    }

    void DrawHeadRules(Picture& picture, const std::vector<double>& rowEdges) const {
        const std::vector<ZTableArea::HeadCell>& cells = table_.GetHeadCells();
        for (const ZTableArea::HeadCell& cell : cells) {
            const double top = rowEdges[cell.firstRow - 1];
            if (top > 0) picture.AddLine({edges_[cell.firstColumn - 1], top}, {edges_[cell.lastColumn], top}, kRulePen);
        }
        for (int row = 1; row < std::ssize(rowEdges); ++row) {
            for (int column = 1; column < table_.GetColumnCount(); ++column) {
                const bool spanned = std::ranges::any_of(cells, [&](const ZTableArea::HeadCell& cell) {
                    return cell.firstRow <= row && row <= cell.lastRow && cell.firstColumn <= column &&
                           column < cell.lastColumn;
                });
                if (spanned || rowEdges[row] == rowEdges[row - 1]) continue;
                picture.AddLine({edges_[column], rowEdges[row - 1]}, {edges_[column], rowEdges[row]}, kRulePen);
            }
        }
        picture.AddBox({0, 0, Width(), rowEdges.back()}, kFramePen);
    }

    bool IsEmptyRow(int row) const {
        for (int column = 1; column <= table_.GetColumnCount(); ++column) {
            if (!IsBlank(table_.GetCell(row, column))) return false;
        }
        return true;
    }

    std::vector<Rows> RowGroups() const {
        std::vector<std::vector<int>> groups;
        for (int row = 1; row <= table_.GetRowCount(); ++row) {
            if (IsEmptyRow(row)) continue;
            if (groups.empty() || !IsBlank(table_.GetCell(row, 1))) groups.emplace_back();
            groups.back().push_back(row);
        }
        std::vector<Rows> pieces;
        for (const std::vector<int>& group : groups) {
            // A long group may break after every second row, but leaves no row alone.
            const std::ptrdiff_t step = group.size() <= kLongestGroup ? std::ssize(group) : 2;
            for (auto first = group.begin(); first != group.end();) {
                const auto last = group.end() - first < 2 * step ? group.end() : first + step;
                pieces.push_back({{first, last}, first == group.begin(), last == group.end()});
                first = last;
            }
        }
        return pieces;
    }

    // Returns the row's height.
    double DrawRow(Picture& picture, int row, double top) const {
        double height = 0;
        for (int column = 1; column <= table_.GetColumnCount(); ++column) {
            const std::string& cell = table_.GetCell(row, column);
            if (IsBlank(cell)) continue;
            const Paragraph text(cell, bodyFont_, TextWidth(column, column), setting_.measurer);
            const std::optional<double>& axis = decimalAxes_[column - 1];
            if (const auto point = axis ? DecimalPoint(cell) : std::nullopt) {
                text.Draw(picture, {*axis - WidthOf(cell.substr(0, *point)), top + topPadding_});
            } else {
                text.Draw(picture, {TextLeft(column), top + topPadding_},
                          HorizontalShare(table_.GetColumn(column).format));
            }
            height = std::max(height, text.Height());
        }
        return topPadding_ + height + bottomPadding_;
    }

    Block Body(const Rows& rows, bool opensTable) const {
        Block block{.width = Width(), .height = rows.opensGroup ? kRowPadding : 0};
        for (int row : rows.numbers) {
            // Between the groups of a ruled table the rule stands for the empty row.
            const bool followsRule = isRuled_ && rows.opensGroup && row == rows.numbers.front();
            const bool isFirst = opensTable && row == rows.numbers.front();
            if (row > 1 && !isNotes_ && !followsRule && !isFirst && IsEmptyRow(row - 1)) block.height += kEmptyRowGap;
            block.height += DrawRow(block.picture, row, block.height);
        }
        if (rows.closesGroup) block.height += kRowPadding;
        if (isRuled_) DrawRules(block, opensTable, rows.closesGroup);
        return block;
    }

    void DrawRules(Block& block, bool above, bool below) const {
        if (above) block.picture.AddLine({0, 0}, {Width(), 0}, kRulePen);
        if (below) block.picture.AddLine({0, block.height}, {Width(), block.height}, kRulePen);
        for (double edge : edges_) block.picture.AddLine({edge, 0}, {edge, block.height}, kRulePen);
    }

    const ZTableArea& table_;
    const Typesetting& setting_;
    const Font& bodyFont_;
    double leftPadding_, rightPadding_, topPadding_, bottomPadding_;
    bool isNotes_, isRuled_;
    std::vector<double> edges_;  // the x of the left edge and of the right edge of each column
    std::vector<std::optional<double>> decimalAxes_;
};

}  // namespace

std::vector<Block> TypesetTable(const ZTableArea& table, const Typesetting& setting) {
    return TableLayout(table, setting).Blocks();
}

}  // namespace appframe
