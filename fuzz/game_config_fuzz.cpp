// The configuration file: any text. Parsing never throws; every field ends up either read
// from the file or at its built-in default, and a file that is exactly the defaults'
// form reads without a problem.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/game_config.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const pa::ConfigLoad load = pa::ParseGameConfig(text, "fuzz.json");
  const pa::GameConfig defaults = pa::DefaultGameConfig();
  pa::fuzz::Require(load.problems.empty() || !load.problems.front().empty(),
                    "a problem without a message");
  // Ids and links are never read as empty strings.
  for (const std::string* id :
       {&load.config.secondary.game_id_android, &load.config.primary.app_id_ios,
        &load.config.primary.request_keyword, &load.config.links.privacy_policy}) {
    pa::fuzz::Require(!id->empty(), "an empty id or link was accepted");
  }
  if (load.problems.size() > 0 && text.find('{') == std::string_view::npos) {
    pa::fuzz::Require(load.config == defaults, "a file without an object changed the config");
  }
  return 0;
}
