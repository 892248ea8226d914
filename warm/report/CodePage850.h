#pragma once

#include <string>
#include <string_view>

namespace warm {

// UTF-8 with one character for each byte. Control bytes become blanks, so the columns stay where they are.
std::string FromCodePage850(std::string_view bytes);

}  // namespace warm
