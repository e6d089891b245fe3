/*
 * Reads command words against a table of OddsOption entries, each holding a callback that writes
 * into a variable of the caller. ReadOddsOptions finds the entry, fetches its value if it takes
 * one and stops at the first message a callback returns. An empty optional means success and a
 * string says what was wrong, except in ReadNumberList, where an empty optional is the failure and
 * its callers word the message.
 */
#include "cli/odds_option_reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <utility>

#include "cli/odds_config_option.h"
#include "cli/options.h"
#include "little_mary/ma_li_data01.h"
#include "odds/poker_rule.h"
#include "platform/terminal_text.h"

namespace pa::cli {
namespace {}  // namespace

// The empty value text is what tells ReadOddsOptions not to consume a following word. The flag is
// held by reference and must outlive the option.
OddsOption FlagOption(std::string name, bool& flag) {
  return {std::move(name), "", [&flag](const std::string&) -> std::optional<std::string> {
            flag = true;
            return std::nullopt;
          }};
}

// The name is needed twice, in the entry and inside the callback for its messages, so it is copied
// and not moved.
OddsOption WholeOption(std::string name, std::int64_t lo, std::int64_t hi, std::int64_t& target) {
  return {name, "a whole number", [name, lo, hi, &target](const std::string& v) {
            return ReadWhole(name, v, lo, hi, target);
          }};
}

// Both callbacks keep a reference to rule, so it must stay in place until the options have been
// read.
void AddPokerRuleOptions(odds::PokerRule& rule, std::vector<OddsOption>& options) {
  options.push_back({"--paytable", "nine pays P1,...,P9", [&rule](const std::string& v) {
                       return ReadPayTable("--paytable", v, rule.rates);
                     }});
  options.push_back({"--pair-from", "a rank", [&rule](const std::string& v) {
                       return ReadRank("--pair-from", v, rule.pair_from);
                     }});
}

// Values are applied as they are met: after an error the options before it have already been
// written, and a repeated option overwrites its earlier value.
std::optional<std::string> ReadOddsOptions(const std::vector<std::string>& args,
                                           const std::vector<OddsOption>& options,
                                           const OddsArgument& argument) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Names must match whole words, so "--threads=4" is an unknown option.
    const auto option = std::find_if(options.begin(), options.end(),
                                     [&](const OddsOption& o) { return o.name == word; });
    if (option == options.end()) {
      if (word.compare(0, 2, "--") == 0) return "unknown option " + word;
      if (!argument) return "unexpected argument '" + word + "'";
      if (auto error = argument(word)) return error;
      continue;
    }
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= args.size()) return word + " needs " + option->value;
      // The next word is taken whatever it looks like: "--threads --json" complains that '--json'
      // is not a number.
      value = args[++i];
    }
    if (auto error = option->apply(value)) return error;
  }
  return std::nullopt;
}

// An upper limit equal to the 64-bit maximum counts as no limit, and the message then says "0 or
// more" instead of printing 19 digits.
std::optional<std::string> ReadWhole(const std::string& name, const std::string& text,
                                     std::int64_t lo, std::int64_t hi, std::int64_t& value) {
  if (ParseWholeNumber(text, lo, hi, value)) return std::nullopt;
  const std::string range =
      hi == std::numeric_limits<std::int64_t>::max()
          ? "a whole number of " + std::to_string(lo) + " or more"
          : "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  return name + " needs " + range + ", not '" + text + "'";
}

std::optional<std::vector<std::int64_t>> ReadNumberList(const std::string& text, std::size_t count,
                                                        std::int64_t lo, std::int64_t hi) {
  std::vector<std::int64_t> numbers;
  // Running up to and including text.size() keeps an empty last piece, so "1,2," has three pieces.
  // For "1,2" the starts are 0 and 2; the second search finds no comma, is clamped to 3, and start
  // becomes 4, which ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::int64_t number = 0;
    if (!ParseWholeNumber(text.substr(start, comma - start), lo, hi, number)) return std::nullopt;
    numbers.push_back(number);
    start = comma + 1;
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

std::optional<std::string> ReadPayTable(const std::string& name, const std::string& text,
                                        PayTable& table) {
  // The upper bound keeps each pay within 32 bits. The table is written only after the whole list
  // has passed.
  const auto pays = ReadNumberList(text, table.size(), 0, std::numeric_limits<std::int32_t>::max());
  if (!pays) {
    return name + " needs nine pays of 0 or more separated by commas (pair, two pairs, three, " +
           "straight, flush, full house, four, straight flush, royal flush), not '" + text + "'";
  }
  std::copy(pays->begin(), pays->end(), table.begin());
  return std::nullopt;
}

std::optional<std::string> ReadStakes(const std::string& name, const std::string& text,
                                      std::array<std::int32_t, 8>& stakes) {
  const std::int64_t most = MaLiData01::Get().OneBetMax;  // the most the machine takes on a symbol
  const auto read = ReadNumberList(text, stakes.size(), 0, most);
  // Eight zeros are refused as well, since with no credit staked there is nothing to measure a
  // return against.
  if (!read || std::all_of(read->begin(), read->end(), [](std::int64_t s) { return s == 0; })) {
    return name + " needs eight stakes from 0 to " + std::to_string(most) +
           " separated by commas, at least one of them above 0, not '" + text + "'";
  }
  std::copy(read->begin(), read->end(), stakes.begin());
  return std::nullopt;
}

// Accepts the name or the number of a rank, so "Q" and "12" both set 12. A wrong text leaves rank
// as it was.
std::optional<std::string> ReadRank(const std::string& name, const std::string& text, int& rank) {
  for (int r = 1; r <= 13; ++r) {
    if (text == odds::RankName(r) || text == std::to_string(r)) {
      rank = r;
      return std::nullopt;
    }
  }
  return name + " needs a rank: A, 2..10, J, Q or K, not '" + text + "'";
}

int WrongUsage(std::ostream& err, const std::string& command, const std::string& message,
               const char* usage) {
  // Only the message is escaped, since it may quote what the user typed; command and usage are
  // printed as given.
  err << "pocket-arcade odds " << command << ": " << EscapeForTerminal(message) << "\n"
      << usage << kConfigOptionHelp;
  return 2;
}

}  // namespace pa::cli
