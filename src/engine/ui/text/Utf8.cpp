/*
 * Converts between UTF-8 bytes and code points. Decoding goes through Take, which uses up at least
 * one byte per call, so a loop over it ends on any input. Encode does the reverse and expects
 * characters such as Take yields.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace Pelmar::Engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t Take(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  const std::size_t length = std::countl_one(lead);
  // Only the lead byte goes until the others have proved good, so what follows a broken one is
  // read afresh: C3 41 gives U+FFFD and then 'A'.
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

  // For E2 82 AC the mask leaves 2; the next bytes make it 0x82 and then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  // Refuses forms longer than needed, such as C0 80 for 0.
  if (code < kSmallestOfLength[length] || !IsCharacter(code)) return kReplacement;
  text.remove_prefix(length - 1);
  return code;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    const int extra = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The shift leaves the lead byte's mark, C0, E0 or F0, in the low eight bits, and the cast
    // drops the rest.
    text += static_cast<char>(extra == 0 ? code : 0xFF80 >> extra | code >> 6 * extra);
    for (int i = extra - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace Pelmar::Engine::Utf8
