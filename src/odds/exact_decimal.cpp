/*
 * Turns a fraction into decimal text by scaling it to a whole number, rounding once and placing
 * the point among the digits.
 */
#include "odds/exact_decimal.h"

namespace pa::odds {

std::string DecimalText(Int128 numerator, Int128 denominator, int decimals) {
  const bool negative = numerator < 0;
  const UInt128 whole = static_cast<UInt128>(negative ? -numerator : numerator);
  UInt128 scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  const UInt128 total = static_cast<UInt128>(denominator);
  // Adds half before dividing: 1/8 to two decimals is (200 + 8) / 16 = 13, so 0.13.
  const UInt128 rounded = (whole * scale * 2 + total) / (2 * total);
  std::string digits;
  // Runs to at least decimals + 1 digits, so 5 at two decimals becomes 005, then 0.05.
  for (UInt128 rest = rounded; rest > 0 || digits.size() <= static_cast<std::size_t>(decimals);
       rest /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  }
  if (decimals > 0) digits.insert(digits.end() - decimals, '.');
  return (negative ? "-" : "") + digits;
}

}  // namespace pa::odds
