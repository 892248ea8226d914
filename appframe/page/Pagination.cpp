/*
 * Stacks blocks from top to bottom into pages. Paginator::Run cuts the input into chains that are
 * to stay together, reduces blocks too large for the body, opens a page when a chain does not fit,
 * and adds the page heads last. The members y_, atTop_, pageIsOpen_ and headOnPage_ describe the
 * page being filled, so Fits has to be asked before OpenPage or Add changes them. A form gets a
 * page to itself. LayOutOnOneSheet uses the same Place but knows no breaks, heads or reduction.
 */
#include "appframe/page/Pagination.h"

#include <algorithm>
#include <cmath>

#include "appframe/core/Format.h"
#include "appframe/page/Areas.h"
#include "appframe/page/Paragraph.h"

namespace appframe {
namespace {

// Paper units.
constexpr double kSpaceBelowHead = 50;
constexpr double kHeadRuleDistance = 8;
constexpr double kSheetBorder = 50;
constexpr double kSpaceBeforeReductionNote = 10;
// By how much sums of heights and widths may miss the page's edges through the rounding of doubles.
constexpr double kPaperRounding = 1e-6;

// Blocks that are to stay on one page.
using Chain = std::span<const SectionBlock>;

// The block's region also covers the space above it, so a point in that gap still finds the
// section. Regions of elements are added after it because Page::GetCursorData searches from the
// back and would otherwise find the block first.
void Place(Page& page, int section, const Block& block, ZDPOINT topLeft, double regionWidth, double spaceBefore) {
    page.picture.Append(block.picture, topLeft);
    page.regions.push_back({ZDRECT{0, -spaceBefore, regionWidth, block.height}.Placed(topLeft), {section, {}}});
    for (const ElementBox& element : block.elements) {
        page.regions.push_back({element.box.Placed(topLeft), {section, element.type}});
    }
}

// Whether the rows of a table that go on next find their head on the page: a head shows from the block that brings it
// to the end of its section.
class HeadOnPage {
public:
    bool Covers(int section) const { return shown_ && section == section_; }

    void After(int section, const Block& block) {
        // Covers compares with the section of the previous block, so it must be asked before
        // section_ is overwritten. A block of another section that brings no head ends the cover.
        shown_ = Covers(section) || block.isHeadOfRows || block.repeatedHead != nullptr;
        section_ = section;
    }

    void NewPage() { shown_ = false; }

private:
    bool shown_ = false;
    int section_ = -1;  // of the block placed last
};

class Paginator {
public:
    Paginator(const PageSettings& page, const PageHead& head, const Typesetting& setting)
        : head_(head), setting_(setting), frame_(page.Rect()), body_(frame_) {
        // The numbers 1 and 1 will do here, because the height of the page head comes from the
        // program and position texts and not from the page number.
        body_.y1 += PageHeadBlock(1, 1).height + kSpaceBelowHead;
    }

    // Callable on a temporary only, as it moves the layout out at the end and leaves the paginator
    // spent.
    DocumentLayout Run(std::span<const SectionBlock> blocks) && {
        while (!blocks.empty()) {
            const Chain chain = FirstChain(blocks);
            if (IsSheet(chain.front())) {
                AddSheet(chain.front());
            } else {
                AddChain(chain);
            }
            blocks = blocks.subspan(chain.size());
        }
        // The heads name the total, which is known only now. Pages with a form are counted but get
        // no head: with a form on page 2 of 3, the heads read 1 of 3 and 3 of 3.
        const int pageCount = static_cast<int>(layout_.pages.size());
        for (int index : pagesWithHead_) {
            layout_.pages[index].picture.Append(PageHeadBlock(index + 1, pageCount).picture, {frame_.x1, frame_.y1});
        }
        return std::move(layout_);
    }

private:
    static bool IsSheet(const SectionBlock& entry) { return entry.block->role == Block::Role::Sheet; }

    // Needs at least one block and returns at least one, so that Run advances. A form is not drawn
    // into the chain of the block before it.
    static Chain FirstChain(std::span<const SectionBlock> blocks) {
        std::size_t count = 1;
        while (count < blocks.size() && blocks[count - 1].block->keepWithNext && !IsSheet(blocks[count])) ++count;
        return blocks.first(count);
    }

    // Without the space before the first block.
    static double Height(Chain chain) {
        // Starting at minus the first space cancels it in the loop: heights 100 and 200 with
        // spaces 30 and 20 give -30 + 130 + 220 = 320.
        double height = -chain.front().block->spaceBefore;
        for (const SectionBlock& entry : chain) height += entry.block->spaceBefore + entry.block->height;
        return height;
    }

    Block PageHeadBlock(int number, int count) const {
        const double half = frame_.Width() / 2;
        const Font& small = setting_.fonts[FontIndex::Caption];
        const Paragraph program(head_.program, small, half, setting_.measurer);
        const Paragraph pageNumber(Format("Seite %d von %d", number, count), small, half, setting_.measurer);
        const Paragraph position(head_.position, setting_.fonts[FontIndex::Heading], frame_.Width(), setting_.measurer);

        Block block{.height = program.Height() + position.Height() + kHeadRuleDistance};
        program.Draw(block.picture, {});
        // Shares the first line with the program text, in the right half and aligned to the right.
        pageNumber.Draw(block.picture, {half, 0}, 1);
        position.Draw(block.picture, {0, program.Height()});
        block.picture.AddLine({0, block.height}, {frame_.Width(), block.height}, {.width = 1.8});
        return block;
    }

    Paragraph ReductionNote(double zoom) const {
        const std::string text =
            Format("Darstellung auf %.3g %% verkleinert, der angegebene Maßstab gilt nicht.", 100 * zoom);
        Font font = setting_.fonts[FontIndex::Caption];
        font.italic = true;
        return {text, font, body_.Width(), setting_.measurer};
    }

    bool IsTooLarge(const Block& block, double maxHeight) const {
        return block.width > body_.Width() + kPaperRounding || block.height > maxHeight + kPaperRounding;
    }

    Block Reduced(const Block& block, double maxHeight) const {
        // The zoom depends on the room that the note leaves, so the note is first measured with a
        // trial zoom. The same height is used for the final block.
        const double noteHeight = kSpaceBeforeReductionNote + ReductionNote(0.111).Height();
        double zoom = std::min(body_.Width() / block.width, (maxHeight - noteHeight) / block.height);
        // Rounding down to whole percent keeps the block within its limits and makes the printed
        // figure exact: 0.678 becomes 0.67. Below one percent this would give zero, so such a zoom
        // stays as it is.
        if (zoom >= 0.01) zoom = std::floor(100 * zoom) / 100;

        Block reduced = block;
        reduced.picture = {};
        reduced.picture.Append(block.picture, {}, zoom);
        // The boxes shrink with the picture; otherwise the regions made from them would miss the
        // drawn elements.
        for (ElementBox& element : reduced.elements) element.box = element.box.Placed({}, zoom);
        ReductionNote(zoom).Draw(reduced.picture, {0, block.height * zoom + kSpaceBeforeReductionNote});
        reduced.width = body_.Width();
        reduced.height = block.height * zoom + noteHeight;
        return reduced;
    }

    // How high a block of the chain may be. A drawing leaves room for its headline and captions.
    double MaxHeight(const Block& block, Chain chain) const {
        const double page = body_.Height() - (block.repeatedHead ? block.repeatedHead->height : 0);
        // With a body of 2500 and a chain of 1000 that holds a drawing of 800, the other blocks
        // take 200 and the drawing may be 2300 high.
        const double share = block.role == Block::Role::Drawing ? page - (Height(chain) - block.height) : page;
        // Tall companions cannot squeeze a drawing below half the body. The chain may then exceed
        // a page, and AddChain breaks it.
        return std::max(share, body_.Height() / 2);
    }

    void AddChain(Chain chain) {
        std::vector<SectionBlock> fitted(chain.begin(), chain.end());
        // Owns the reduced copies until the chain is placed. The entries point at them, and
        // unique_ptr keeps those addresses valid while the vector grows.
        std::vector<std::unique_ptr<Block>> reduced;
        for (SectionBlock& entry : fitted) {
            const double maxHeight = MaxHeight(*entry.block, chain);
            if (!IsTooLarge(*entry.block, maxHeight)) continue;
            entry.block = reduced.emplace_back(std::make_unique<Block>(Reduced(*entry.block, maxHeight))).get();
        }
        // Asked for the whole chain first, so that a headline moves to the new page together with
        // what follows it.
        if (!Fits(fitted)) OpenPage(fitted.front());
        for (const SectionBlock& entry : fitted) {
            if (!Fits({&entry, 1})) OpenPage(entry);  // only in a chain higher than a page
            double spaceBefore = atTop_ ? 0 : entry.block->spaceBefore;
            if (const Block* head = MissingHead(entry)) {
                Add(entry.section, *head, spaceBefore);
                // The head has taken the space, so the block follows directly below it.
                spaceBefore = 0;
            }
            Add(entry.section, *entry.block, spaceBefore);
            // Set here and not in Add, because OpenPage also uses Add for the repeated head, after
            // which the page must still count as being at its top.
            atTop_ = false;
        }
    }

    // The head that a block of a table needs above it on this page, when the page does not show it yet: one that notes
    // opened between the tables under one head.
    const Block* MissingHead(const SectionBlock& entry) const {
        return headOnPage_.Covers(entry.section) ? nullptr : entry.block->repeatedHead.get();
    }

    bool Fits(Chain chain) const {
        const double space = atTop_ ? 0 : chain.front().block->spaceBefore;
        // Without an open page y_ means nothing, so that is tested first.
        return pageIsOpen_ && y_ + space + Height(chain) + HeadsToAdd(chain) <= body_.y2 + kPaperRounding;
    }

    // The height of the heads that the chain's blocks would bring onto this page.
    double HeadsToAdd(Chain chain) const {
        // A copy, so that the trial leaves the real state alone. It follows the chain block by
        // block, and a head that several blocks repeat is counted once.
        HeadOnPage head = headOnPage_;
        double height = 0;
        for (const SectionBlock& entry : chain) {
            if (!head.Covers(entry.section) && entry.block->repeatedHead) height += entry.block->repeatedHead->height;
            head.After(entry.section, *entry.block);
        }
        return height;
    }

    void OpenPage(const SectionBlock& first) {
        // A fresh page is not followed by another one: a block that does not fit there either is
        // placed anyway instead of leaving an empty page behind.
        if (pageIsOpen_ && atTop_) return;
        // Taken before the page is added, so the size is the index of the new page.
        pagesWithHead_.push_back(static_cast<int>(layout_.pages.size()));
        layout_.pages.emplace_back();
        pageIsOpen_ = atTop_ = true;
        headOnPage_.NewPage();
        y_ = body_.y1;
        // Through Add the head is also noted in headOnPage_, so MissingHead does not bring it a
        // second time for the first block.
        if (first.block->repeatedHead) Add(first.section, *first.block->repeatedHead, 0);
    }

    void Add(int section, const Block& block, double spaceBefore) {
        Place(layout_.pages.back(), section, block, {body_.x1, y_ + spaceBefore}, body_.Width(), spaceBefore);
        y_ += spaceBefore + block.height;
        headOnPage_.After(section, block);
    }

    void AddSheet(const SectionBlock& sheet) {
        Place(layout_.pages.emplace_back(), sheet.section, *sheet.block, ZSymbol2DArea::kFormOrigin, sheet.block->width,
              0);
        // Makes Fits fail for the next chain, which therefore starts a new page instead of running
        // on over the form.
        pageIsOpen_ = false;
    }

    // Both are held by reference and must outlive the paginator, which exists for a single
    // expression in Paginate.
    const PageHead& head_;
    const Typesetting& setting_;
    ZDRECT frame_;
    ZDRECT body_;  // below the page head
    DocumentLayout layout_;
    std::vector<int> pagesWithHead_;
    bool pageIsOpen_ = false;
    bool atTop_ = false;  // nothing but a repeated head is on the page
    HeadOnPage headOnPage_;
    double y_ = 0;
};

}  // namespace

DocumentLayout Paginate(std::span<const SectionBlock> blocks, const PageSettings& page, const PageHead& head,
                        const Typesetting& setting) {
    return Paginator(page, head, setting).Run(blocks);
}

DocumentLayout LayOutOnOneSheet(std::span<const SectionBlock> blocks) {
    if (blocks.empty()) return {};
    double width = 0;
    for (const SectionBlock& entry : blocks) width = std::max(width, entry.block->width);

    // The height doubles as the current position while blocks are added: it starts below the top
    // border and gets the bottom border at the end.
    Page sheet{.width = width + 2 * kSheetBorder, .height = kSheetBorder};
    for (const auto& [section, block] : blocks) {
        // Place adds a region for each block, so no regions means that this is the first one.
        const double spaceBefore = sheet.regions.empty() ? 0 : block->spaceBefore;
        Place(sheet, section, *block, {kSheetBorder, sheet.height + spaceBefore}, width, spaceBefore);
        sheet.height += spaceBefore + block->height;
    }
    sheet.height += kSheetBorder;
    return {{std::move(sheet)}};
}

}  // namespace appframe
