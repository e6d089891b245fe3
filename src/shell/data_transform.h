#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace pa {

// A record under construction or being read back: writers append at the back, readers take
// from the front. A deque gives both ends in constant time and stays a plain standard
// container that callers can fill and inspect directly.
using ByteList = std::deque<std::uint8_t>;

// Packs records into a byte list and reads them back in the same order, and makes text
// digests and DES-CBC cipher texts. Texts are UTF-8; string fields are stored as Big5
// (code page 950). Negative sizes count as zero. A reader that finds too few bytes returns
// 0 or "" and leaves the list as it was.
class DataTransform {
 public:
  DataTransform() = delete;

  // Big5 text cut to strSize bytes or padded with zero bytes to strSize. Characters that
  // Big5 cannot represent are written as '?'.
  static void Add_String(ByteList& list, int strSize, const std::string& text);
  // The Big5 bytes of a strSize field up to its first zero byte. A byte sequence that is not
  // Big5, such as half a character left by a cut, reads as U+FFFD.
  static std::string Get_String(ByteList& list, int strSize);
  // As Get_String, for a field holding UTF-8; malformed sequences read as U+FFFD.
  static std::string Get_StringUTF8(ByteList& list, int strSize);
  // The field size Add_String needs to hold the text whole.
  static int Get_StringLength(const std::string& text);

  // Decimal digits of num, left-padded with '0' to numSize characters, never cut.
  static void Add_AssciiNumber(ByteList& list, int numSize, std::int32_t num);
  // Sum of ((byte - 48) mod 256) * 10^(distance from the last byte), wrapping at 32 bits.
  static std::int32_t getBytesAssciiNumber(ByteList& list, int numSize);

  static void Add_Int(ByteList& list, std::int32_t num);
  static std::int32_t Get_Int(ByteList& list);
  static std::uint32_t Get_uInt(ByteList& list);
  static void Add_Long(ByteList& list, std::int64_t num);
  static std::int64_t Get_Long(ByteList& list);
  static std::uint64_t Get_uLong(ByteList& list);

  // The low numSize bytes of num, little-endian, then zero bytes past the fourth.
  static void addBytesBitNumber(ByteList& list, int numSize, std::int32_t num);
  // numSize must be 1 to 4.
  static std::int32_t getBytesBitNumber(ByteList& list, int numSize);

  // Discards indexoff bytes; discards nothing when the list holds fewer.
  static void Move_Position(ByteList& list, int indexoff);

  // Lower-case hex SHA-1 of the UTF-8 bytes.
  static std::string SHA1_Encrypt(const std::string& text);
  // Upper-case hex MD5 of the UTF-8 bytes.
  static std::string EncryptMD5(const std::string& text);
  // DES-CBC with PKCS #7 padding as upper-case hex. text, key and iv must be ASCII and key
  // and iv 8 characters long; otherwise, or for a weak key, text comes back unchanged.
  static std::string EncryptDES(const std::string& text, const std::string& key,
                                const std::string& iv);
  // The reverse; hex of either case, an odd last digit ignored. Bad digits, a length that is
  // not whole blocks, wrong padding, a non-ASCII plain text or a bad key or iv give hex back
  // unchanged.
  static std::string DecryptDES(const std::string& hex, const std::string& key,
                                const std::string& iv);
};

}  // namespace pa
