/*
 * Turns text and numbers into bytes at the back of a list, takes them off the front again, and
 * hashes or encrypts text with nettle. Text goes through iconv converters kept per thread; binary
 * numbers go through one pair of little-endian helpers. The bytes carry no tags or field lengths,
 * so a reader must ask for the same kinds, sizes and order as the writer used. Readers compare the
 * list's size with the field's before they erase, which is why a short list stays whole. The
 * cipher functions hand their input back when they cannot proceed.
 */
#include "shell/data_transform.h"

#include <iconv.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/sha1.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace pa {
namespace {

constexpr std::string_view kStringTooShort = "讀取之字串長度太長了!!";
constexpr std::string_view kIntTooShort = "資料長皮不足4byte!";
constexpr std::string_view kLongTooShort = "資料長度不足8byte!";
constexpr std::string_view kBitNumberTooShort = "資料長皮不足!arrData.Count=";

// Written in place of a character Big5 has no code for.
constexpr std::string_view kBig5Replacement = "?";
// U+FFFD in UTF-16LE, read in place of a byte sequence that is not valid text.
constexpr std::string_view kUtf16Replacement = "\xFD\xFF";

// Without the test, a negative size would turn into a huge unsigned one in the cast.
std::size_t SizeOf(int size) { return size > 0 ? static_cast<std::size_t>(size) : 0; }

using Bytes = std::vector<std::uint8_t>;

// How many bytes an unconvertible UTF-8 character occupies: its lead byte and the
// continuation bytes that belong to it, so that one bad character costs one replacement.
std::size_t Utf8CharLength(const char* p, std::size_t left) {
  const auto lead = static_cast<std::uint8_t>(p[0]);
  // For E4 B8 AD the lead byte is at least E0, so 3 bytes are expected and 3 are counted. For E4
  // 41 the count stops at 1, because 41 is no continuation byte, and the letter after the bad lead
  // is still converted.
  const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  std::size_t n = 1;
  while (n < expected && n < left && (static_cast<std::uint8_t>(p[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The step for the decoders whose input is not UTF-8: only the byte at fault is passed over, and
// the one after it gets its own try as the start of a character.
std::size_t OneByte(const char*, std::size_t) { return 1; }

// One iconv direction. Each unconvertible character becomes the replacement and conversion
// goes on, so every call ends and no input is lost silently.
class TextConverter {
 public:
  using CharLength = std::size_t (*)(const char*, std::size_t);

  // replacement is kept as a view, so its text must outlive the converter; the constants above do.
  // It is appended to the output as it stands and so must already be in the target encoding.
  TextConverter(const char* to, const char* from, std::string_view replacement,
                CharLength char_length)
      : cd_(iconv_open(to, from)), replacement_(replacement), char_length_(char_length) {
    if (cd_ == kClosed)
      Log::Error(std::string("DataTransform: no converter from ") + from + " to " + to);
  }
  ~TextConverter() {
    if (cd_ != kClosed) iconv_close(cd_);
  }
  // A copy would hold the same descriptor, and the two destructors would close it twice.
  TextConverter(const TextConverter&) = delete;
  TextConverter& operator=(const TextConverter&) = delete;

  std::string Convert(std::string_view in) {
    std::string out;
    if (cd_ == kClosed) return out;
    // Puts the descriptor back in its initial state, since the converter is reused and an earlier
    // text may have left it elsewhere.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());  // iconv never writes through it
    std::size_t left = in.size();
    std::array<char, 256> buffer;
    while (left > 0) {
      char* dst = buffer.data();
      std::size_t room = buffer.size();
      const bool stopped = iconv(cd_, &src, &left, &dst, &room) == static_cast<std::size_t>(-1);
      // Saved at once, because the append below may allocate and change errno.
      const int error = errno;
      out.append(buffer.data(), static_cast<std::size_t>(dst - buffer.data()));
      // E2BIG only means the 256-byte buffer is full. Its content has just been appended and src
      // and left have moved on, so the next turn continues with an empty buffer.
      if (!stopped || error == E2BIG) continue;
      out += replacement_;
      // EINVAL means the input ends inside a character. Nothing more will come, so the whole rest
      // goes for one replacement. In the other cases the skip is at least 1 and at most left, so
      // the loop always advances and left cannot wrap below zero.
      const std::size_t skip = error == EINVAL ? left : char_length_(src, left);
      src += skip;
      left -= skip;
    }
    return out;
  }

 private:
  // iconv_open reports failure with this value, not with a null pointer.
  static inline const iconv_t kClosed = reinterpret_cast<iconv_t>(-1);
  iconv_t cd_;
  std::string_view replacement_;
  CharLength char_length_;
};

std::string ToBig5(std::string_view utf8) {
  // A descriptor carries conversion state and must not be used by two threads at once. Each thread
  // opens its own on first use and keeps it, which spares an iconv_open per string.
  thread_local TextConverter converter("CP950", "UTF-8", kBig5Replacement, Utf8CharLength);
  return converter.Convert(utf8);
}

// Both decoders go through UTF-16, whose encoder rejects what is not Unicode (surrogates,
// code points past U+10FFFF), and come back as well-formed UTF-8.
std::string Utf16ToUtf8(std::string_view utf16) {
  thread_local TextConverter converter("UTF-8", "UTF-16LE", kUtf16Replacement, OneByte);
  return converter.Convert(utf16);
}

std::string FromBig5(std::string_view big5) {
  thread_local TextConverter converter("UTF-16LE", "CP950", kUtf16Replacement, OneByte);
  return Utf16ToUtf8(converter.Convert(big5));
}

std::string FromUtf8(std::string_view utf8) {
  thread_local TextConverter converter("UTF-16LE", "UTF-8", kUtf16Replacement, Utf8CharLength);
  return Utf16ToUtf8(converter.Convert(utf8));
}

void PutLittleEndian(ByteList& list, std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    // Shifting a 64-bit value by 64 or more is undefined, so bytes past the eighth are written as
    // 0 directly. The value 0x1234 in 4 bytes becomes 34 12 00 00.
    list.push_back(i < 8 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
  }
}

// Removes size (at most 8) bytes from the front and returns them as a little-endian number.
std::uint64_t TakeLittleEndian(ByteList& list, std::size_t size) {
  std::uint64_t value = 0;
  // The caller must have checked that the list holds size bytes. The bytes 34 12 give 0x34 | 0x12
  // << 8 = 0x1234.
  for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{list[i]} << (8 * i);
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(size));
  return value;
}

// A stored 0 and a short list both give 0; only in the second case does the list keep its bytes.
std::uint64_t TakeWord(ByteList& list, std::size_t size, std::string_view short_line) {
  if (list.size() < size) {
    Log::Info(short_line);
    return 0;
  }
  return TakeLittleEndian(list, size);
}

std::string TakeField(ByteList& list, int strSize, std::string (*decode)(std::string_view)) {
  const std::size_t size = SizeOf(strSize);
  if (list.size() < size) {
    Log::Info(kStringTooShort);
    return "";
  }
  const auto end = list.begin() + static_cast<std::ptrdiff_t>(size);
  // The text ends at the first zero byte, or at the field's end if there is none, but the whole
  // field is removed. A 6-byte field with AB and four zeros gives "AB" and takes 6 bytes, so the
  // next read starts at the next field. The copy is made first because the erase invalidates the
  // iterators.
  const std::string bytes(list.begin(), std::find(list.begin(), end, 0));
  list.erase(list.begin(), end);
  return decode(bytes);
}

std::string Hex(const std::uint8_t* bytes, std::size_t size, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    // The high half comes first, the order ParseHex reads: 0x2F becomes "2F".
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0x0F];
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits per byte; an odd last digit is dropped.
std::optional<Bytes> ParseHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]);
    const int low = HexDigit(hex[i + 1]);
    // One bad digit rejects the whole text, while an empty text gives an empty, valid result. "4a"
    // gives 4 << 4 | 10 = 0x4A.
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return bytes;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

const std::uint8_t* BytesOf(const std::string& text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

// A key schedule and a working copy of the vector, or nothing for a key or vector that
// is not 8 ASCII characters or a weak key.
struct DesSetup {
  des_ctx ctx;
  std::array<std::uint8_t, DES_BLOCK_SIZE> iv;
};

std::optional<DesSetup> SetUpDes(const std::string& key, const std::string& iv) {
  if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_SIZE || !IsAscii(key) || !IsAscii(iv)) {
    Log::Error("DataTransform: DES key and iv must be 8 ASCII characters each");
    return std::nullopt;
  }
  DesSetup setup;
  if (des_set_key(&setup.ctx, BytesOf(key)) == 0) {
    Log::Error("DataTransform: weak DES key refused");
    return std::nullopt;
  }
  // nettle's CBC functions overwrite the vector as they go, so each call works on its own copy and
  // the caller's iv keeps its value.
  std::copy(iv.begin(), iv.end(), setup.iv.begin());
  return setup;
}

// nettle's CBC mode takes a block function over an untyped context.
void DesEncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                      const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

void DesDecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                      const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// The length of the plain text inside PKCS #7 padding, or nothing when the padding is wrong.
std::optional<std::size_t> UnpaddedLength(const Bytes& plain) {
  // Empty hex passes DecryptDES's whole-block test, so an empty vector does arrive here, and
  // back() on it would be undefined.
  if (plain.empty()) return std::nullopt;
  const std::size_t pad = plain.back();
  // The last byte tells how many padding bytes there are. In 16 bytes ending in 03 03 03, pad is 3
  // and the text is 13 bytes long.
  if (pad < 1 || pad > DES_BLOCK_SIZE || pad > plain.size()) return std::nullopt;
  const bool uniform = std::all_of(plain.end() - static_cast<std::ptrdiff_t>(pad), plain.end(),
                                   [pad](std::uint8_t b) { return b == pad; });
  if (!uniform) return std::nullopt;
  return plain.size() - pad;
}

}  // namespace

void DataTransform::Add_String(ByteList& list, int strSize, const std::string& text) {
  const std::string big5 = ToBig5(text);
  const std::size_t size = SizeOf(strSize);
  // Exactly strSize bytes are appended either way, which keeps the following fields at fixed
  // offsets. Four Big5 bytes in a field of 6 are followed by two zeros; in a field of 3 the first
  // three are kept and no zero follows.
  const std::size_t kept = std::min(size, big5.size());
  list.insert(list.end(), big5.begin(), big5.begin() + static_cast<std::ptrdiff_t>(kept));
  list.insert(list.end(), size - kept, 0);
}

std::string DataTransform::Get_String(ByteList& list, int strSize) {
  return TakeField(list, strSize, FromBig5);
}

std::string DataTransform::Get_StringUTF8(ByteList& list, int strSize) {
  return TakeField(list, strSize, FromUtf8);
}

int DataTransform::Get_StringLength(const std::string& text) {
  // Counts bytes after conversion, so a character Big5 lacks counts as the one byte of its '?'.
  // The cap keeps the cast from giving a negative length.
  return static_cast<int>(std::min<std::size_t>(ToBig5(text).size(), INT32_MAX));
}

void DataTransform::Add_AssciiNumber(ByteList& list, int numSize, std::int32_t num) {
  const std::string digits = std::to_string(num);
  const std::size_t size = SizeOf(numSize);
  // The test also guards the subtraction, which would wrap for a number longer than the field. 42
  // in 5 characters becomes "00042".
  if (digits.size() < size) list.insert(list.end(), size - digits.size(), '0');
  list.insert(list.end(), digits.begin(), digits.end());
}

std::int32_t DataTransform::getBytesAssciiNumber(ByteList& list, int numSize) {
  const std::size_t size = SizeOf(numSize);
  if (list.size() < size) {
    Log::Error("DataTransform: getBytesAssciiNumber needs " + std::to_string(size) +
               " bytes, the list holds " + std::to_string(list.size()));
    return 0;
  }
  // Unsigned arithmetic wraps modulo 2^32 as the stored format expects.
  std::uint32_t sum = 0;
  std::uint32_t place = 1;
  // Runs from the last byte to the first; testing before the decrement lets an unsigned index stop
  // at 0. "00042" gives 2 * 1 + 4 * 10 = 42.
  for (std::size_t i = size; i-- > 0;) {
    // The cast makes a byte below '0' wrap instead of going negative: a space, 32, counts as 240.
    sum += static_cast<std::uint8_t>(list[i] - 48) * place;
    place *= 10;
  }
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(size));
  return static_cast<std::int32_t>(sum);
}

void DataTransform::Add_Int(ByteList& list, std::int32_t num) {
  PutLittleEndian(list, static_cast<std::uint32_t>(num), 4);
}

std::int32_t DataTransform::Get_Int(ByteList& list) {
  // Signed and unsigned readers share the same bytes and differ only in this cast: FF FF FF FF is
  // 4294967295 from Get_uInt and -1 here.
  return static_cast<std::int32_t>(Get_uInt(list));
}

std::uint32_t DataTransform::Get_uInt(ByteList& list) {
  return static_cast<std::uint32_t>(TakeWord(list, 4, kIntTooShort));
}

void DataTransform::Add_Long(ByteList& list, std::int64_t num) {
  PutLittleEndian(list, static_cast<std::uint64_t>(num), 8);
}

std::int64_t DataTransform::Get_Long(ByteList& list) {
  return static_cast<std::int64_t>(Get_uLong(list));
}

std::uint64_t DataTransform::Get_uLong(ByteList& list) { return TakeWord(list, 8, kLongTooShort); }

void DataTransform::addBytesBitNumber(ByteList& list, int numSize, std::int32_t num) {
  // Going through 32 unsigned bits keeps the sign from spreading into wider fields: -1 in 6 bytes
  // is FF FF FF FF 00 00.
  PutLittleEndian(list, static_cast<std::uint32_t>(num), SizeOf(numSize));
}

std::int32_t DataTransform::getBytesBitNumber(ByteList& list, int numSize) {
  // Checked before the cast below, which would make a negative size huge; more than 4 bytes would
  // not fit the result.
  if (numSize < 1 || numSize > 4) {
    Log::Error("DataTransform: getBytesBitNumber reads 1 to 4 bytes, not " +
               std::to_string(numSize));
    return 0;
  }
  const auto size = static_cast<std::size_t>(numSize);
  if (list.size() < size) {
    Log::Info(std::string(kBitNumberTooShort) + std::to_string(list.size()) +
              " numSize:" + std::to_string(numSize));
    return 0;
  }
  // Short fields are not sign-extended: FF FF read as 2 bytes is 65535, and only a 4-byte field
  // can give a negative number.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(TakeLittleEndian(list, size)));
}

void DataTransform::Move_Position(ByteList& list, int indexoff) {
  // A negative offset becomes 0, so the position only moves forward; bytes already taken are gone
  // from the list.
  const std::size_t size = SizeOf(indexoff);
  if (list.size() < size) {
    Log::Error("DataTransform: cannot skip " + std::to_string(size) + " bytes, the list holds " +
               std::to_string(list.size()));
    return;
  }
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(size));
}

std::string DataTransform::SHA1_Encrypt(const std::string& text) {
  sha1_ctx ctx;
  sha1_init(&ctx);
  sha1_update(&ctx, text.size(), BytesOf(text));
  std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest;
  sha1_digest(&ctx, digest.size(), digest.data());
  // The 20 digest bytes give 40 characters.
  return Hex(digest.data(), digest.size(), false);
}

std::string DataTransform::EncryptMD5(const std::string& text) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, text.size(), BytesOf(text));
  std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
  md5_digest(&ctx, digest.size(), digest.data());
  // The 16 digest bytes give 32 characters.
  return Hex(digest.data(), digest.size(), true);
}

std::string DataTransform::EncryptDES(const std::string& text, const std::string& key,
                                      const std::string& iv) {
  if (!IsAscii(text)) {
    Log::Error("DataTransform: EncryptDES takes ASCII text only");
    return text;
  }
  std::optional<DesSetup> des = SetUpDes(key, iv);
  if (!des) return text;
  // pad runs from 1 to 8 and is never 0, so decryption always finds a padding byte. A text of 13
  // characters gets 3 bytes, one of 16 gets a full block of 8.
  const std::size_t pad = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
  Bytes data(text.begin(), text.end());
  data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
  // Encrypts in place: source and destination are the same buffer, which the padding has brought
  // to whole blocks.
  cbc_encrypt(&des->ctx, DesEncryptBlocks, DES_BLOCK_SIZE, des->iv.data(), data.size(), data.data(),
              data.data());
  return Hex(data.data(), data.size(), true);
}

std::string DataTransform::DecryptDES(const std::string& hex, const std::string& key,
                                      const std::string& iv) {
  std::optional<Bytes> data = ParseHex(hex);
  // Must come before the decryption, since cbc_decrypt takes whole blocks only.
  if (!data || data->size() % DES_BLOCK_SIZE != 0) {
    Log::Error("DataTransform: DecryptDES needs whole 8-byte blocks of hex digits");
    return hex;
  }
  std::optional<DesSetup> des = SetUpDes(key, iv);
  if (!des) return hex;
  cbc_decrypt(&des->ctx, DesDecryptBlocks, DES_BLOCK_SIZE, des->iv.data(), data->size(),
              data->data(), data->data());
  // Decryption itself reports no error, so a wrong key or vector shows, if at all, only in the
  // padding or in bytes that are not ASCII, which EncryptDES would not have accepted.
  if (const std::optional<std::size_t> length = UnpaddedLength(*data)) {
    std::string plain(data->begin(), data->begin() + static_cast<std::ptrdiff_t>(*length));
    if (IsAscii(plain)) return plain;
  }
  Log::Error("DataTransform: DecryptDES found wrong padding or non-ASCII text");
  return hex;
}

}  // namespace pa
