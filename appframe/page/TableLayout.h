#pragma once

#include <vector>

#include "appframe/page/Block.h"

namespace appframe {

class ZTableArea;

// The head, if there is one, and then a block for each group of rows.
std::vector<Block> TypesetTable(const ZTableArea& table, const Typesetting& setting);

}  // namespace appframe
