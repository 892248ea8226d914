#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appframe/page/Areas.h"

namespace appframe {

// A composed section: what a section definition has put into a view.
class ZDocSection {
public:
    const std::string& GetHeadline() const { return headline_; }
    const std::vector<std::unique_ptr<ZDocSectionBaseArea>>& GetAreas() const { return areas_; }

    void SetHeadline(std::string text, FontIndex font);
    void Input(std::unique_ptr<ZDocSectionBaseArea> area);

    // The areas are set when this is first asked for, and not again until an area or a headline is added.
    const std::vector<Block>& GetBlocks(const Typesetting& setting);

private:
    std::string headline_;
    FontIndex headlineFont_ = FontIndex::Headline;
    std::vector<std::unique_ptr<ZDocSectionBaseArea>> areas_;
    std::optional<std::vector<Block>> blocks_;
};

}  // namespace appframe
