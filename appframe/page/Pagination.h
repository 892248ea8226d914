#pragma once

#include <span>

#include "appframe/page/Block.h"
#include "appframe/page/DocumentLayout.h"

namespace appframe {

struct SectionBlock {
    int section;
    const Block* block;
};

// Distributes the blocks over A4 pages. A drawing too large for a page is reduced and says so.
DocumentLayout Paginate(std::span<const SectionBlock> blocks, const PageSettings& page, const PageHead& head,
                        const Typesetting& setting);

// Puts the blocks, at their true size, on one sheet that is just large enough.
DocumentLayout LayOutOnOneSheet(std::span<const SectionBlock> blocks);

}  // namespace appframe
