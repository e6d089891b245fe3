#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/bilingual_text.h"
#include "shell/help_texts.h"
#include "shell/play_statistics.h"
#include "shell/round_history.h"

namespace pa {

class Scene;
struct Resources;

// The lobby's screen, which every machine goes back to.
inline constexpr std::string_view kLobbyScreenPath = "Prefabs/MyGameLobby";

// The lobby's button pictures; a machine's button shows the machine plate unless it names
// another picture.
inline constexpr const char* kLobbyButtonSheet = "Shell/Sprite/lobby_buttons";
inline constexpr int kMachinePlateSprite = 0;

// The buttons a key stands for on a screen, best first.
struct KeyBinding {
  std::string_view key;
  std::vector<std::string_view> handlers;
};

// One value of the state dump under its dotted key; a discarded value leaves the key out
// (e.g. while the machine's screen is not open).
struct MachineDumpSection {
  std::string_view key;
  nlohmann::ordered_json (*dump)(Scene&);
};

// Everything the rest of the game knows of one machine, given once by the machine's own
// folder: the lobby, the statistics page, the key table, the help test, the state dump and
// the soak read it from the list of the run's machines.
struct MachineDescriptor {
  std::string_view name;  // for the logs
  BilingualText title;    // its lobby button's caption and its statistics header

  struct LobbyButton {
    const char* handler;  // the lobby's handler that opens the machine
    const char* sheet = kLobbyButtonSheet;
    int sprite = kMachinePlateSprite;
  };
  LobbyButton lobby_button;

  // The screen's template path; it may follow the language, so it is asked at each opening.
  std::function<std::string_view()> screen_path;
  // The screen's controller component (its TypeName), which the keys and the soak find.
  std::string_view controller;
  std::vector<KeyBinding> keys;
  // The machine's lines of its keyboard help page (the shared lines follow them).
  std::span<const help_text::KeyLine> help_keys;

  // Where its figures are kept, the prefix of their labels on the statistics page
  // ("MaLi": Txt_MaLiRounds ...) and the names of its result kinds in the player's language.
  const StatisticsKeys* statistics = nullptr;
  std::string_view statistics_prefix;
  std::function<std::vector<std::string>()> kind_names;
  // Where its last rounds are kept and how the history page reads one (under its title).
  const RoundHistory* history = nullptr;

  // Its templates, sprite sheets and clips, its screen's dialog modes; once per scene.
  void (*register_resources)(Resources&) = nullptr;
  std::vector<MachineDumpSection> dump_sections;

  // What the soak needs: the label that shows the balance on its screen, and the button that
  // leaves it (pressed only now and then, so that the soak plays deep into the machine). Its
  // screen settles on leaving (SettlesOnLeaving) and shows what is beside the game through
  // OffersSideContent.
  std::string_view balance_label;
  std::string_view way_out;
};

using Machines = std::vector<const MachineDescriptor*>;

// The names of the machine's result kinds; "#1", "#2", ... where it names none.
std::vector<std::string> KindNames(const MachineDescriptor& machine);

}  // namespace pa
