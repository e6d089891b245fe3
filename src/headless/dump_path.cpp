/*
 * Finds values in a state dump by dotted path and turns them into text. LookUpDumpPath walks down
 * one part at a time through Step, and the pointer it returns points into the dump it was given,
 * so it is valid only as long as that dump is.
 */
#include "headless/dump_path.h"

#include <charconv>

namespace pa {
namespace {

const nlohmann::ordered_json* Step(const nlohmann::ordered_json& value, std::string_view part) {
  if (value.is_object()) {
    const auto it = value.find(std::string(part));
    return it == value.end() ? nullptr : &*it;
  }
  if (value.is_array()) {
    std::size_t index = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
    // The whole part must be a number inside the array: "1x", "-1" and an empty part find nothing.
    if (ec != std::errc() || ptr != part.data() + part.size() || index >= value.size()) {
      return nullptr;
    }
    return &value[index];
  }
  return nullptr;
}

}  // namespace

const nlohmann::ordered_json* LookUpDumpPath(const nlohmann::ordered_json& dump,
                                             std::string_view path) {
  const nlohmann::ordered_json* value = &dump;
  while (value != nullptr) {
    // Only dots separate parts, so "labels.Txt_Bet[3]" looks up the key "Txt_Bet[3]" in labels,
    // and a key that itself contains a dot cannot be reached.
    const std::size_t dot = path.find('.');
    value = Step(*value, path.substr(0, dot));
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return value;
}

std::string DumpText(const nlohmann::ordered_json& value) {
  return value.is_string() ? value.get<std::string>() : DumpLine(value);
}

std::string DumpLine(const nlohmann::ordered_json& value) {
  // The default error handler would throw on invalid UTF-8; replace keeps a dump or an error
  // message printable.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace pa
