// A Little Mary round kept for the history page: it reads back as it was written, a stored
// value that is no round of this machine is refused, and its lines read in both languages.
#include "little_mary/ma_li_round_record.h"

#include <gmock/gmock.h>

#include "platform/record_set.h"
#include "shell/gs_data.h"
#include "support/sample_rounds.h"

namespace pa {
namespace {

using RecordJson = nlohmann::json;

// Each valid round goes through ToJson and back and must compare equal. Each refused case starts
// from the same valid document and changes one place in it, so a refusal can only come from that
// place.
TEST(MaLiRoundRecord, ReadsBackAsWrittenAndRefusesWhatNoRoundHolds) {
  for (const MaLiRoundRecord& round : {test::PlainMaLiRound(), test::LongestMaLiRound()}) {
    EXPECT_EQ(MaLiRoundRecordFromJson(ToJson(round)), round);
  }
  // This document must hold every path the faults name. For example, /runs/0/sent/1/pay needs a
  // first run with at least two sent lights, which the plain round has.
  const RecordJson good = ToJson(test::PlainMaLiRound());
  const struct {
    const char* what;
    RecordJson::json_pointer at;
    RecordJson value;
  } kFaults[] = {
      {"seven stakes", RecordJson::json_pointer("/stakes"),
       RecordJson::array({1, 1, 1, 1, 1, 1, 1})},
      {"negative stake", RecordJson::json_pointer("/stakes/2"), -1},
      {"lamp 24", RecordJson::json_pointer("/runs/0/lit/0/lamp"), 24},
      {"no lamp lit", RecordJson::json_pointer("/runs/0/lit"), RecordJson::array()},
      {"six lamps lit", RecordJson::json_pointer("/runs/0/lit"),
       RecordJson(std::vector<RecordJson>(6, good["runs"][0]["lit"][0]))},
      {"no run", RecordJson::json_pointer("/runs"), RecordJson::array()},
      {"pay in words", RecordJson::json_pointer("/runs/0/sent/1/pay"), "none"},
      {"guess 3", RecordJson::json_pointer("/gamble/0/guess"), 3},
      {"number 10", RecordJson::json_pointer("/gamble/0/number"), 10},
      {"gamble no list", RecordJson::json_pointer("/gamble"), RecordJson::object()},
      {"taken missing", RecordJson::json_pointer("/taken"), nullptr},
  };
  for (const auto& fault : kFaults) {
    RecordJson bad = good;
    // Assigning through a JSON pointer replaces the value at that path. In the "taken missing"
    // case nullptr becomes a JSON null, so the key stays in the document with no usable value.
    bad[fault.at] = fault.value;
    EXPECT_EQ(MaLiRoundRecordFromJson(bad), std::nullopt) << fault.what;
  }
}

TEST(MaLiRoundRecord, LinesReadInBothLanguages) {
  const ScopedRecords game;
  MaLiRoundRecord once_more = test::PlainMaLiRound();
  // With no sent lights the first run gives no "Sent" line, so "Lit: Bell 100" is followed
  // directly by the first once-more line.
  once_more.runs[0].sent.clear();
  once_more.runs.push_back({{{6, 0}}, {{2, 0}}});  // a once-more lamp, sending one light
  // Guess 2 reads as SMALL. A shown 8 does not match it, so the line says lost with a win of 0,
  // against BIG with a shown 7 in the plain round.
  once_more.gamble = {{2, 8, false, 0}};
  const struct {
    MaLiRoundRecord round;
    // 1 selects the English lines, 0 the Chinese ones.
    int language;
    std::vector<std::string> lines;
  } kCases[] = {
      {test::PlainMaLiRound(),
       1,
       {"Stakes: Apple 1 · Bell 5", "Lit: Bell 100", "Sent: Apple 2 · Melon 0",
        "Gamble 1: BIG, shown 7, won · win 200"}},
      {test::PlainMaLiRound(),
       0,
       {"押注：蘋果 1 · 鈴鐺 5", "亮燈：鈴鐺 100", "送燈：蘋果 2 · 西瓜 0",
        "比大小 1：大，開 7，猜中 · 贏分 200"}},
      {once_more,
       1,
       {"Stakes: Apple 1 · Bell 5", "Lit: Bell 100", "Once more 1, lit: Once more",
        "Once more 1, sent: Apple 0", "Gamble 1: SMALL, shown 8, lost · win 0"}},
      {once_more,
       0,
       {"押注：蘋果 1 · 鈴鐺 5", "亮燈：鈴鐺 100", "再來一次 1，亮燈：再來一次",
        "再來一次 1，送燈：蘋果 0", "比大小 1：小，開 8，猜錯 · 贏分 0"}},
      // Lines too long for the page go on indented.
      {test::LongestMaLiRound(),
       1,
       {"Stakes: Apple 99 · Orange 99 · Mango 99", "    Bell 99 · Melon 99 · Star 99 · 77 99",
        "    BAR 99"}},
  };
  for (const auto& c : kCases) {
    GsData::Get().LanguageMode = c.language;
    const std::vector<std::string> lines = MaLiRoundLines(c.round);
    // Only the leading lines are compared, so a case may list fewer than the round gives. This
    // check must stop the test first, because the range below would otherwise run past the end of
    // a shorter result.
    ASSERT_GE(lines.size(), c.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.lines.size()), c.lines);
  }
}

}  // namespace
}  // namespace pa
