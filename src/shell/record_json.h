#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace pa {

// Reading a stored record back: every field is checked, since the settings file is outside
// input. A missing field, one of another type or out of its range gives nothing.

// The top of a stored credit figure (a stake, a pay, a win).
inline constexpr std::int32_t kMostCredits = std::numeric_limits<std::int32_t>::max();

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

// The entries of the array under key (at most max_size), each read by read (a function from
// an entry to std::optional<T>); nothing when the array is not there or one entry does not
// read.
template <class T, class Read>
std::optional<std::vector<T>> ListField(const nlohmann::json& object, const char* key,
                                        std::size_t max_size, Read read) {
  const nlohmann::json* array = ArrayField(object, key, max_size);
  if (array == nullptr) return std::nullopt;
  std::vector<T> entries;
  for (const nlohmann::json& entry : *array) {
    std::optional<T> value = read(entry);
    if (!value) return std::nullopt;
    entries.push_back(std::move(*value));
  }
  return entries;
}

}  // namespace pa
