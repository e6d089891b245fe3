/*
 * Turns two fixed sets of example deals into report tables: how the best holds of each typical
 * deal rank, and what each mistaken hold gives up against the best one. Deals are written as card
 * words, parsed into five cards and priced by the advisor; a hold travels as a bit mask whose bit
 * i keeps the deal's card i. Names come from sheet_text by the same index, so each array here must
 * stay in step with its text array.
 */
#include "odds/par_sheet_holds.h"

#include <algorithm>
#include <string>

#include "odds/card_text.h"
#include "odds/par_sheet_texts.h"

namespace pa::odds {
namespace {

namespace t = sheet_text;

// In the order of sheet_text::kTypicalDeals.
constexpr const char* kTypicalDeals[] = {"Jh Jd Qh 7d 7h", "Th Jh Qh Kh Kd", "4c 4d Kh Qs 9c",
                                         "Kd 5s 7d 9c 2d", "9h 2c Js 5d 3c", "5c 6h 7h 8h 9h"};
// kHoldValuesNote says "five best holds" in words, in both languages, so a change here needs a
// change there.
constexpr std::size_t kHoldsShown = 5;

// In the order of sheet_text::kMistakeNames: the deal and the mistaken hold.
struct Mistake {
  const char* deal;
  const char* held;
};
constexpr Mistake kMistakes[] = {
    {"Js Jh Ac 8d 3s", "Js Jh Ac"},    {"5c 6h 7h 8h 9h", "6h 7h 8h 9h"},
    {"Qs Qh 5h 8h 2h", "Qh 5h 8h 2h"}, {"4s 4d 9h Kh 2h", "9h Kh 2h"},
    {"Js Jh 4c 4d 9s", "Js Jh"},       {"Kc 8d 5h 3s 2c", ""},
};

// The words must name at least five cards, since exactly five are copied. Their written order
// fixes which bit of a hold each card gets.
std::array<int, 5> DealOf(const char* words) {
  const std::vector<int> cards = ParseCards(words).value();
  std::array<int, 5> deal{};
  std::copy_n(cards.begin(), deal.size(), deal.begin());
  return deal;
}

// The hold of the deal that keeps exactly the given cards.
int HoldOf(const std::array<int, 5>& deal, const char* held) {
  const std::vector<int> kept = ParseCards(held).value();
  int hold = 0;
  // Bits follow the deal's order, not that of held: Qh 5h 8h 2h out of Qs Qh 5h 8h 2h sets bits 1
  // to 4, giving 30. A card absent from the deal sets no bit.
  for (std::size_t i = 0; i < deal.size(); ++i) {
    if (std::find(kept.begin(), kept.end(), deal[i]) != kept.end()) hold |= 1 << i;
  }
  return hold;
}

class HoldSheet {
 public:
  HoldSheet(const HoldAdvisor& advisor, int language, ReportDocument& doc)
      : advisor_(advisor), lang_(language), doc_(doc) {}

  void Write() {
    doc_.Heading(T(t::kHoldValues));
    doc_.Paragraph(T(t::kHoldValuesNote));
    for (std::size_t d = 0; d < std::size(kTypicalDeals); ++d) TypicalDeal(d);
    Mistakes();
  }

 private:
  const char* T(const BilingualText& text) const { return t::In(text, lang_); }

  std::string CardsText(const std::array<int, 5>& deal, int hold) const {
    std::string text;
    for (std::size_t i = 0; i < deal.size(); ++i) {
      if (!((hold >> i) & 1)) continue;
      if (!text.empty()) text += ' ';
      text += CardSymbolText(deal[i]);
    }
    // Only a hold of 0 leaves the text empty.
    return text.empty() ? T(t::kDrawFive) : text;
  }
  std::string ValuedHold(const std::array<int, 5>& deal, const HoldValue& value) const {
    return CardsText(deal, value.hold) + " (" + value.ValueText(6) + ")";
  }

  void TypicalDeal(std::size_t d) {
    const std::array<int, 5> deal = DealOf(kTypicalDeals[d]);
    doc_.Heading(
        std::string(T(t::kTypicalDeals[d])) + T(t::kNameColon) + CardsText(deal, kHolds - 1), 3);
    const HoldValues values = *advisor_.ValuesOf(deal);
    ReportTable table{{T(t::kRank), T(t::kHold), T(t::kExpectedPay)}, {}};
    // The values are read as ordered best first, so index 0 is rank 1.
    for (std::size_t i = 0; i < kHoldsShown; ++i) {
      table.rows.push_back({std::to_string(i + 1), CardsText(deal, values[i].hold),
                            values[i].ValueText(10) + " (" + values[i].FractionText() + ")"});
    }
    doc_.Table(std::move(table));
  }

  void Mistakes() {
    doc_.Heading(T(t::kMistakes), 3);
    doc_.Paragraph(T(t::kMistakesNote));
    ReportTable table{
        {T(t::kMistake), T(t::kDeal), T(t::kMistakenHold), T(t::kBestHold), T(t::kCost)}, {}};
    for (std::size_t m = 0; m < std::size(kMistakes); ++m) {
      const std::array<int, 5> deal = DealOf(kMistakes[m].deal);
      const HoldValues values = *advisor_.ValuesOf(deal);
      const int held = HoldOf(deal, kMistakes[m].held);
      // A hold's place in the values depends on the paytable, so the mistaken one is looked up by
      // its mask. That mask must be among the values, as the result is dereferenced at once.
      const HoldValue& mistaken = *std::find_if(values.begin(), values.end(),
                                                [&](const HoldValue& v) { return v.hold == held; });
      table.rows.push_back({T(t::kMistakeNames[m]), CardsText(deal, kHolds - 1),
                            ValuedHold(deal, mistaken), ValuedHold(deal, values[0]),
                            CostText(values[0], mistaken, 6)});
    }
    doc_.Table(std::move(table));
  }

  const HoldAdvisor& advisor_;
  int lang_;
  ReportDocument& doc_;
};

}  // namespace

void WriteHoldValues(const HoldAdvisor& advisor, int language, ReportDocument& doc) {
  HoldSheet(advisor, language, doc).Write();
}

}  // namespace pa::odds
