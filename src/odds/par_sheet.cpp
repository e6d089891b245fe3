/*
 * Builds the par sheet: it solves and simulates draw poker and Little Mary, then lays the figures
 * out as headings, notes, tables and charts in one report document. Write first gathers the poker
 * and Little Mary results and returns early on a Little Mary error, before the document is
 * touched. After that the section methods run in the order the reader sees them, each appending to
 * the same document. Labels pass through one language lookup, and the settings come partly from
 * the request and partly from the active odds.
 */
#include "odds/par_sheet.h"

#include <string>

#include "little_mary/ma_li_texts.h"
#include "odds/compare_odds.h"
#include "odds/draw_poker_exact.h"
#include "odds/little_mary_gamble.h"
#include "odds/little_mary_rounds.h"
#include "odds/par_sheet_holds.h"
#include "odds/par_sheet_texts.h"
#include "odds/poker_simulation.h"
#include "poker/pk5_data.h"
#include "shell/odds_config.h"

namespace pa::odds {
namespace {

namespace t = sheet_text;

// Holds references to the request and the document, so both must outlive the writer; MakeParSheet
// uses it as a temporary within a single statement.
class SheetWriter {
 public:
  SheetWriter(const ParSheetRequest& request, ReportDocument& doc)
      : request_(request), doc_(doc), lang_(request.language) {}

  std::optional<std::string> Write();

 private:
  const char* T(const BilingualText& text) const { return t::In(text, lang_); }
  // Takes a fraction, not a percentage: a share of 0.0125 with 2 decimals is passed on as 1.25 and
  // gets its sign here.
  std::string Percent(double share, int decimals = 4) const {
    return Fixed(100 * share, decimals) + "%";
  }
  std::string HandName(int type) const;
  std::string SymbolName(std::size_t symbol) const {
    // Symbols count from 1 and the name table from 0. Symbol 0 would wrap the unsigned index, so
    // callers with a zero-based index add 1 first.
    return t::In(mali_text::kSymbolNames[symbol - 1], lang_);
  }
  // A kind of lamp by its symbols: "big Apple", "small BAR", "big Orange..Bell".
  std::string Lamp(const BilingualText& size, std::size_t first, std::size_t last = 0) const {
    std::string name = T(size) + SymbolName(first);
    // The default last of 0 is never above first, so one symbol gives a single name, while 2 and 4
    // give the second and fourth names joined by the range word.
    if (last > first) name += T(t::kSymbolRange) + SymbolName(last);
    return name;
  }
  std::string OrdinaryLampText(OrdinaryLamp lamp) const;
  // "title (a, b, c)" in the sheet's language.
  std::string Titled(const BilingualText& title, std::initializer_list<std::string> parts) const {
    std::string text = std::string(T(title)) + T(t::kListOpen);
    for (const std::string& part : parts) {
      // Compares addresses, not text, so a later part that happens to equal the first one still
      // gets its separator.
      if (&part != parts.begin()) text += T(t::kListComma);
      text += part;
    }
    return text + T(t::kListClose);
  }
  // "Apple 1, Orange 0, ...": each symbol with its stake.
  std::string StakesText(const LittleMaryStakes& stakes) const {
    std::string text;
    for (std::size_t s = 0; s < stakes.size(); ++s) {
      if (s > 0) text += T(t::kListComma);
      text += SymbolName(s + 1) + " " + std::to_string(stakes[s]);
    }
    return text;
  }
  // " (seed S, N workers)" after a simulated figure.
  std::string SeedAndWorkers(std::uint64_t seed, int workers) const {
    return std::string(T(t::kSeedOpen)) + std::to_string(seed) + T(t::kWorkersMid) +
           std::to_string(workers) + T(t::kWorkersClose);
  }
  // For plain number lists: a bare comma without a space in either language, unlike the translated
  // separator used between worded items. The values may be of whatever type std::to_string takes.
  std::string List(const auto& values) const {
    std::string text;
    for (const auto& v : values) {
      if (!text.empty()) text += ',';
      text += std::to_string(v);
    }
    return text;
  }
  void Configuration();
  void Summary(const DrawPokerExact& poker, const PokerSimulation& steered,
               const LittleMaryReturn& little_mary);
  void PokerExact(const DrawPokerExact& poker);
  void PokerSimulated(const std::vector<PokerSimulation>& runs, const PokerSimulation& plain,
                      const DrawPokerExact& poker);
  void LittleMary(const LittleMaryChain& chain, const LittleMaryReturn& r,
                  const LittleMaryRounds& played);
  void Gamble(const LittleMaryGamble& gamble);
  void Compare();

  const ParSheetRequest& request_;
  ReportDocument& doc_;
  int lang_;
};

std::string SheetWriter::HandName(int type) const {
  return HandTypeName(request_.poker, type, lang_);
}

std::string SheetWriter::OrdinaryLampText(OrdinaryLamp lamp) const {
  switch (lamp) {
    case OrdinaryLamp::kBig7:
      return Lamp(t::kBigLamp, 7);
    case OrdinaryLamp::kBig6:
      return Lamp(t::kBigLamp, 6);
    case OrdinaryLamp::kBig5:
      return Lamp(t::kBigLamp, 5);
    case OrdinaryLamp::kBig1To4:
      return Lamp(t::kBigLamp, 1, 4);
    case OrdinaryLamp::kAnyLamp:
      return T(t::kAnyLamp);
    case OrdinaryLamp::kSmall:
      return T(t::kAnySmallLamp);
  }
  // Reached only by a lamp that no case above names; the sheet then shows a question mark instead
  // of failing.
  return "?";
}

// The paytable, stakes, seed, round counts and workers come from the request, while the steering,
// Little Mary and double-up settings are read from the odds active at the time of writing. The
// sheet describes its own figures only if those odds stay unchanged during the whole of Write.
void SheetWriter::Configuration() {
  doc_.Heading(T(t::kConfiguration));
  const auto range = [](const OddsRange& r) {
    return std::to_string(r.lo) + ".." + std::to_string(r.hi);
  };
  const OddsConfig& odds = ActiveOdds();
  const LittleMaryOdds& lm = odds.little_mary;
  // The kind only picks the name, so it has to agree with the threshold passed beside it: 0 for
  // pair, 1 for straight, 2 for flush. The simulated plant counts run the other way round, with
  // flush first.
  const auto plant = [&](std::size_t kind, const PlantThreshold& p) {
    return std::string(T(t::kPlantNames[kind])) + " " + std::to_string(p.start) + " (" +
           range(p.redraw) + ")";
  };
  const std::string comma = T(t::kListComma);
  std::string segments;
  for (const OrdinarySegment& s : lm.ordinary_lamps) {
    if (!segments.empty()) segments += comma;
    segments += OrdinaryLampText(s.lamp) + " " + std::to_string(s.count);
  }
  std::string send_lights;
  for (const OddsRange& r : lm.send_lights) {
    if (!send_lights.empty()) send_lights += comma;
    send_lights += range(r);
  }
  ReportTable table{{T(t::kSetting), T(t::kValue)}, {}};
  // Where a title lists several lamps, names and values are matched by position alone. Reordering
  // one side, or the entries of the send-light setting, would put values under the wrong lamps
  // without any error.
  table.rows = {
      {T(t::kPaytable), List(request_.poker.rates)},
      {T(t::kLowestPair), HandName(1)},
      {T(t::kSteering), plant(0, odds.poker.pair_plant) + comma +
                            plant(1, odds.poker.straight_plant) + comma +
                            plant(2, odds.poker.flush_plant)},
      {T(t::kStakes), StakesText(request_.stakes)},
      {T(t::kCountdowns), range(lm.big_bar_countdown) + ", " + range(lm.small_bar_countdown) +
                              ", " + range(lm.train_countdown)},
      {T(t::kResultChances), List(lm.result_chances)},
      {T(t::kOrdinaryLamps), segments},
      {Titled(t::kLampPays, {T(t::kAnySmallLamp), Lamp(t::kSmallLamp, 8), Lamp(t::kBigLamp, 1),
                             Lamp(t::kBigLamp, 8)}),
       std::to_string(lm.small_pay) + comma + std::to_string(lm.small_bar_pay) + comma +
           std::to_string(lm.big_1_pay) + comma + std::to_string(lm.big_bar_pay)},
      {Titled(t::kMultipliers, {Lamp(t::kBigLamp, 2, 4), Lamp(t::kBigLamp, 5, 7)}),
       List(lm.big_2_4_pays) + " / " + List(lm.big_5_7_pays)},
      {Titled(t::kSendLights, {Lamp(t::kBigLamp, 8), Lamp(t::kBigLamp, 5), Lamp(t::kBigLamp, 7),
                               Lamp(t::kBigLamp, 6), Lamp(t::kSmallLamp, 8)}),
       send_lights},
      {T(t::kComparePays), List(odds.double_up.pays)},
      {T(t::kCompareBonus), std::to_string(odds.double_up.level_bonus)},
      {T(t::kSeed), std::to_string(request_.seed)},
      {T(t::kRounds),
       std::to_string(request_.poker_rounds) + " / " + std::to_string(request_.little_mary_rounds)},
      {T(t::kWorkers), std::to_string(request_.threads)},
      {T(t::kMadeBy), request_.made_by},
  };
  doc_.Table(std::move(table));
}

void SheetWriter::Summary(const DrawPokerExact& poker, const PokerSimulation& steered,
                          const LittleMaryReturn& little_mary) {
  doc_.Heading(T(t::kSummary));
  const auto interval = [](const Interval& i) {
    return Fixed(i.mean, 6) + " (95%: " + Fixed(i.low, 6) + " .. " + Fixed(i.high, 6) + ")";
  };
  doc_.Table(
      {{T(t::kFigure), T(t::kValue)},
       {{T(t::kPokerExactReturn), poker.ReturnText(10)},
        {T(t::kPokerSteeredReturn) + SeedAndWorkers(steered.request.seed, steered.request.threads),
         interval(steered.return_per_hand)},
        {T(t::kLittleMaryReturn), Fixed(little_mary.return_per_credit, 12)}}});
  // The simulated return is judged by the low end of its interval, not its mean, so chance alone
  // seldom triggers the note: a mean of 1.002 with a low end of 0.998 does not. The two exact
  // returns are compared directly, and a return of exactly 1 does not count as paying more.
  if (poker.Return() > 1 || steered.return_per_hand.low > 1 || little_mary.return_per_credit > 1) {
    doc_.Paragraph(T(t::kPaysMore));
  }
}

void SheetWriter::PokerExact(const DrawPokerExact& poker) {
  doc_.Heading(T(t::kPoker));
  doc_.Paragraph(T(t::kPokerNote));
  doc_.Table({{T(t::kFigure), T(t::kValue)},
              {{T(t::kReturn), poker.ReturnText(10)},
               {T(t::kHitFrequency), Fixed(poker.HitFrequency(), 10)},
               {T(t::kVariance), Fixed(poker.Variance(), 6)},
               {T(t::kDeviation), Fixed(poker.StandardDeviation(), 6)}}});
  ReportTable types{{T(t::kFinalHand), T(t::kPays), T(t::kProbability), T(t::kReturnShare)}, {}};
  ReportChart chart{T(t::kReturnShareChart), {}, "%", 2};
  // Runs from the highest hand type down to 0. The counter must stay signed, or the test against 0
  // would never end the loop.
  for (int type = kHandTypes - 1; type >= 0; --type) {
    types.rows.push_back({HandName(type), std::to_string(PayOf(poker.rule, type)),
                          Fixed(poker.TypeProbability(type), 10),
                          Percent(poker.ReturnShare(type))});
    // Type 0 has a table row but no bar. The share is scaled by 100 here because the chart's unit
    // is a percent sign.
    if (type > 0) chart.bars.emplace_back(HandName(type), 100 * poker.ReturnShare(type));
  }
  doc_.Table(std::move(types));
  doc_.Chart(std::move(chart));
  ReportTable held{{T(t::kCardsHeld), T(t::kDeals)}, {}};
  // The index is itself the number of cards held, so the first row counts the deals where nothing
  // is kept.
  for (std::size_t k = 0; k < poker.deals_by_held.size(); ++k) {
    held.rows.push_back({std::to_string(k), std::to_string(poker.deals_by_held[k])});
  }
  doc_.Table(std::move(held));
}

void SheetWriter::PokerSimulated(const std::vector<PokerSimulation>& runs,
                                 const PokerSimulation& plain, const DrawPokerExact& poker) {
  doc_.Heading(T(t::kPokerSimulated));
  doc_.Paragraph(T(t::kPokerSimulatedNote));
  doc_.Paragraph(T(t::kPokerDependsNote));
  ReportTable table{
      {T(t::kHands), T(t::kRounds), T(t::kSeed), T(t::kWorkersColumn), T(t::kReturn), T(t::kLow95),
       T(t::kHigh95), T(t::kFlushPlant), T(t::kStraightPlant), T(t::kPairPlant)},
      {}};
  ReportChart chart{T(t::kReturnPerHandChart), {}, "", 4};
  const auto row = [&](const PokerSimulation& s, const std::string& hands) {
    // With no rounds played the divisor becomes 1, which keeps the plant rates from dividing by
    // zero.
    const double rounds = static_cast<double>(std::max<std::int64_t>(s.rounds, 1));
    // Cells follow the column headings by position: plant counts 0, 1 and 2 are flush, straight
    // and pair, each shown per round and not per hand.
    table.rows.push_back({hands, std::to_string(s.rounds), std::to_string(s.request.seed),
                          std::to_string(s.request.threads), Fixed(s.return_per_hand.mean, 6),
                          Fixed(s.return_per_hand.low, 6), Fixed(s.return_per_hand.high, 6),
                          Fixed(s.plants[0] / rounds, 5), Fixed(s.plants[1] / rounds, 5),
                          Fixed(s.plants[2] / rounds, 5)});
  };
  for (const PokerSimulation& s : runs) {
    row(s, std::to_string(s.request.hands));
    chart.bars.emplace_back(std::to_string(s.request.hands) + " " + T(t::kHands),
                            s.return_per_hand.mean);
  }
  // The run without steering goes last, marked as plain, and the chart then ends with the exact
  // return, so the steered bars can be compared with both.
  row(plain, std::to_string(plain.request.hands) + " (" + T(t::kPlain) + ")");
  chart.bars.emplace_back(T(t::kPlain), plain.return_per_hand.mean);
  chart.bars.emplace_back(T(t::kExact), poker.Return());
  doc_.Table(std::move(table));
  doc_.Chart(std::move(chart));
}

// Sets the exact figures for the requested stakes beside a simulated run on the same stakes. The
// chain must already be solved without an error, because an evaluation of an unsolved chain ends
// at once with every return at 0.
void SheetWriter::LittleMary(const LittleMaryChain& chain, const LittleMaryReturn& r,
                             const LittleMaryRounds& played) {
  doc_.Heading(T(t::kLittleMary));
  doc_.Paragraph(T(t::kLittleMaryNote));
  doc_.Table({{T(t::kFigure), T(t::kValue)},
              {{T(t::kStakes), StakesText(r.stakes)},
               {T(t::kLittleMaryReturn), Fixed(r.return_per_credit, 12)},
               {T(t::kFreeRuns), Percent(r.free_run_share)}}});
  ReportTable kinds{{T(t::kResult), T(t::kShareOfDraws), T(t::kPartOfReturn)}, {}};
  ReportChart parts{T(t::kPartChart), {}, "", 4};
  for (std::size_t k = 0; k < kResultKinds; ++k) {
    kinds.rows.push_back(
        {T(t::kResultNames[k]), Percent(r.kind_share[k]), Fixed(r.return_by_kind[k], 9)});
    // The bars add up to the return per credit in the table above, since the evaluation forms that
    // total by summing these same parts.
    parts.bars.emplace_back(T(t::kResultNames[k]), r.return_by_kind[k]);
  }
  doc_.Table(std::move(kinds));
  doc_.Chart(std::move(parts));
  ReportTable alone{{T(t::kSymbol), T(t::kReturn)}, {}};
  ReportChart alone_chart{T(t::kSymbolAlone), {}, "", 3};
  for (std::size_t s = 0; s < kSymbols; ++s) {
    LittleMaryStakes stakes{};
    // One credit is enough because wins and stakes grow together, so the return per credit would
    // be the same for 10. Only the half holding this symbol has a stake, so only the once-more
    // lamp that keeps that half can start a free run.
    stakes[s] = 1;
    // Each symbol reuses the law the chain has already settled; only the free runs and the pays
    // are worked out again.
    const double value = chain.Evaluate(stakes).return_per_credit;
    alone.rows.push_back({SymbolName(s + 1), Fixed(value, 9)});
    alone_chart.bars.emplace_back(SymbolName(s + 1), value);
  }
  doc_.Heading(T(t::kSymbolAlone), 3);
  doc_.Table(std::move(alone));
  doc_.Chart(std::move(alone_chart));

  doc_.Heading(T(t::kLittleMarySimulated), 3);
  doc_.Paragraph(T(t::kLittleMaryDependsNote));
  ReportTable sim{
      {T(t::kRounds), T(t::kSeed), T(t::kReturn), T(t::kLow95), T(t::kHigh95), T(t::kFreeRuns)},
      {}};
  // Free runs are divided by all draws, paid and free, to match the exact share shown earlier: 250
  // free runs in 10,000 draws give 2.5 percent. The floor of 1 covers a simulation without draws.
  sim.rows.push_back({std::to_string(played.rounds), std::to_string(played.seed),
                      Fixed(played.return_per_credit.mean, 6),
                      Fixed(played.return_per_credit.low, 6),
                      Fixed(played.return_per_credit.high, 6),
                      Percent(static_cast<double>(played.free_runs) /
                              static_cast<double>(std::max<std::int64_t>(played.draws, 1)))});
  doc_.Table(std::move(sim));
}

void SheetWriter::Gamble(const LittleMaryGamble& gamble) {
  doc_.Heading(T(t::kGamble));
  ReportTable table{{T(t::kLevel), T(t::kRightGuess), T(t::kReturn), T(t::kReached)}, {}};
  for (std::size_t l = 0; l < gamble.levels.size(); ++l) {
    const GambleLevel& g = gamble.levels[l];
    // The row number is the streak level. The chance of reaching it is a product of the earlier
    // win chances, so it shrinks as levels go up and is given 6 decimals where the single guess
    // has 2.
    table.rows.push_back({std::to_string(l), Percent(g.win_chance, 2),
                          Fixed(g.return_per_credit, 4), Percent(g.reach_chance, 6)});
  }
  doc_.Table(std::move(table));
}

void SheetWriter::Compare() {
  doc_.Heading(T(t::kCompare));
  doc_.Paragraph(T(t::kCompareNote));
  ReportTable table{{T(t::kBet), T(t::kPays), T(t::kWinningCards), T(t::kReturn), T(t::kPassAll),
                     T(t::kAllMultiple), T(t::kBonusWorth), T(t::kWorthBelow)},
                    {}};
  ReportChart chart{T(t::kCompareChart), {}, "", 4};
  for (const CompareBet& b : CompareOdds()) {
    // Bet types count from 1 and their names from 0, so a type of 0 would index far outside the
    // names.
    const char* name = T(t::kBetNames[static_cast<std::size_t>(b.c_type - 1)]);
    // The last entry of pass is the chance of getting through all levels, so the list must not be
    // empty.
    table.rows.push_back({name, std::to_string(b.multiplier), std::to_string(b.winning_cards),
                          Fixed(b.return_per_level, 6), Percent(b.pass.back(), 6),
                          Fixed(b.all_levels_multiple, 6), Fixed(b.bonus_value, 2),
                          Fixed(b.break_even_stake, 0)});
    chart.bars.emplace_back(name, b.return_per_level);
  }
  doc_.Table(std::move(table));
  doc_.Chart(std::move(chart));
}

// Everything that can return an error comes before the first change to the document, so a failed
// sheet stays blank instead of half written. New steps that can fail belong above the title.
std::optional<std::string> SheetWriter::Write() {
  const DrawPokerExact poker = SolveDrawPoker(request_.poker, request_.threads);
  // The best holds are worked out once and shared by all six simulations below, the five steered
  // runs and the plain one.
  const HoldTable holds = BestHolds(request_.poker, request_.threads);
  std::vector<PokerSimulation> runs;
  PokerSimulationRequest ask;
  ask.rule = request_.poker;
  ask.rounds = request_.poker_rounds;
  ask.seed = request_.seed;
  ask.threads = request_.threads;
  // The runs differ only in the number of hands; rule, rounds, seed and workers stay the same, so
  // the rows can be compared.
  for (int hands = 1; hands <= 5; ++hands) {
    ask.hands = hands;
    runs.push_back(SimulatePoker(ask, holds));
  }
  // The request still holds 5 hands from the loop's last pass, so the plain run pairs with the
  // last steered run and differs from it only in steering.
  ask.steering = false;
  const PokerSimulation plain = SimulatePoker(ask, holds);

  const LittleMaryDrawOrError draw = ReadLittleMaryDraw();
  if (draw.error) return draw.error;
  const LittleMaryGamble gamble = ReadLittleMaryGamble();
  if (gamble.error) return gamble.error;
  // Built without a solving mode, the chain settles its law inside the constructor, so its error
  // can be checked straight away and Evaluate can follow.
  const LittleMaryChain chain(draw.draw);
  if (chain.Error()) return chain.Error();
  const LittleMaryReturn little_mary = chain.Evaluate(request_.stakes);
  const LittleMaryRounds played =
      PlayLittleMaryRounds(request_.stakes, request_.little_mary_rounds, request_.seed);

  doc_.title = T(t::kTitle);
  // Language 0 is tagged as traditional Chinese and every other value as English.
  doc_.language = lang_ == 0 ? "zh-Hant" : "en";
  Configuration();
  // The front run is the steered one with a single hand, the first pass of the loop above.
  Summary(poker, runs.front(), little_mary);
  PokerExact(poker);
  WriteHoldValues(HoldAdvisor(request_.poker, request_.threads), lang_, doc_);
  PokerSimulated(runs, plain, poker);
  LittleMary(chain, little_mary, played);
  Gamble(gamble);
  Compare();
  return std::nullopt;
}

}  // namespace

ParSheet MakeParSheet(const ParSheetRequest& request) {
  ParSheet sheet;
  // The writer fills the sheet's document through a reference while Write runs, and the returned
  // value becomes the error. Callers should check the error first, as the document is left empty
  // when it is set.
  sheet.error = SheetWriter(request, sheet.document).Write();
  return sheet;
}

}  // namespace pa::odds
