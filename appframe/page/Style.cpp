#include "appframe/page/Style.h"

#include <algorithm>

namespace appframe {

bool FontTable::IsValid() const {
    return std::ranges::all_of(entries, [](const Font& font) {
        const bool knownFace = font.face == FontFace::Sans || font.face == FontFace::Mono;
        return knownFace && font.height >= kMinHeight && font.height <= kMaxHeight && font.stretch >= 0.5 &&
               font.stretch <= 2;
    });
}

}  // namespace appframe
