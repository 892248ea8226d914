/*
 * Turns report bytes into UTF-8 in one pass: bytes above 0x7F are looked up in a table, while the
 * others are kept or blanked by a test.
 */
#include "warm/report/CodePage850.h"

#include <array>

namespace warm {
namespace {

constexpr unsigned char kDelete = 0x7F;

// clang-format off
constexpr std::array<std::string_view, 128> kUpperHalf = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",  // 80
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "ø", "£", "Ø", "×", "ƒ",  // 90
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "®", "¬", "½", "¼", "¡", "«", "»",  // A0
    "░", "▒", "▓", "│", "┤", "Á", "Â", "À", "©", "╣", "║", "╗", "╝", "¢", "¥", "┐",  // B0
    "└", "┴", "┬", "├", "─", "┼", "ã", "Ã", "╚", "╔", "╩", "╦", "╠", "═", "╬", "¤",  // C0
    "ð", "Ð", "Ê", "Ë", "È", "ı", "Í", "Î", "Ï", "┘", "┌", "█", "▄", "¦", "Ì", "▀",  // D0
    "Ó", "ß", "Ô", "Ò", "õ", "Õ", "µ", "þ", "Þ", "Ú", "Û", "Ù", "ý", "Ý", "¯", "´",  // E0
    "\u00AD", "±", "‗", "¾", "¶", "§", "÷", "¸", "°", "¨", "·", "¹", "³", "²", "■", "\u00A0",  // F0
};
// clang-format on

}  // namespace

// Characters match bytes one to one, but a table entry may take several bytes of UTF-8, so fields
// must be cut by column before they are converted.
std::string FromCodePage850(std::string_view bytes) {
    std::string text;
    // Unsigned, because a plain char may be negative from 0x80 on and would then fail the
    // comparison below.
    for (const unsigned char byte : bytes) {
        if (byte > kDelete) {
            // The table starts at byte 0x80: 0x84 is 132, and 132 - 127 - 1 gives index 4, "ä".
            text += kUpperHalf[byte - kDelete - 1];
        } else {
            text += byte < ' ' || byte == kDelete ? ' ' : static_cast<char>(byte);
        }
    }
    return text;
}

}  // namespace warm
