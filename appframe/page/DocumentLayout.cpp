/*
 * Answers two lookups on a finished layout by scanning the stored regions: what lies under a
 * point, and where a section begins.
 */
#include "appframe/page/DocumentLayout.h"

#include <algorithm>

namespace appframe {

std::optional<CursorData> Page::GetCursorData(ZDPOINT point) const {
    // The region drawn last is the one on top.
    const auto found = std::find_if(regions.rbegin(), regions.rend(),
                                    [point](const Region& region) { return region.box.Contains(point); });
    if (found == regions.rend()) return std::nullopt;
    return found->data;
}

std::optional<PagePosition> DocumentLayout::FindSection(int section) const {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const Page::Region& region : pages[page].regions) {
            // The first match in page order is the start; its y1 includes the space kept above the
            // block.
            if (region.data.section == section) return PagePosition{static_cast<int>(page), region.box.y1};
        }
    }
    return std::nullopt;
}

}  // namespace appframe
