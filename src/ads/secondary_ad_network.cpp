/*
 * Converts the secondary network's error codes to and from their logged names. Each enum has an
 * array whose positions match the enumerator values, and two templates do the lookups for all
 * three. The public overloads only pick the array.
 */
#include "ads/secondary_ad_network.h"

#include <array>
#include <cstddef>

namespace pa {
namespace {

template <std::size_t N, class Enum>
std::string_view NameIn(const std::array<std::string_view, N>& names, Enum value) {
  // NoFill is 3 among the load errors and yields names[3]. A value past the end, such as 5 there,
  // yields "Unknown" instead of reading outside the array.
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : "Unknown";
}

// Writes value only on a match. The array matters as well as the word: "Internal" is 0 for init, 1
// for load and 6 for show.
template <std::size_t N, class Enum>
bool FindIn(const std::array<std::string_view, N>& names, std::string_view name, Enum& value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) {
      value = static_cast<Enum>(i);
      return true;
    }
  }
  return false;
}

// In the order of the enumerators.
constexpr std::array<std::string_view, 3> kInitErrors = {"Internal", "InvalidArgument",
                                                         "NoNetwork"};
constexpr std::array<std::string_view, 5> kLoadErrors = {"NotInitialised", "Internal",
                                                         "InvalidArgument", "NoFill", "Timeout"};
constexpr std::array<std::string_view, 7> kShowErrors = {
    "NotInitialised", "NotReady",       "PlayerError", "InvalidArgument",
    "NoNetwork",      "AlreadyShowing", "Internal"};

}  // namespace

std::string_view ErrorName(SecondaryInitError error) { return NameIn(kInitErrors, error); }
std::string_view ErrorName(SecondaryLoadError error) { return NameIn(kLoadErrors, error); }
std::string_view ErrorName(SecondaryShowError error) { return NameIn(kShowErrors, error); }

bool ParseErrorName(std::string_view name, SecondaryInitError& error) {
  return FindIn(kInitErrors, name, error);
}
bool ParseErrorName(std::string_view name, SecondaryLoadError& error) {
  return FindIn(kLoadErrors, name, error);
}
bool ParseErrorName(std::string_view name, SecondaryShowError& error) {
  return FindIn(kShowErrors, name, error);
}

}  // namespace pa
