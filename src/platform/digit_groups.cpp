#include "platform/digit_groups.h"

namespace pa {
namespace {

constexpr std::size_t kGroup = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string GroupDigits(std::string_view text) {
  std::string grouped;
  grouped.reserve(text.size() + text.size() / kGroup);
  std::size_t at = 0;
  while (at < text.size()) {
    if (!IsDigit(text[at])) {
      grouped += text[at++];
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const bool continues = at > 0 && (text[at - 1] == '.' || text[at - 1] == ',');
    for (std::size_t i = at; i < end; ++i) {
      const std::size_t left = end - i;
      if (!continues && i > at && left % kGroup == 0) grouped += ',';
      grouped += text[i];
    }
    at = end;
  }
  return grouped;
}

}  // namespace pa
