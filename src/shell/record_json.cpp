/*
 * Checked readers for fields of stored JSON, which report a bad value by an empty result instead
 * of throwing or clamping. IntArrayField builds on the other two, so one set of type and range
 * rules covers single numbers and lists.
 */
#include "shell/record_json.h"

namespace pa {

std::optional<std::int32_t> IntField(const nlohmann::json& object, const char* key, std::int32_t lo,
                                     std::int32_t hi) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    // Checked while still unsigned, so a value above the signed 64-bit top is refused before the
    // cast below could make it negative. A negative hi is handled first, as its own cast would
    // become a huge limit that lets everything through.
    if (hi < 0 || value > static_cast<std::uint64_t>(hi)) return std::nullopt;
    if (static_cast<std::int64_t>(value) < lo) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  const auto value = it->get<std::int64_t>();
  if (value < lo || value > hi) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

const nlohmann::json* ArrayField(const nlohmann::json& object, const char* key,
                                 std::size_t max_size) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array() || it->size() > max_size) return nullptr;
  // Points into object, so it is good only while object lives unchanged.
  return &*it;
}

std::optional<std::vector<std::int32_t>> IntArrayField(const nlohmann::json& object,
                                                       const char* key, std::size_t max_size,
                                                       std::int32_t lo, std::int32_t hi) {
  const nlohmann::json* array = ArrayField(object, key, max_size);
  if (array == nullptr) return std::nullopt;
  std::vector<std::int32_t> values;
  for (const nlohmann::json& entry : *array) {
    // Wraps the entry in a one-field object so that IntField can check it.
    const std::optional<std::int32_t> value = IntField({{"v", entry}}, "v", lo, hi);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace pa
