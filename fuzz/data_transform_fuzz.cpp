// The byte-list codec: the input is a program of reads and writes on a list that starts
// with bytes from the input. Readers that find too few bytes return 0 or "" and leave the
// list alone; what a writer adds reads back the same; text comes back as well-formed UTF-8;
// DES cipher texts decrypt to their plain texts and back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "shell/data_transform.h"

namespace {

using pa::ByteList;
using pa::DataTransform;
using pa::fuzz::IsUtf8;
using pa::fuzz::Require;

// Field sizes as callers use them, with negatives; not megabytes of padding.
int FieldSize(FuzzedDataProvider& in) { return in.ConsumeIntegralInRange<int>(-3, 300); }

std::size_t Needed(int size) { return size > 0 ? static_cast<std::size_t>(size) : 0; }

bool IsAscii(const std::string& text) {
  for (const char c : text) {
    if ((c & 0x80) != 0) return false;
  }
  return true;
}

// ASCII without the zero byte, which ends a string field.
bool IsPlainAscii(const std::string& text) {
  for (const char c : text) {
    if (c <= 0 || c > 0x7F) return false;
  }
  return true;
}

// A reader on the shared list: when it lacks bytes it must give `empty` and change nothing.
template <class Read, class Value>
void ReadShort(ByteList& list, std::size_t needed, Read read, Value empty) {
  const ByteList before = list;
  const Value value = read();
  if (before.size() < needed) {
    Require(value == empty && list == before, "a short read changed the list or gave a value");
  } else {
    Require(list.size() == before.size() - needed, "a read took the wrong number of bytes");
  }
}

void ReadStep(FuzzedDataProvider& in, ByteList& list) {
  switch (in.ConsumeIntegralInRange<int>(0, 6)) {
    case 0: {
      const int size = FieldSize(in);
      std::string text;
      ReadShort(
          list, Needed(size), [&] { return text = DataTransform::Get_String(list, size); },
          std::string());
      Require(IsUtf8(text), "Get_String gave malformed UTF-8");
      break;
    }
    case 1: {
      const int size = FieldSize(in);
      std::string text;
      ReadShort(
          list, Needed(size), [&] { return text = DataTransform::Get_StringUTF8(list, size); },
          std::string());
      Require(IsUtf8(text), "Get_StringUTF8 gave malformed UTF-8");
      break;
    }
    case 2: {
      const int size = FieldSize(in);
      ReadShort(
          list, Needed(size), [&] { return DataTransform::getBytesAssciiNumber(list, size); }, 0);
      break;
    }
    case 3:
      ReadShort(
          list, 4, [&] { return DataTransform::Get_Int(list); }, 0);
      break;
    case 4:
      ReadShort(
          list, 8, [&] { return DataTransform::Get_uLong(list); }, std::uint64_t{0});
      break;
    case 5: {
      const int size = in.ConsumeIntegralInRange<int>(1, 4);
      ReadShort(
          list, Needed(size), [&] { return DataTransform::getBytesBitNumber(list, size); }, 0);
      break;
    }
    default: {
      const int size = FieldSize(in);
      ReadShort(
          list, Needed(size),
          [&] {
            DataTransform::Move_Position(list, size);
            return 0;
          },
          0);
      break;
    }
  }
}

// Writes one value on a list of its own and reads it back.
void RoundTripStep(FuzzedDataProvider& in) {
  ByteList list;
  switch (in.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: {
      const std::string text = in.ConsumeRandomLengthString(64);
      const int size = DataTransform::Get_StringLength(text);
      DataTransform::Add_String(list, size, text);
      Require(list.size() == Needed(size), "Add_String wrote the wrong size");
      const std::string back = DataTransform::Get_String(list, size);
      Require(IsUtf8(back), "a Big5 field read back as malformed UTF-8");
      Require(!IsPlainAscii(text) || back == text, "ASCII text changed through Big5");
      break;
    }
    case 1: {
      const auto num = in.ConsumeIntegralInRange<std::int32_t>(0, INT32_MAX);
      const int size = in.ConsumeIntegralInRange<int>(-3, 20);
      DataTransform::Add_AssciiNumber(list, size, num);
      const int written = static_cast<int>(list.size());
      Require(DataTransform::getBytesAssciiNumber(list, written) == num, "a decimal field changed");
      break;
    }
    case 2: {
      const auto num = in.ConsumeIntegral<std::int64_t>();
      DataTransform::Add_Long(list, num);
      Require(DataTransform::Get_Long(list) == num, "a long changed");
      break;
    }
    case 3: {
      const auto num = in.ConsumeIntegral<std::int32_t>();
      const int size = in.ConsumeIntegralInRange<int>(1, 4);
      DataTransform::addBytesBitNumber(list, size, num);
      const std::uint32_t mask = size == 4 ? ~0u : (1u << (8 * size)) - 1;
      Require(static_cast<std::uint32_t>(DataTransform::getBytesBitNumber(list, size)) ==
                  (static_cast<std::uint32_t>(num) & mask),
              "a little-endian field changed");
      break;
    }
    default: {
      const auto num = in.ConsumeIntegral<std::int32_t>();
      DataTransform::Add_Int(list, num);
      Require(DataTransform::Get_Int(list) == num, "an int changed");
      break;
    }
  }
}

std::string Upper(std::string hex) {
  for (char& c : hex) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return hex;
}

void DesStep(FuzzedDataProvider& in) {
  const std::string key = in.ConsumeBytesAsString(8);
  const std::string iv = in.ConsumeBytesAsString(8);
  const std::string text = in.ConsumeRandomLengthString(64);
  const std::string cipher = DataTransform::EncryptDES(text, key, iv);
  if (cipher != text) {
    Require(DataTransform::DecryptDES(cipher, key, iv) == text, "a cipher text does not decrypt");
  }
  // Any hex: what decrypts must encrypt back to the same blocks.
  const std::string plain = DataTransform::DecryptDES(text, key, iv);
  if (plain != text) {
    Require(IsAscii(plain), "DES gave back text that is not ASCII");
    Require(DataTransform::EncryptDES(plain, key, iv) == Upper(text.substr(0, text.size() / 2 * 2)),
            "decrypted text does not encrypt back to its cipher text");
  }
  DataTransform::SHA1_Encrypt(text);
  DataTransform::EncryptMD5(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::vector<std::uint8_t> start =
      in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 256));
  ByteList list(start.begin(), start.end());
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
      case 0:
        ReadStep(in, list);
        break;
      case 1:
        RoundTripStep(in);
        break;
      default:
        DesStep(in);
        break;
    }
  }
  return 0;
}
