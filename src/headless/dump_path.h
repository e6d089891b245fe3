#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace pa {

// The value at a dotted path of the dump ("credits.GsData.MyCoins", "labels.Txt_Bet[3]",
// "sounds.0" for an array entry); null when there is none.
const nlohmann::ordered_json* LookUpDumpPath(const nlohmann::ordered_json& dump,
                                             std::string_view path);

// A value as scripts compare it: strings as they are, anything else as compact JSON.
std::string DumpText(const nlohmann::ordered_json& value);

// One line of JSON; text that is not valid UTF-8 is printed with replacement characters.
std::string DumpLine(const nlohmann::ordered_json& value);

}  // namespace pa
