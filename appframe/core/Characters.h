#pragma once

// Texts are UTF-8 in memory and Windows-1252 in files. Lengths count characters.

#include <string>
#include <string_view>

namespace appframe {

// A malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::size_t CharacterCount(std::string_view text);
// The first `count` characters.
std::string FirstCharacters(std::string_view text, std::size_t count);

bool FitsWindows1252(std::string_view text);
// A character that the code page lacks becomes '?'.
std::string ToWindows1252(std::string_view text);
// Any bytes survive the way here and back.
std::string FromWindows1252(std::string_view bytes);

}  // namespace appframe
