/*
 * Pins the byte formats, digests and DES results of DataTransform. Writers append to the end of a
 * ByteList and readers remove bytes from its front, so a record must be read in the order it was
 * written. A reader that finds too few bytes returns an empty string or 0, leaves the list as it
 * was and logs one line; a failing DES call returns its input and logs an error. The fixture
 * captures the log for each test, so silence can be checked as well as messages.
 */
#include "shell/data_transform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"

namespace pa {
namespace {

using DT = DataTransform;

constexpr auto i32_min = std::numeric_limits<std::int32_t>::min();
constexpr auto i32_max = std::numeric_limits<std::int32_t>::max();
constexpr auto i64_min = std::numeric_limits<std::int64_t>::min();
constexpr auto i64_max = std::numeric_limits<std::int64_t>::max();

// Copies the bytes as they stand, with no Big5 conversion and no closing zero, so a literal in
// this source arrives as UTF-8.
ByteList BytesOf(const std::string& text) { return ByteList(text.begin(), text.end()); }

class DataTransformTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::StartCapture(); }
  void TearDown() override { Log::StopCapture(); }
};

// One field of a record: how to write it, how many bytes it takes, and a check that reads
// it back.
struct Field {
  const char* name;
  std::function<void(ByteList&)> write;
  // The bytes really written, which can exceed the size asked for: 12345 written with size 2 takes
  // 5.
  std::size_t size;
  std::function<void(ByteList&)> read_back;
};

std::vector<Field> RecordFields() {
  // Three characters of 3 bytes and " ok" make 12 bytes, or 14 with the two zeros added below. The
  // lambdas copy this string because they outlive the function.
  const std::string utf8 = "小瑪莉 ok";
  return {
      {"ascii string", [](ByteList& l) { DT::Add_String(l, 8, "Player1"); }, 8,
       [](ByteList& l) { EXPECT_EQ(DT::Get_String(l, 8), "Player1"); }},
      {"chinese string", [](ByteList& l) { DT::Add_String(l, 10, "撲克小瑪莉"); }, 10,
       [](ByteList& l) { EXPECT_EQ(DT::Get_String(l, 10), "撲克小瑪莉"); }},
      {"empty string", [](ByteList& l) { DT::Add_String(l, 3, ""); }, 3,
       [](ByteList& l) { EXPECT_EQ(DT::Get_String(l, 3), ""); }},
      {"utf8 field",
       [utf8](ByteList& l) {
         // Written by hand, since Add_String would store Big5 bytes and not the UTF-8 that
         // Get_StringUTF8 expects.
         l.insert(l.end(), utf8.begin(), utf8.end());
         l.insert(l.end(), 2, 0);
       },
       utf8.size() + 2,
       [utf8](ByteList& l) {
         EXPECT_EQ(DT::Get_StringUTF8(l, static_cast<int>(utf8.size()) + 2), utf8);
       }},
      {"ascii number", [](ByteList& l) { DT::Add_AssciiNumber(l, 5, 42); }, 5,
       [](ByteList& l) { EXPECT_EQ(DT::getBytesAssciiNumber(l, 5), 42); }},
      {"ascii number longer than its size", [](ByteList& l) { DT::Add_AssciiNumber(l, 2, 12345); },
       5, [](ByteList& l) { EXPECT_EQ(DT::getBytesAssciiNumber(l, 5), 12345); }},
      {"ascii int32 max", [](ByteList& l) { DT::Add_AssciiNumber(l, 10, i32_max); }, 10,
       [](ByteList& l) { EXPECT_EQ(DT::getBytesAssciiNumber(l, 10), i32_max); }},
      {"int min", [](ByteList& l) { DT::Add_Int(l, i32_min); }, 4,
       [](ByteList& l) { EXPECT_EQ(DT::Get_Int(l), i32_min); }},
      {"int -1 as unsigned", [](ByteList& l) { DT::Add_Int(l, -1); }, 4,
       [](ByteList& l) { EXPECT_EQ(DT::Get_uInt(l), 0xFFFFFFFFu); }},
      {"long max", [](ByteList& l) { DT::Add_Long(l, i64_max); }, 8,
       [](ByteList& l) { EXPECT_EQ(DT::Get_Long(l), i64_max); }},
      {"long min as unsigned", [](ByteList& l) { DT::Add_Long(l, i64_min); }, 8,
       [](ByteList& l) { EXPECT_EQ(DT::Get_uLong(l), 0x8000000000000000u); }},
      {"1-byte number", [](ByteList& l) { DT::addBytesBitNumber(l, 1, 0xAB); }, 1,
       [](ByteList& l) { EXPECT_EQ(DT::getBytesBitNumber(l, 1), 0xAB); }},
      {"3-byte number", [](ByteList& l) { DT::addBytesBitNumber(l, 3, 0x123456); }, 3,
       [](ByteList& l) { EXPECT_EQ(DT::getBytesBitNumber(l, 3), 0x123456); }},
      {"4-byte negative number", [](ByteList& l) { DT::addBytesBitNumber(l, 4, -5); }, 4,
       [](ByteList& l) { EXPECT_EQ(DT::getBytesBitNumber(l, 4), -5); }},
      {"padding skipped", [](ByteList& l) { DT::addBytesBitNumber(l, 3, 7); }, 3,
       [](ByteList& l) { DT::Move_Position(l, 3); }},
  };
}

// Each field is written twice: once into a list of its own, where its size and its reader are
// checked, and once onto the end of a shared record. The second loop reads that record in the same
// order, so a reader that takes a byte too many or too few spoils the fields after it.
TEST_F(DataTransformTest, EveryFieldReadsBackAloneAndInsideARecord) {
  const std::vector<Field> fields = RecordFields();
  ByteList record;
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    ByteList alone;
    field.write(alone);
    EXPECT_EQ(alone.size(), field.size);
    field.read_back(alone);
    EXPECT_TRUE(alone.empty());
    field.write(record);
  }
  for (const Field& field : fields) {
    SCOPED_TRACE(field.name);
    field.read_back(record);
  }
  // An empty list and an empty log together show that the readers used up exactly what was written
  // and that none of them complained.
  EXPECT_TRUE(record.empty());
  EXPECT_TRUE(Log::CapturedTexts().empty());
}

TEST_F(DataTransformTest, WritersProduceTheStoredByteForms) {
  struct Case {
    const char* name;
    std::function<void(ByteList&)> write;
    ByteList bytes;
  };
  // Integers are stored low byte first, so 0x1234 in 2 bytes is 34 12. Past the fourth byte
  // addBytesBitNumber adds zeros and does not extend the sign: -1 in 10 bytes is four FF and six
  // 00. The width of an ASCII number counts the minus sign, so -42 in 5 gets two zeros in front.
  // Strings are cut or padded by bytes, not characters: 6 Big5 bytes cut to 3 end in half a
  // character.
  const std::vector<Case> cases = {
      {"ascii 42 in 5", [](ByteList& l) { DT::Add_AssciiNumber(l, 5, 42); }, {48, 48, 48, 52, 50}},
      {"ascii never cut", [](ByteList& l) { DT::Add_AssciiNumber(l, 2, 12345); }, BytesOf("12345")},
      {"ascii zeros before the minus", [](ByteList& l) { DT::Add_AssciiNumber(l, 5, -42); },
       BytesOf("00-42")},
      {"ascii negative size", [](ByteList& l) { DT::Add_AssciiNumber(l, -3, 7); }, BytesOf("7")},
      {"int 1", [](ByteList& l) { DT::Add_Int(l, 1); }, {1, 0, 0, 0}},
      {"int -2", [](ByteList& l) { DT::Add_Int(l, -2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"long", [](ByteList& l) { DT::Add_Long(l, 0x0102030405060708); }, {8, 7, 6, 5, 4, 3, 2, 1}},
      {"bits 2 of 0x1234", [](ByteList& l) { DT::addBytesBitNumber(l, 2, 0x1234); }, {0x34, 0x12}},
      {"bits low byte only", [](ByteList& l) { DT::addBytesBitNumber(l, 1, 0x1234); }, {0x34}},
      {"bits zero-filled past 4",
       [](ByteList& l) { DT::addBytesBitNumber(l, 10, -1); },
       {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}},
      {"bits negative size", [](ByteList& l) { DT::addBytesBitNumber(l, -1, 5); }, {}},
      {"string padded", [](ByteList& l) { DT::Add_String(l, 4, "ab"); }, {'a', 'b', 0, 0}},
      {"string in big5",
       [](ByteList& l) { DT::Add_String(l, 4, "小瑪"); },
       {0xA4, 0x70, 0xBA, 0xBF}},
      {"string cut mid-character",
       [](ByteList& l) { DT::Add_String(l, 3, "小瑪莉"); },
       {0xA4, 0x70, 0xBA}},
      {"cp950 euro sign", [](ByteList& l) { DT::Add_String(l, 2, "€"); }, {0xA3, 0xE1}},
      {"no big5 code becomes ?",
       [](ByteList& l) { DT::Add_String(l, 4, "a😀b"); },
       {'a', '?', 'b', 0}},
      {"bad utf-8 becomes ?",
       [](ByteList& l) {
         // The literal is split because 'a' is a hex digit and would otherwise be read as part of
         // the \xFF escape. The stray FF gives one '?', and the cut sequence E4 B8 gives one more,
         // not two.
         DT::Add_String(l, 3,
                        "\xFF"
                        "a\xE4\xB8");
       },
       {'?', 'a', '?'}},
      {"string negative size", [](ByteList& l) { DT::Add_String(l, -1, "x"); }, {}},
  };
  for (const Case& c : cases) {
    // A new list for each case, as writers append and earlier bytes would stay in front.
    ByteList list;
    c.write(list);
    EXPECT_EQ(list, c.bytes) << c.name;
  }
}

// The length is what Add_String needs to store the text whole: three Chinese characters give 6,
// although they take 9 bytes in UTF-8.
TEST_F(DataTransformTest, GetStringLengthCountsBig5Bytes) {
  EXPECT_EQ(DT::Get_StringLength(""), 0);
  EXPECT_EQ(DT::Get_StringLength("abc"), 3);
  EXPECT_EQ(DT::Get_StringLength("小瑪莉"), 6);
  EXPECT_EQ(DT::Get_StringLength("a😀"), 2);  // as Add_String writes it: "a?"
}

// A cut through a two-byte character leaves its lead byte alone, which reads as U+FFFD.
TEST_F(DataTransformTest, StringCutInsideACharacterReadsAsReplacement) {
  // Size 3 stores A4 70 BA, one whole character and a lone lead byte; size 4 ends exactly after
  // the second character.
  for (int size : {3, 4}) {
    ByteList list;
    DT::Add_String(list, size, "小瑪莉");
    EXPECT_EQ(DT::Get_String(list, size), size == 4 ? "小瑪" : "小\uFFFD") << size;
  }
}

TEST_F(DataTransformTest, StringReadersStopAtTheFirstZeroAndRemoveTheWholeField) {
  // The first read takes 'a' 0 'b' and returns "a": the 'b' behind the zero is dropped, not left
  // for the next field. The second takes 0 'c' and returns "", which leaves 'd'.
  ByteList list = {'a', 0, 'b', 0, 'c', 'd'};
  EXPECT_EQ(DT::Get_String(list, 3), "a");
  EXPECT_EQ(DT::Get_StringUTF8(list, 2), "");
  EXPECT_EQ(list, (ByteList{'d'}));  // the second field was 0 'c'
}

TEST_F(DataTransformTest, MalformedBytesDecodeAsReplacementCharacters) {
  struct Case {
    // Both string readers have this signature, so one table can serve the two encodings.
    std::string (*read)(ByteList&, int);
    std::string bytes;
    std::string text;
  };
  // A bad sequence costs one U+FFFD as a whole, not one per byte: ED A0 80 and F4 90 80 80 each
  // give a single one. In Big5 a byte that cannot be a trail byte is read again by itself, so A4
  // 0A keeps its line feed.
  const std::vector<Case> cases = {
      {DT::Get_String, "\xA4\x0A", "\uFFFD\n"},  // a lead byte without its trail byte
      {DT::Get_String,
       "a\xFF"
       "b",
       "a\uFFFDb"},
      {DT::Get_String, "ok\xA4", "ok\uFFFD"},
      {DT::Get_StringUTF8,
       "a\xFF"
       "b",
       "a\uFFFDb"},
      {DT::Get_StringUTF8, "\xED\xA0\x80", "\uFFFD"},      // a UTF-16 surrogate
      {DT::Get_StringUTF8, "\xF4\x90\x80\x80", "\uFFFD"},  // past U+10FFFF
      {DT::Get_StringUTF8, "ok\xE4\xB8", "ok\uFFFD"},      // a cut character
  };
  for (const Case& c : cases) {
    ByteList list = BytesOf(c.bytes);
    EXPECT_EQ(c.read(list, static_cast<int>(c.bytes.size())), c.text) << c.bytes;
  }
}

TEST_F(DataTransformTest, AsciiNumberReaderFollowsTheByteFormulaWrappingAt32Bits) {
  struct Case {
    std::string bytes;
    std::int32_t value;
  };
  // Each byte adds (byte - 48) mod 256 to ten times the value so far, without checking that it is
  // a digit. "00-42" runs 0, 0, 253, 2534, 25342, and a zero byte alone gives 208. The sum keeps
  // its low 32 bits and is read as signed, so 2147483648 becomes the smallest int32.
  const std::vector<Case> cases = {
      {"00-42", 25342},  // '-' counts as (45 - 48) mod 256 = 253: negatives do not read back
      {"A", 17},
      {std::string(1, '\0'), 208},
      {"9999999999", 1410065407},   // 9999999999 mod 2^32
      {"99999999999", 1215752191},  // 99999999999 mod 2^32
      {"2147483648", i32_min},
      {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 450129897},
  };
  for (const Case& c : cases) {
    ByteList list = BytesOf(c.bytes);
    EXPECT_EQ(DT::getBytesAssciiNumber(list, static_cast<int>(c.bytes.size())), c.value) << c.bytes;
    EXPECT_TRUE(list.empty());
  }
}

TEST_F(DataTransformTest, BitNumberReaderZeroFillsTheHighBytes) {
  // Three reads in a row use up these nine bytes. Four FF fill all 32 bits and read as -1, two FF
  // give 65535, and 00 00 80 gives 0x800000: with fewer than four bytes the top bit is no sign.
  ByteList list = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80};
  EXPECT_EQ(DT::getBytesBitNumber(list, 4), -1);
  EXPECT_EQ(DT::getBytesBitNumber(list, 2), 0xFFFF);
  EXPECT_EQ(DT::getBytesBitNumber(list, 3), 0x800000);
  EXPECT_TRUE(list.empty());
}

TEST_F(DataTransformTest, ShortDataAndBadSizesLeaveTheListUntouched) {
  struct Case {
    const char* name;
    std::size_t bytes;
    std::function<std::string(ByteList&)> read;
    LogLevel level;
    std::string line;  // empty: our own error wording, not pinned
  };
  // Turns numeric results into text, so that string and number readers fit one function type in
  // the table.
  auto num = [](auto v) { return std::to_string(v); };
  const std::vector<Case> cases = {
      {"Get_String", 2, [](ByteList& l) { return DT::Get_String(l, 3); }, LogLevel::Info,
       "讀取之字串長度太長了!!"},
      {"Get_StringUTF8", 2, [](ByteList& l) { return DT::Get_StringUTF8(l, 3); }, LogLevel::Info,
       "讀取之字串長度太長了!!"},
      {"Get_Int", 3, [num](ByteList& l) { return num(DT::Get_Int(l)); }, LogLevel::Info,
       "資料長皮不足4byte!"},
      {"Get_uInt", 3, [num](ByteList& l) { return num(DT::Get_uInt(l)); }, LogLevel::Info,
       "資料長皮不足4byte!"},
      {"Get_Long", 7, [num](ByteList& l) { return num(DT::Get_Long(l)); }, LogLevel::Info,
       "資料長度不足8byte!"},
      {"Get_uLong", 7, [num](ByteList& l) { return num(DT::Get_uLong(l)); }, LogLevel::Info,
       "資料長度不足8byte!"},
      {"getBytesBitNumber", 2, [num](ByteList& l) { return num(DT::getBytesBitNumber(l, 3)); },
       LogLevel::Info, "資料長皮不足!arrData.Count=2 numSize:3"},
      {"getBytesBitNumber 5", 9, [num](ByteList& l) { return num(DT::getBytesBitNumber(l, 5)); },
       LogLevel::Error, ""},
      {"getBytesBitNumber 0", 9, [num](ByteList& l) { return num(DT::getBytesBitNumber(l, 0)); },
       LogLevel::Error, ""},
      {"getBytesBitNumber -1", 9, [num](ByteList& l) { return num(DT::getBytesBitNumber(l, -1)); },
       LogLevel::Error, ""},
      {"getBytesAssciiNumber", 3,
       [num](ByteList& l) { return num(DT::getBytesAssciiNumber(l, 5)); }, LogLevel::Error, ""},
      {"Move_Position", 3,
       [](ByteList& l) {
         // Move_Position returns nothing to compare, so the empty string stands in for a result.
         DT::Move_Position(l, 4);
         return std::string();
       },
       LogLevel::Error, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parentheses make c.bytes copies of '1'; braces would ask for a list of two elements. As
    // '1' is a digit, an ASCII reader that went ahead on the three bytes would return 111 and not
    // the expected 0.
    ByteList list(c.bytes, '1');
    // The capture runs through the whole test, so lines from earlier cases must go before this
    // one's are counted.
    Log::ClearCaptured();
    const std::string result = c.read(list);
    EXPECT_TRUE(result == "" || result == "0") << result;
    EXPECT_EQ(list, ByteList(c.bytes, '1'));
    const auto lines = Log::Captured();
    // Stops the test here if the count is wrong, since the checks below index the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, c.level);
    if (!c.line.empty()) {
      EXPECT_EQ(lines[0].text, c.line);
    }
  }
}

// For these readers a size of zero or less is an empty request: nothing is removed and nothing is
// logged. getBytesBitNumber differs, as the sizes 0 and -1 in the table above make it log an
// error.
TEST_F(DataTransformTest, ZeroAndNegativeSizesReadNothingQuietly) {
  ByteList list = {1, 2, 3};
  EXPECT_EQ(DT::Get_String(list, 0), "");
  EXPECT_EQ(DT::Get_StringUTF8(list, -4), "");
  EXPECT_EQ(DT::getBytesAssciiNumber(list, -1), 0);
  DT::Move_Position(list, -2);
  EXPECT_EQ(list, (ByteList{1, 2, 3}));
  DT::Move_Position(list, 2);
  EXPECT_EQ(list, (ByteList{3}));
  DT::Move_Position(list, 1);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(Log::CapturedTexts().empty());
}

TEST_F(DataTransformTest, DigestsMatchKnownVectors) {
  struct Case {
    std::string text;
    std::string sha1;
    std::string md5;
  };
  // The letter case is part of the result: SHA1_Encrypt gives lowercase hex digits and EncryptMD5
  // uppercase ones.
  const std::vector<Case> cases = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983CD24FB0D6963F7D28E17F72"},
      {"小瑪莉撲克", "5a73a75036c89d475a41642db2d720f7137c12cf",
       "DD06A77E54DC7C762581F5AC4746A3EF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DT::SHA1_Encrypt(c.text), c.sha1) << c.text;
    EXPECT_EQ(DT::EncryptMD5(c.text), c.md5) << c.text;
  }
}

// Cipher texts made with openssl enc -des-cbc (PKCS #7 padding).
TEST_F(DataTransformTest, DesMatchesKnownAnswersAndReadsBack) {
  struct Case {
    std::string text, key, iv, hex;
  };
  // Padding is always added, so the empty text still fills one block of 16 hex digits, and a text
  // of exactly 8 bytes takes a second block. Key and vector are 8 bytes each.
  const std::vector<Case> cases = {
      {"", "12345678", "abcdefgh", "5829BC6376610989"},
      {"Hello", "12345678", "abcdefgh", "D306F4472D6DCC26"},
      {"12345678", "12345678", "abcdefgh", "5143502A93BF5793EA213E94B4212294"},
      {"Pocket Arcade 2024", "12345678", "abcdefgh",
       "965921FC3B91643B7169AE9E8359355500FB8100628DD375"},
      {"Hello", "Key_0001", "Vector01", "086BD6EB4A7A9554"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DT::EncryptDES(c.text, c.key, c.iv), c.hex);
    std::string lower = c.hex;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char may hold.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(DT::DecryptDES(c.hex, c.key, c.iv), c.text);
    EXPECT_EQ(DT::DecryptDES(lower, c.key, c.iv), c.text);
    // One digit more makes 17; the 8 whole pairs are decoded and the single digit left over is
    // dropped.
    EXPECT_EQ(DT::DecryptDES(c.hex + "F", c.key, c.iv), c.text);  // odd last digit ignored
  }
  EXPECT_TRUE(Log::CapturedTexts().empty());
}

TEST_F(DataTransformTest, DesRoundTripsAcrossBlockBoundaries) {
  const std::string alphabet = "The quick brown fox\t\n~!";
  // Runs from the empty text up to all 23 characters, and so passes the block boundaries at 8 and
  // 16.
  for (std::size_t n = 0; n <= alphabet.size(); ++n) {
    const std::string text = alphabet.substr(0, n);
    const std::string hex = DT::EncryptDES(text, "k3y-K3Y!", "0I1v2I3v");
    // Two hex digits per byte and 8 bytes per block, with one block more than the text fills: 7
    // characters give 16 digits, 8 give 32 and 23 give 48.
    EXPECT_EQ(hex.size(), 16 * (n / 8 + 1)) << n;
    EXPECT_EQ(DT::DecryptDES(hex, "k3y-K3Y!", "0I1v2I3v"), text) << n;
  }
}

TEST_F(DataTransformTest, DesFailuresGiveTheInputBackUnchanged) {
  struct Case {
    const char* name;
    bool encrypt;
    std::string input, key, iv;
  };
  const std::string weak(8, '\0');
  // Lengths are counted in bytes: the non-ASCII key has 3 + 3 + 1 + 1 = 8, so it is refused for
  // its characters and not its size. Decrypting an empty string fails because even an empty text
  // encrypts to one block. The changed vector spoils the padding because CBC XORs the vector into
  // the first block, so the bit that differs between 'h' and 'i' flips in the last plain byte.
  const std::vector<Case> cases = {
      {"short key", true, "Hello", "1234567", "abcdefgh"},
      {"long key", true, "Hello", "123456789", "abcdefgh"},
      {"short iv", true, "Hello", "12345678", "abcdefg"},
      {"non-ASCII key of 8 bytes", true, "Hello", "密碼12", "abcdefgh"},
      {"weak key", true, "Hello", weak, "abcdefgh"},
      {"non-ASCII text", true, "中文", "12345678", "abcdefgh"},
      {"decrypt short key", false, "D306F4472D6DCC26", "1234567", "abcdefgh"},
      {"bad digit", false, "D306F4472D6DCC2G", "12345678", "abcdefgh"},
      {"blank inside", false, "D306F447 D6DCC26", "12345678", "abcdefgh"},
      {"not whole blocks", false, "D306F447", "12345678", "abcdefgh"},
      {"no blocks", false, "", "12345678", "abcdefgh"},
      // The last vector byte flipped from 'h' to 'i' turns the padding 03 03 03 into 03 03 02.
      {"wrong padding", false, "D306F4472D6DCC26", "12345678", "abcdefgi"},
      {"non-ASCII plain text", false, "CDF3276B3573656C", "12345678", "abcdefgh"},  // "é"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ClearCaptured();
    const std::string out =
        c.encrypt ? DT::EncryptDES(c.input, c.key, c.iv) : DT::DecryptDES(c.input, c.key, c.iv);
    // The result alone does not tell a caller that the call failed; the single error line checked
    // below is the sign of it.
    EXPECT_EQ(out, c.input);
    const auto lines = Log::Captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
  }
}

}  // namespace
}  // namespace pa
