#pragma once

#include <cstdint>
#include <string>

namespace pa {

// Keeps 64-bit values as decimal text in a store that holds only 32-bit integers and
// strings, and formats stored times.
struct MyTools {
  // Formats _RecTime (seconds since 1970-01-01 UTC) in the local time zone with the pattern
  // letters yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s and tt (AM/PM); any other
  // character is copied, and text between single quotes is copied without its quotes.
  static std::string ChangeTimeData(std::int64_t _RecTime, const std::string& _mode);
  // The decimal number stored as text under key; 0 when the key is missing or its text is
  // not a whole decimal number inside the 64-bit range.
  static std::int64_t GetLong(const std::string& key);
  // Stores value as decimal text; does not save the store.
  static void SetLong(const std::string& key, std::int64_t value);
};

}  // namespace pa
