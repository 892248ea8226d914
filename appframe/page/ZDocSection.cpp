/*
 * Builds a section's list of blocks: the headline, then what each area typesets, in the order of
 * input. GetBlocks runs PlaceUnderCommonHead on each area's blocks before joining them and
 * BindNeighbours on the joined list, because spacing and cohesion also depend on neighbours from
 * different areas. The list is cached whatever setting is passed later; SetHeadline and Input drop
 * it, which ends the life of the reference GetBlocks returned.
 */
#include "appframe/page/ZDocSection.h"

#include <algorithm>
#include <iterator>

#include "appframe/page/Paragraph.h"

namespace appframe {
namespace {

using Role = Block::Role;

// Paper units.
constexpr double kSpaceBeforeChapter = 80;
constexpr double kSpaceBeforeHeadline = 55;
constexpr double kSpaceAfterHeadline = 14;
constexpr double kChapterRuleDistance = 6;

Block Headline(const std::string& headline, FontIndex font, const Typesetting& setting) {
    const Color color = ZGraphics::GetColor(ColorIndex::Heading);
    const Paragraph text(headline, setting.fonts[font], setting.width, setting.measurer);
    Block block{
        .role = Role::Headline, .width = text.Width(), .height = text.Height(), .spaceBefore = kSpaceBeforeHeadline};
    text.Draw(block.picture, {}, 0, color);
    if (font == FontIndex::Chapter) {
        // The rule spans the full setting width and counts into the height: text 40 high gives a
        // block of 46 with the rule at its lower edge.
        block.width = setting.width;
        block.height += kChapterRuleDistance;
        block.spaceBefore = kSpaceBeforeChapter;
        block.keepWithNext = true;  // its content is the sections that follow
        block.picture.AddLine({0, block.height}, {block.width, block.height}, {.width = 3, .color = color});
    }
    return block;
}

void Bind(Block& above, Block& below, bool belowEndsSection) {
    // The smaller space wins: below a headline 20 becomes 14, while 5 stays 5.
    if (above.role == Role::Headline) below.spaceBefore = std::min(below.spaceBefore, kSpaceAfterHeadline);
    if (above.role == Role::TableHead) below.spaceBefore = 0;
    if (above.role == Role::Continuation && below.role == Role::Continuation) below.spaceBefore = 0;

    const bool leadsIn = above.role == Role::Headline || above.role == Role::Caption;
    // A caption leads into the block below it, but as the last block of the section it is held to
    // the block above instead. In either case the flag sits on the upper block.
    const bool closes = below.role == Role::Note || (below.role == Role::Caption && belowEndsSection);
    if (leadsIn || closes) above.keepWithNext = true;
}

void BindNeighbours(std::vector<Block>& blocks) {
    std::shared_ptr<const Block> lastHead;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0) Bind(blocks[i - 1], blocks[i], i + 1 == blocks.size());
        if (blocks[i].role == Role::TableHead) lastHead = std::make_shared<Block>(blocks[i]);
        // A continuation with no table head before it in the section gets null.
        if (blocks[i].role == Role::Continuation) blocks[i].repeatedHead = lastHead;
    }
    if (!blocks.empty() && blocks.back().role == Role::TableHead) blocks.back().keepWithNext = false;
}

// A ruled table of nothing but a head stands over the ruled tables below it, so a page on which one of them begins or
// goes on repeats it above their own head.
void PlaceUnderCommonHead(std::vector<Block>& table, std::shared_ptr<const Block>& commonHead) {
    if (table.size() == 1 && table.front().role == Role::TableHead) {
        commonHead = std::make_shared<Block>(table.front());
        return;
    }
    // An area that does not begin with a head ends the reach of the common head; tables already
    // handled keep their shared copies.
    if (table.empty() || table.front().role != Role::TableHead) {
        commonHead.reset();
        return;
    }
    if (!commonHead) return;
    // Stacks the table's own head under the common one: heights 30 and 20 give 50, with the own
    // head starting at 30. The first block is that own head, so it repeats only the common one.
    auto heads = std::make_shared<Block>(*commonHead);
    heads->picture.Append(table.front().picture, {0, heads->height});
    heads->width = std::max(heads->width, table.front().width);
    heads->height += table.front().height;
    table.front().repeatedHead = commonHead;
    for (Block& block : table) {
        if (&block != &table.front() && block.repeatedHead) block.repeatedHead = heads;
    }
}

}  // namespace

void ZDocSection::SetHeadline(std::string text, FontIndex font) {
    headline_ = std::move(text);
    headlineFont_ = font;
    blocks_.reset();
}

void ZDocSection::Input(std::unique_ptr<ZDocSectionBaseArea> area) {
    areas_.push_back(std::move(area));
    blocks_.reset();
}

const std::vector<Block>& ZDocSection::GetBlocks(const Typesetting& setting) {
    if (blocks_) return *blocks_;
    std::vector<Block> blocks;
    if (!headline_.empty()) blocks.push_back(Headline(headline_, headlineFont_, setting));
    std::shared_ptr<const Block> commonHead;
    for (const auto& area : areas_) {
        std::vector<Block> typeset = area->Typeset(setting);
        PlaceUnderCommonHead(typeset, commonHead);
        std::ranges::move(typeset, std::back_inserter(blocks));
    }
    BindNeighbours(blocks);
    return blocks_.emplace(std::move(blocks));
}

}  // namespace appframe
