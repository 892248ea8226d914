#pragma once

#include <optional>
#include <vector>

#include "appframe/page/PageSettings.h"
#include "appframe/page/Picture.h"

namespace appframe {

// What lies under a point of a page.
struct CursorData {
    int section = 0;
    std::optional<int> elementType;  // of the ZOpraElement, when one is hit

    bool operator==(const CursorData&) const = default;
};

// One finished page, in paper units from its top left corner. It is a plain value that refers to nothing.
struct Page {
    struct Region {
        ZDRECT box;
        CursorData data;

        bool operator==(const Region&) const = default;
    };

    double width = kPaperWidth;
    double height = kPaperHeight;
    Picture picture;
    std::vector<Region> regions;  // from the top down; later ones lie above earlier ones

    std::optional<CursorData> GetCursorData(ZDPOINT point) const;

    bool operator==(const Page&) const = default;
};

struct PagePosition {
    int page = 0;  // index into the pages
    double y = 0;
};

struct DocumentLayout {
    std::vector<Page> pages;  // none when there is nothing to show

    // Where a section begins; nothing when it takes no room.
    std::optional<PagePosition> FindSection(int section) const;

    bool operator==(const DocumentLayout&) const = default;
};

}  // namespace appframe
