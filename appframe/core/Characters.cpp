/*
 * Decodes and encodes UTF-8 and maps characters to Windows-1252 bytes and back. TakeCharacter is
 * the one decoder; the functions that walk through a text call it until nothing is left, so they
 * agree on what counts as one character even in malformed text. One table of special characters
 * serves both directions of the mapping.
 */
#include "appframe/core/Characters.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace appframe {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 is Latin-1 but for these bytes. Its five unassigned bytes stand for themselves.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::u32string_view kSpecials = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// A character's place is its byte minus 0x80, so the unassigned bytes must keep their slots: '€'
// at 0 is 0x80, 'Ÿ' at 31 is 0x9F.
static_assert(kSpecials.size() == 32);

bool IsSpecialByte(char32_t code) { return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size(); }

std::optional<char> Windows1252Byte(char32_t character) {
    if (character <= 0xFF && !IsSpecialByte(character)) return static_cast<char>(character);
    const std::size_t place = kSpecials.find(character);
    if (place == std::u32string_view::npos) return std::nullopt;
    return static_cast<char>(kFirstSpecial + place);
}

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xE2 is 11100010, so 3. A single one
    // marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For '€', E2 82 AC, the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // Enough, as each character takes at least one byte.
    characters.reserve(text.size());
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, so the shifted mask gives C0, E0 or F0 for 1, 2 or 3
        // followers.
        text += static_cast<char>(0xFF80 >> followers | character >> (6 * followers));
        for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // Copies the original bytes, so malformed sequences stay as they are.
    return std::string(text.substr(0, text.size() - rest.size()));
}

bool FitsWindows1252(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t c) { return Windows1252Byte(c).has_value(); });
}

std::string ToWindows1252(std::string_view text) {
    std::string bytes;
    while (!text.empty()) bytes += Windows1252Byte(TakeCharacter(text)).value_or('?');
    return bytes;
}

std::string FromWindows1252(std::string_view bytes) {
    std::u32string characters;
    // As a signed char, a byte from 0x80 on would be negative and miss the table.
    for (const unsigned char byte : bytes)
        characters += IsSpecialByte(byte) ? kSpecials[byte - kFirstSpecial] : char32_t{byte};
    return EncodeUtf8(characters);
}

}  // namespace appframe
