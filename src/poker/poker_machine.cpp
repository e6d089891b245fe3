// The draw poker machine, with its compare game, as the rest of the game sees it.
#include "poker/compare_dump.h"
#include "poker/cs_compare_ui.h"
#include "poker/pk5_data.h"
#include "poker/pk5_help_texts.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/poker_content.h"
#include "poker/poker_dump.h"
#include "poker/poker_paths.h"
#include "poker/poker_round_record.h"
#include "shell/gs_data.h"
#include "shell/machine_descriptor.h"

namespace pa::poker {

// Built on the first call and kept for the rest of the program, so callers may hold the reference.
// What depends on the language is therefore stored as a lambda and worked out when asked, not
// frozen at that first call. Designated initialisers must follow the order in which
// MachineDescriptor declares its members. Buttons, handlers and labels are named by string, so the
// compiler will not notice when one is renamed elsewhere.
const MachineDescriptor& Machine() {
  static const MachineDescriptor machine = {
      .name = "Poker",
      .title = poker_text::kMachineTitle,
      .lobby_button = {.handler = "BTN_Play5PK"},
      // The screen in the language of the texts.
      .screen_path =
          [] {
            // Mode 0 gives the Chinese screen and any other value the English one, so an
            // unexpected mode still yields a path.
            return GsData::Get().LanguageMode == 0 ? poker_path::kScreenTw : poker_path::kScreenEn;
          },
      .controller = "Play5PK",
      .keys =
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
              {"h", {"Fun_Btn_Hint"}},
              {"escape", {"Fun_Btn_GameExit"}},
              {"m", {"Fun_Btn_SoundOff"}},
          },
      .help_keys = pk5_help_text::kKeyLines,
      .statistics = &kPokerStatistics,
      .statistics_prefix = "5PK",
      .kind_names =
          [] {
            // The same test on mode 0 as for the screen path, which keeps the hand names in the
            // language of the screen chosen under that mode.
            const auto& names =
                GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
            // Each call copies the names into a new vector, so a list fetched earlier keeps its
            // old language after a switch.
            return std::vector<std::string>(names.begin(), names.end());
          },
      .history = &kPokerHistory,
      .register_resources = RegisterPokerResources,
      .dump_sections =
          {
              {"compare", DumpCompareOpen},
              {"flows.Cs_ComPareUI", DumpCompareFlow},
              {"compare_game", DumpCompareGame},
              {"flows.Play5PK", DumpPlay5PKFlow},
              {"poker", DumpPoker},
          },
      .balance_label = "Txt_Credit",
      .way_out = "Fun_Btn_GameExit",
  };
  return machine;
}

}  // namespace pa::poker
