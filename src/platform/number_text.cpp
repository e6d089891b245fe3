#include "platform/number_text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace pa {

// strtod reads what from_chars reads and more: leading blanks, a '+' sign and hexadecimal
// "0x" forms are refused first, and out-of-range values like from_chars's range error.
// The program never changes the C locale, so the decimal point is '.'.
bool ParseWholeDouble(std::string_view text, double& value) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || std::isspace(static_cast<unsigned char>(digits.front())) ||
      digits.front() == '+' || digits.front() == '-' || digits.starts_with("0x") ||
      digits.starts_with("0X")) {
    return false;
  }
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
  value = parsed;
  return true;
}

}  // namespace pa
