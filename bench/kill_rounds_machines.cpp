#include "kill_rounds_machines.h"

#include <utility>

namespace pa::kill_rounds {
namespace {

// Three hands (0, 1 and 3) at 20 a hand, the same bet every round.
constexpr const char* kPokerStakes =
    "press Fun_Btn_BetAdd\npress Fun_Btn_BetAdd\npress Fun_Btn_CardAdd01\n"
    "press Fun_Btn_CardAdd03\n";

// The poker player's moves before and after the win: the first and last cards held.
std::vector<PlayerMove> PokerMoves(PlayerMove on_win) {
  return {
      {{{"flows.Play5PK", "PA_Bet"}}, "press Fun_Btn_DEAL\nframes 1\n", true},
      {{{"flows.Play5PK", "PA_SltHold"}, {"poker.IsCardHold.0", "false"}},
       "press Fun_Btn_Hold01\nframes 1\n"},
      {{{"flows.Play5PK", "PA_SltHold"}, {"poker.IsCardHold.4", "false"}},
       "press Fun_Btn_Hold05\nframes 1\n"},
      {{{"flows.Play5PK", "PA_SltHold"}}, "press Fun_Btn_CHANGE_DEAL\nframes 1\n"},
      on_win,
      {{{"flows.Play5PK", "PA_WaitNext02"}}, "press Fun_Btn_OK\nframes 1\n", true},
  };
}

std::vector<PlayerMove> DoubleUpMoves() {
  std::vector<PlayerMove> moves =
      PokerMoves({{{"flows.Play5PK", "PA_WaitShowWin"}, {"compare", "false"}},
                  "press Fun_Btn_Compare\nframes 1\n"});
  // Big on the first level; a right guess is taken home (T: collected, then closed), a wrong
  // one closes the game.
  moves.push_back({{{"flows.Cs_ComPareUI", "PA_SltCompare"}, {"compare_game.Lv", "1"}},
                   "press BTN_Cmpare05\npress BTN_DoCompare\nframes 1\n"});
  moves.push_back(
      {{{"flows.Cs_ComPareUI", "PA_ShowAdd"}, {"compare_game.Lv", "1"}}, "key t\nframes 1\n"});
  moves.push_back({{{"flows.Cs_ComPareUI", "PA_ShowOver"}}, "press Fun_BTN_Close\nframes 1\n"});
  // A take cut off after the win was collected comes back at the next level's choice: the
  // close it was on its way to.
  moves.push_back({{{"flows.Cs_ComPareUI", "PA_SltCompare"}, {"compare_game.Lv", "2"}},
                   "press Fun_BTN_Close\nframes 1\n"});
  return moves;
}

bool DoubleUpOpen(const nlohmann::json& kept) { return kept.contains("compare"); }

bool NoOnceMoreDue(const nlohmann::json& kept) {
  const nlohmann::json* once_more = kept.contains("round") ? &kept["round"] : nullptr;
  return once_more != nullptr && once_more->value("R_OnceMore", 0) == 0;
}

// The poker table as a row: the plain hands and the double-up differ in the moves only.
MachineRow PokerTableRow(const char* name, std::vector<PlayerMove> moves,
                         bool (*end_fixed)(const nlohmann::json&)) {
  return {name,
          "credits.GsData.MyCoins",
          "Round_5PK",
          "BTN_Play5PK",
          "until flows.Play5PK PA_Bet 3\n",
          kPokerStakes,
          {"flows.Play5PK", "PA_WaitNext02"},
          {"flows.Play5PK", "PA_Bet"},
          std::move(moves),
          end_fixed};
}

}  // namespace

const std::vector<MachineRow>& Machines() {
  static const std::vector<MachineRow> rows = {
      PokerTableRow(
          "poker",
          PokerMoves({{{"flows.Play5PK", "PA_WaitShowWin"}}, "press Fun_Btn_SCORE\nframes 1\n"}),
          nullptr),
      PokerTableRow("double-up", DoubleUpMoves(), DoubleUpOpen),
      // Stakes on apple, bell and the bar; every win taken.
      {"littlemary",
       "credits.MaLiData01.MyCoins",
       "Round_MaLi",
       "BTN_PlayDuVi01",
       "until flows.Cs_PlayMaLi_UI PA_Play 3\n",
       "press MyBTN_Bet_0\npress MyBTN_Bet_0\npress MyBTN_Bet_3\npress MyBTN_Bet_7\n",
       {"flows.Cs_PlayMaLi_UI", "PA_Play"},
       {"flows.Cs_PlayMaLi_UI", "PA_Play"},
       {
           {{{"flows.Cs_PlayMaLi_UI", "PA_Play"}}, "press MyBTN_Start\nframes 1\n", true},
           {{{"flows.Cs_PlayMaLi_UI", "PA_Compare"}}, "press MyBTN_WinScore\nframes 1\n"},
       },
       NoOnceMoreDue},
  };
  return rows;
}

}  // namespace pa::kill_rounds
