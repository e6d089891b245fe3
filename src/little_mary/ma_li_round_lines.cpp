// The history page's lines of a Little Mary round.
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_round_record.h"
#include "little_mary/ma_li_texts.h"
#include "shell/history_lines.h"

namespace pa {
namespace {

// Each label exists in both languages and is joined in front of its list of items; a % in one
// marks where the number of a once-more run goes.
constexpr BilingualText kStakes{"押注：", "Stakes: "};
constexpr BilingualText kNoStakes{"無", "none"};
constexpr BilingualText kLit{"亮燈：", "Lit: "};
constexpr BilingualText kSent{"送燈：", "Sent: "};
constexpr BilingualText kOnceMoreLit{"再來一次 %，亮燈：", "Once more %, lit: "};
constexpr BilingualText kOnceMoreSent{"再來一次 %，送燈：", "Once more %, sent: "};
constexpr BilingualText kOnceMore{"再來一次", "Once more"};
constexpr BilingualText kGamble{"比大小 ", "Gamble "};
constexpr BilingualText kShown{"開", "shown"};
constexpr BilingualText kWon{"猜中", "won"};
constexpr BilingualText kLost{"猜錯", "lost"};
constexpr BilingualText kWinAfter{"贏分", "win"};

// The lamp's symbol with what it paid; a once-more lamp pays nothing and says so.
std::string LampText(const MaLiLampPay& lamp) {
  const std::int32_t type = MaLiData01::F_Type_A[static_cast<std::size_t>(lamp.lamp)];
  // This return must come before the lookup below: kSymbolNames has eight entries, so only types 1
  // to 8 can index it. Type 3 reads entry 2, Mango.
  if (type > 8) return kOnceMore.Get();
  return mali_text::kSymbolNames[static_cast<std::size_t>(type - 1)].Get() + " " +
         std::to_string(lamp.pay);
}

std::vector<std::string> LampItems(const std::vector<MaLiLampPay>& lamps) {
  std::vector<std::string> items;
  for (const MaLiLampPay& lamp : lamps) items.push_back(LampText(lamp));
  return items;
}

std::vector<std::string> StakeItems(const MaLiRoundRecord& round) {
  std::vector<std::string> items;
  for (std::size_t s = 0; s < round.stakes.size(); ++s) {
    // Symbols without a stake are left out, so a stake of 10 in slot 4 alone gives the single item
    // "Melon 10".
    if (round.stakes[s] == 0) continue;
    items.push_back(mali_text::kSymbolNames[s].Get() + " " + std::to_string(round.stakes[s]));
  }
  // A record with no stake at all still gets an item, so the label does not stand there with
  // nothing behind it.
  if (items.empty()) items.push_back(kNoStakes.Get());
  return items;
}

// "Gamble 1: BIG, shown 7, won · win 200", the win on a line of its own when it is long.
std::vector<std::string> StepLines(std::size_t index, const MaLiGambleStep& step) {
  const std::string comma = kLineComma.Get();
  // The guess with its outcome is one item and the win another, so a line can break between them
  // but not inside the outcome. Steps are stored from index 0 and shown from 1.
  return PackedLines(
      kGamble.Get() + std::to_string(index + 1) + kLineColon.Get(),
      {(step.guess == 1 ? mali_text::kBig : mali_text::kSmall).Get() + comma + kShown.Get() + " " +
           std::to_string(step.number) + comma + (step.won ? kWon : kLost).Get(),
       kWinAfter.Get() + " " + std::to_string(step.win_after)});
}

}  // namespace

std::vector<std::string> MaLiRoundLines(const MaLiRoundRecord& round) {
  std::vector<std::string> lines = PackedLines(kStakes.Get(), StakeItems(round));
  for (std::size_t r = 0; r < round.runs.size(); ++r) {
    // The first run, then the once-more runs by number.
    const std::string lit = r == 0 ? kLit.Get() : Filled(kOnceMoreLit, r);
    // Run 0 is the one the stakes paid for and has no number; run 1 is the first once-more and
    // shows as 1.
    const std::string sent = r == 0 ? kSent.Get() : Filled(kOnceMoreSent, r);
    AppendLines(lines, PackedLines(lit, LampItems(round.runs[r].lit)));
    // A run without send lights is normal and gets no line for them, whereas its lit lamps are
    // listed in every case.
    if (!round.runs[r].sent.empty()) {
      AppendLines(lines, PackedLines(sent, LampItems(round.runs[r].sent)));
    }
  }
  // Guesses belong to the round and not to a run, so they follow after the last run.
  for (std::size_t g = 0; g < round.gamble.size(); ++g) {
    AppendLines(lines, StepLines(g, round.gamble[g]));
  }
  return lines;
}

}  // namespace pa
