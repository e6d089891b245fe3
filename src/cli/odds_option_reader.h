#pragma once

// Reads the "--name [value]" words of the workbench commands from a table of options, so each
// command lists what it takes in one place and every wrong word gets the same kind of message.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "odds/poker_rule.h"
#include "poker/pay_table.h"

namespace pa::cli {

struct OddsOption {
  std::string name;   // "--threads"
  std::string value;  // what the value is called in messages ("N"); empty for a flag
  // Takes the value (empty for a flag); returns what was wrong with it.
  std::function<std::optional<std::string>(const std::string&)> apply;
};

// A flag that sets flag; a whole number from lo to hi into target.
OddsOption FlagOption(std::string name, bool& flag);
OddsOption WholeOption(std::string name, std::int64_t lo, std::int64_t hi, std::int64_t& target);

// --paytable P1,...,P9 and --pair-from RANK into the rule, appended to options.
void AddPokerRuleOptions(odds::PokerRule& rule, std::vector<OddsOption>& options);

// Takes a word that is not an option; returns what was wrong with it.
using OddsArgument = std::function<std::optional<std::string>(const std::string&)>;

// Returns the first wrong word's message, or nothing. Words that are not options go to
// argument when one is given, else they are wrong.
std::optional<std::string> ReadOddsOptions(const std::vector<std::string>& args,
                                           const std::vector<OddsOption>& options,
                                           const OddsArgument& argument = {});

// Values: each returns the message for a wrong one ("--threads needs ..., not 'x'").
std::optional<std::string> ReadWhole(const std::string& name, const std::string& text,
                                     std::int64_t lo, std::int64_t hi, std::int64_t& value);
// Exactly `count` whole numbers from lo to hi separated by commas; nothing when the text is
// not that.
std::optional<std::vector<std::int64_t>> ReadNumberList(const std::string& text, std::size_t count,
                                                        std::int64_t lo, std::int64_t hi);
std::optional<std::string> ReadStakes(const std::string& name, const std::string& text,
                                      std::array<std::int32_t, 8>& stakes);
std::optional<std::string> ReadPayTable(const std::string& name, const std::string& text,
                                        PayTable& table);
// A rank: A, 2..10, J, Q, K (or 1, 11, 12, 13); 1 is the Ace.
std::optional<std::string> ReadRank(const std::string& name, const std::string& text, int& rank);

// The exit of a wrong command line: the message and the usage on err, status 2.
int WrongUsage(std::ostream& err, const std::string& command, const std::string& message,
               const char* usage);

}  // namespace pa::cli
