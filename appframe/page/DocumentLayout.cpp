#include "appframe/page/DocumentLayout.h"

#include <ranges>

namespace appframe {

std::optional<CursorData> Page::GetCursorData(ZDPOINT point) const {
    for (const auto& region : std::views::reverse(regions)) {
        if (region.box.Contains(point)) return region.data;
    }
    return std::nullopt;
}

std::optional<PagePosition> DocumentLayout::FindSection(int section) const {
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const Page::Region& region : pages[page].regions) {
            if (region.data.section == section) return PagePosition{static_cast<int>(page), region.box.y1};
        }
    }
    return std::nullopt;
}

}  // namespace appframe
