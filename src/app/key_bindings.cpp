#include "app/key_bindings.h"

#include <algorithm>
#include <array>

namespace pa {
namespace {

struct KeyBinding {
  std::string_view key;
  std::vector<std::string_view> handlers;
};

struct ScreenKeys {
  std::string_view screen;
  std::vector<KeyBinding> bindings;
};

constexpr std::array<std::string_view, 20> kKeyNames = {
    "space", "enter", "escape", "1", "2", "3", "4",  "5",    "6",    "7",
    "8",     "plus",  "minus",  "b", "t", "m", "up", "down", "left", "right"};

// Any screen's message dialog and help panel, while they are open. Space and Enter answer a
// yes/no question with NO: they are also the keys that deal and draw, and a press meant for
// the game must never leave a round or start a video; Yes takes a click or a tap.
const std::vector<KeyBinding>& DialogKeys() {
  static const std::vector<KeyBinding> keys = {
      {"escape", {"MyBTN_NO", "MyBTN_HelpClose"}},
      {"enter", {"MyBTN_OK", "MyBTN_NO"}},
      {"space", {"MyBTN_OK", "MyBTN_NO"}},
      {"left", {"MyBTN_HelpPrev"}},
      {"right", {"MyBTN_HelpNext"}},
  };
  return keys;
}

const std::vector<ScreenKeys>& ScreenTable() {
  static const std::vector<ScreenKeys> table = {
      {"Play5PK",
       {
           {"space", {"Fun_Btn_DEAL", "Fun_Btn_CHANGE_DEAL", "Fun_Btn_OK"}},
           {"enter", {"Fun_Btn_DEAL", "Fun_Btn_CHANGE_DEAL", "Fun_Btn_OK"}},
           {"1", {"Fun_Btn_Hold01"}},
           {"2", {"Fun_Btn_Hold02"}},
           {"3", {"Fun_Btn_Hold03"}},
           {"4", {"Fun_Btn_Hold04"}},
           {"5", {"Fun_Btn_Hold05"}},
           {"plus", {"Fun_Btn_BetAdd"}},
           {"up", {"Fun_Btn_BetAdd"}},
           {"right", {"Fun_Btn_BetAdd"}},
           {"minus", {"Fun_Btn_BetSub"}},
           {"down", {"Fun_Btn_BetSub"}},
           {"left", {"Fun_Btn_BetSub"}},
           // Take: the round's win; in the double-up, leave with the stake (a won level
           // collected first).
           {"t", {"Fun_Btn_SCORE", "BTN_TakeStake", "Fun_BTN_Close"}},
           {"escape", {"Fun_Btn_GameExit"}},
           {"m", {"Fun_Btn_SoundOff"}},
       }},
      {"Cs_PlayMaLi_UI",
       {
           {"space", {"MyBTN_Start"}},
           {"enter", {"MyBTN_Start"}},
           {"1", {"MyBTN_Bet_0"}},
           {"2", {"MyBTN_Bet_1"}},
           {"3", {"MyBTN_Bet_2"}},
           {"4", {"MyBTN_Bet_3"}},
           {"5", {"MyBTN_Bet_4"}},
           {"6", {"MyBTN_Bet_5"}},
           {"7", {"MyBTN_Bet_6"}},
           {"8", {"MyBTN_Bet_7"}},
           {"b", {"MyBTN_BetAll"}},
           {"t", {"MyBTN_WinScore"}},
           {"escape", {"MyBTN_QuitGame"}},
           {"m", {"MyBTN_SetSound"}},
       }},
      {"MyGameLobby",
       {
           {"escape", {"BTN_QUITGAME"}},
       }},
      {"StatisticsPage",
       {
           {"escape", {"BTN_StatsBack"}},
       }},
  };
  return table;
}

void AddHandlers(const std::vector<KeyBinding>& bindings, std::string_view key,
                 std::vector<std::string>& out) {
  for (const KeyBinding& binding : bindings) {
    if (binding.key != key) continue;
    for (std::string_view handler : binding.handlers) out.emplace_back(handler);
  }
}

}  // namespace

bool IsKeyName(std::string_view key) {
  return std::find(kKeyNames.begin(), kKeyNames.end(), key) != kKeyNames.end();
}

std::vector<std::string> HandlersForKey(std::string_view screen, std::string_view key) {
  std::vector<std::string> handlers;
  AddHandlers(DialogKeys(), key, handlers);
  for (const ScreenKeys& entry : ScreenTable()) {
    if (entry.screen == screen) AddHandlers(entry.bindings, key, handlers);
  }
  return handlers;
}

}  // namespace pa
