/*
 * Shared helpers for the fuzz targets: a check that ends the process, a UTF-8 test that reads one
 * sequence at a time, and a scratch folder tied to an object's lifetime. The folder goes through
 * Require as well, so a target never runs without one.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pa::fuzz {

void Require(bool holds, std::string_view what) {
  if (holds) return;
  // A string_view need not end in a null byte, so the length is passed as the precision.
  std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < text.size()) {
    const unsigned lead = byte(i);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the range of the byte after the lead
    if (lead < 0x80) {
      n = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      n = 3;
      // E0 A0 80 is U+0800, the first code point that needs three bytes; a lower second byte would
      // be an overlong form.
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      n = 4;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // Rejects a sequence cut off by the end of the text and keeps the reads below in bounds.
    if (i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const unsigned b = byte(i + k);
      if (k == 1 ? (b < lo || b > hi) : (b & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

TempFolder::TempFolder() {
  // Memory-backed when the machine has /dev/shm: every input flushes files to disk, and a
  // disk makes that the slowest part of a run.
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "pa-fuzz-XXXXXX").string();
  // mkdtemp writes the real name over the X's, so pattern is only usable as the path after this
  // call.
  Require(::mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Empty() const {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace pa::fuzz
