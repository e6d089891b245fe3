#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pa {

// Outside JSON is nested a few levels at most; far deeper text is refused before it is
// built, since writing such a value back (or quoting it) recurses once per level.
inline constexpr int kMaxJsonDepth = 32;

// Parses text into value. Bad JSON, a number out of range or nesting deeper than
// kMaxJsonDepth gives what is wrong, naming where (a dotted path such as "primary.test_mode"
// when the fault is inside a value); value is then left as it was. Never throws.
std::optional<std::string> ParseOutsideJson(std::string_view text, nlohmann::json& value);

// A value as a message quotes it: its JSON text, cut after kQuotedLength bytes (at a
// character's start) with "...", so a huge wrong value never floods the log.
inline constexpr std::size_t kQuotedLength = 60;
std::string QuoteJson(const nlohmann::json& value);

}  // namespace pa
