/*
 * Runs a table of byte strings through EscapeForTerminal and compares each result with the exact
 * text expected: bytes of control characters and malformed UTF-8 turn into \x and two lowercase
 * hex digits, while well-formed printable text passes unchanged.
 */
#include "platform/terminal_text.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

TEST(EscapeForTerminal, ControlsAndStrayBytesAreEscapedPrintableTextStays) {
  // Some literals are split because a hex escape swallows every hex digit after it: "\x9b31m"
  // would not stop at 9b.
  const std::pair<std::string, std::string> cases[] = {
      {"press MyBTN_Start", "press MyBTN_Start"},
      {"\x1b[2Jclear", "\\x1b[2Jclear"},
      {"bell\a tab\t nl\n del\x7f", "bell\\x07 tab\\x09 nl\\x0a del\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},  // C1 control CSI, as UTF-8
      {"\x9b"
       "31m",
       "\\x9b31m"},                                                    // 8-bit CSI, a stray byte
      {"\xe9\x8c\xaf\xe8\xaa\xa4 ok", "\xe9\x8c\xaf\xe8\xaa\xa4 ok"},  // Chinese stays
      {"\xe9\x8c", "\\xe9\\x8c"},                                      // cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                                      // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                             // surrogate
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(EscapeForTerminal(text), shown) << shown;
}

}  // namespace
}  // namespace pa
