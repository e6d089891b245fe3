// Little Mary as the rest of the game sees it.
#include "little_mary/cs_play_ma_li_ui.h"
#include "little_mary/little_mary_content.h"
#include "little_mary/little_mary_dump.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/ma_li_help_texts.h"
#include "little_mary/ma_li_round_record.h"
#include "little_mary/ma_li_texts.h"
#include "shell/machine_descriptor.h"

namespace pa::little_mary {

// The descriptor is built on the first call and lives until the program ends, so the returned
// reference stays valid. Controller, key handlers, balance label and way out are given as strings,
// so the compiler will not notice when one of them is renamed elsewhere. Digit keys count from 1
// but the bet handlers from 0: key 5 presses MyBTN_Bet_4.
const MachineDescriptor& Machine() {
  static const MachineDescriptor machine = {
      .name = "LittleMary",
      .title = mali_text::kMachineTitle,
      .lobby_button = {.handler = "BTN_PlayDuVi01"},
      .screen_path = [] { return Cs_PlayMaLi_UI::kTemplatePath; },
      .controller = "Cs_PlayMaLi_UI",
      .keys =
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
          },
      .help_keys = mali_help_text::kKeyLines,
      .statistics = &kLittleMaryStatistics,
      .statistics_prefix = "MaLi",
      .kind_names =
          [] {
            // The list is built afresh at each call, so the texts are not fixed when the
            // descriptor is created. Its order is that of kResultKinds, which makes a name's
            // position its kind number.
            std::vector<std::string> names;
            for (const BilingualText& name : mali_text::kResultKinds) names.push_back(name.Get());
            return names;
          },
      .history = &kMaLiHistory,
      .register_resources = RegisterLittleMaryResources,
      .dump_sections =
          {
              {"credits.MaLiData01", DumpMaLiCredits},
              {"flows.Cs_PlayMaLi_UI", DumpLittleMaryFlow},
              {"flows.Cs_MaLiOpen", DumpLightRingFlow},
              {"little_mary", DumpLittleMary},
          },
      .balance_label = "Txt_MyCoins",
      .way_out = "MyBTN_QuitGame",
  };
  return machine;
}

}  // namespace pa::little_mary
