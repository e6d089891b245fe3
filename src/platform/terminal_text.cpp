/*
 * Copies printable UTF-8 characters through and writes each other byte as a hex escape, so control
 * bytes do not reach the terminal as such. After a bad byte the scan resumes at the very next one.
 */
#include "platform/terminal_text.h"

#include <cstdint>

namespace pa {
namespace {

// Byte 0x1b becomes the four characters \x1b.
void AppendEscaped(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

// The length of the well-formed UTF-8 sequence of a printable character at text[i], or 0.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xc0) != 0x80) return 0;
    // Each following byte adds six bits: e2 82 ac goes 0x2, 0x82, 0x20ac.
    code = (code << 6) | (byte(k) & 0x3f);
  }
  // Indexed by length, the smallest code that needs that many bytes: e0 80 af gives 0x2f, below
  // 0x800, and is refused as overlong.
  constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = code < kLeast[length];
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  const bool c1_control = code <= 0x9f;
  if (overlong || surrogate || c1_control || code > 0x10ffff) return 0;
  return length;
}

}  // namespace

std::string EscapeForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = PrintableSequence(text, i);
    if (length == 0) {
      AppendEscaped(out, static_cast<unsigned char>(text[i++]));
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

}  // namespace pa
