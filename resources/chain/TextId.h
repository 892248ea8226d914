#pragma once

#include <cstdint>

namespace appframe {

// The number of a text. Each resource library names its numbers in a header.
enum class TextId : std::uint16_t {};

}  // namespace appframe
