#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "appframe/page/Picture.h"

namespace appframe {

// The place of one ZOpraElement.
struct ElementBox {
    ZDRECT box;
    int type = 0;
};

// A strip of a section that no page break cuts: a headline, some rows of a table, a drawing. Its picture lies between
// (0, 0) and (width, height), in paper units.
struct Block {
    // Decides which neighbours a block stays with and how far it stands from them.
    enum class Role {
        Other,
        Headline,
        TableHead,
        Continuation,  // of the table above
        Note,          // below a table
        Drawing,
        Caption,  // a drawing of nothing but texts
        Sheet,    // a form
    };

    Role role = Role::Other;
    Picture picture;
    double width = 0;
    double height = 0;
    double spaceBefore = 0;  // dropped at the top of a page
    bool keepWithNext = false;
    bool isHeadOfRows = false;                  // of a table whose rows repeat it
    std::shared_ptr<const Block> repeatedHead;  // printed first when the block opens a page
    std::vector<ElementBox> elements;
};

// What an area needs to set itself.
struct Typesetting {
    const TextMeasurer& measurer;
    const FontTable& fonts;
    double width;  // of the text, paper units
};

}  // namespace appframe
