#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace pa {

// Reading a stored record back: every field is checked, since the settings file is outside
// input. A missing field, one of another type or out of its range gives nothing.

// The whole number under key, from lo to hi.
std::optional<std::int32_t> IntField(const nlohmann::json& object, const char* key, std::int32_t lo,
                                     std::int32_t hi);
// The array under key, of at most max_size entries; null when there is none such.
const nlohmann::json* ArrayField(const nlohmann::json& object, const char* key,
                                 std::size_t max_size);
// The whole numbers of an array, each from lo to hi; nothing when one is not.
std::optional<std::vector<std::int32_t>> IntArrayField(const nlohmann::json& object,
                                                       const char* key, std::size_t max_size,
                                                       std::int32_t lo, std::int32_t hi);

}  // namespace pa
