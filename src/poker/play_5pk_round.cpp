// A poker round on the screen: dealing, the turn-down and the draw across the hands in play,
// classification and the paytable, and the count-up of the win into the credits.
#include <array>
#include <string>

#include "platform/audio_source.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "poker/count_up.h"
#include "poker/pk5_data.h"
#include "poker/pk5_flow.h"
#include "poker/pk5_round_rules.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/play_5pk_ui.h"
#include "poker/poker_paths.h"
#include "shell/credits.h"
#include "shell/gs_data.h"
#include "shell/play_statistics.h"
#include "shell/settings_keys.h"

namespace pa {

void Play5PK::SendOneCard(int p1p2, int inx) {
  // Hands lie one after another, five places each: hand 2, place 3 is index 13.
  const int place = p1p2 * 5 + inx;
  // A refused deal is only logged: the place keeps the picture it has and no sound plays.
  if (!DealNextCard(Round, place)) {
    Log::Error("Play5PK: no card to deal from deck position " + std::to_string(Round.Send_inx) +
               " to place " + std::to_string(place));
    return;
  }
  const Card card = Round.PlayerCi[static_cast<std::size_t>(place)];
  if (Image* image = PlayerPa[static_cast<std::size_t>(place)]) image->SetSprite(CardFace(card));
  PlayEffect(OutCard);
}

bool Play5PK::ChangeCard01() { return ChangeCardStep(/*deal=*/false); }

bool Play5PK::ChangeCard02() { return ChangeCardStep(/*deal=*/true); }

// Handles one free place per call, in each hand in play, and returns true when the pass is over.
// With places 0 and 2 held, the calls work on 1, 3 and 4; Change_inx goes 0, 2, 4, 5, and the
// third call returns true. With all five held, FirstFreePlace gives a place above 4, so nothing is
// touched and the first call ends the pass.
bool Play5PK::ChangeCardStep(bool deal) {
  // Every hand in play has the same holds, so each finds the same free place.
  int p = Round.Change_inx;
  for (int h = 0; h < 5; ++h) {
    if (!Round.Card_Sw[static_cast<std::size_t>(h)]) continue;
    p = FirstFreePlace(Round, h, Round.Change_inx);
    if (p > 4) continue;
    if (deal) {
      SendOneCard(h, p);
    } else if (Image* image = PlayerPa[static_cast<std::size_t>(5 * h + p)]) {
      image->SetSprite(CardBack());
    }
  }
  Round.Change_inx = p + 1;
  return p + 1 > 4;
}

// Each hand in play is added to the statistics here, so this may run only once per round.
// ResumeRound shows a judged round from its kept types without calling it.
void Play5PK::Get_WinType() {
  Round.WinType = PK5_Data::UpdateWinTypeCnt(Round.PlayerCi, Round.Card_Sw);
  for (int h = 0; h < 5; ++h) {
    if (Round.Card_Sw[static_cast<std::size_t>(h)]) {
      RecordKind(kPokerStatistics,
                 static_cast<std::size_t>(Round.WinType[static_cast<std::size_t>(h)]));
    }
  }
  for (int h = 0; h < 5; ++h) {
    std::string line = "C";
    line += std::to_string(h);
    line += " WinType:";
    line += std::to_string(Round.WinType[static_cast<std::size_t>(h)]);
    Log::Info(line);
  }
}

void Play5PK::Show_Result() {
  const auto& names = GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
  Round.WinScore += RoundWin(BaseRate, Round.WinType, Round.TotalBet);
  for (std::size_t h = 0; h < Round.WinType.size(); ++h) {
    const int type = Round.WinType[h];
    // Paying types count from 1, so a type equal to the number of rates is still a valid one.
    if (type < 1 || type > static_cast<int>(BaseRate.size())) continue;  // lost, not in play
    const std::int64_t amount = HandPay(BaseRate, type, Round.TotalBet);
    if (Img_WinType[h] != nullptr) Img_WinType[h]->Object().SetActive(true);
    poker_ui::SetText(Txt_WinType[h], std::string(names[static_cast<std::size_t>(type)]) + " +" +
                                          std::to_string(amount));
  }

  if (Round.WinScore <= 0) {
    if (Sound_Audio != nullptr) Sound_Audio->SetClip(Audio_Lose);
    poker_ui::SetText(Txt_WinScore, "");
    // Nothing to take: the take-win button is shown dim until the next draw.
    poker_ui::SetUsable(Btn_SCORE, false);
    ChangePlayFlow(Pk5Flow::kWaitNext);
  } else {
    const std::string win_clip =
        std::string(poker_path::kWinClipStem) + std::to_string(6 + GameRandom().Range(0, 2));
    if (Sound_Audio != nullptr)
      Sound_Audio->SetClip(GetScene().GetResources().clips.Load(win_clip));
    poker_ui::SetText(Txt_WinScore, poker_text::kWin.Get() + std::to_string(Round.WinScore));
    // The win becomes the stake offered to the compare game, and StepCompareOK later reads that
    // game's result from the same field.
    PK5_Data::Get().CompareScore = Round.WinScore;
    ChangePlayFlow(Pk5Flow::kWaitShowWin);
    poker_ui::SetUsable(Btn_Compare, true);
    ShowCoinEffect();
  }
  if (Sound_Audio != nullptr) Sound_Audio->Play();
}

// Moves one chunk of the win into the credits and returns true when none is left. MyCoins and
// NeedAddScore change by the same amount, so leaving during the count-up still pays exactly the
// rest.
bool Play5PK::AddScore() {
  // The two are equal only before the first chunk has moved, so the coin sound starts once per
  // count-up.
  if (Round.NeedAddScore == Round.WinScore && Sound_Audio1 != nullptr) {
    Sound_Audio1->SetClip(AddCoin);
    Sound_Audio1->SetLoop(false);
    Sound_Audio1->Play();
  }
  const std::int64_t moved = CountUpChunk(Round.NeedAddScore);
  Round.NeedAddScore -= moved;
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, moved);
  poker_ui::SetText(Txt_WinScore, poker_text::kWin.Get() + std::to_string(Round.NeedAddScore));
  ReShow_MyCredit();
  if (Round.NeedAddScore > 0) return false;

  DestroyCoinEffect();
  if (Sound_Audio1 != nullptr) Sound_Audio1->Stop();
  poker_ui::SetText(Txt_WinScore, "");
  // NeedAddScore is 0 by now, so the stored balance is MyCoins alone and the win is not added
  // twice.
  StoreCredits();
  return true;
}

void Play5PK::PlayEffect(const AudioClip& clip) {
  if (Sound_Audio == nullptr) return;
  Sound_Audio->SetClip(clip);
  Sound_Audio->Play();
}

void Play5PK::ShowCoinEffect() {
  // A doubled win shows the effect again; without this the pointer to the earlier one would be
  // overwritten and that effect could no longer be removed.
  DestroyCoinEffect();
  FlyCoin = GetScene().Instantiate(poker_path::kCoinFly, &Object());
}

void Play5PK::DestroyCoinEffect() {
  if (FlyCoin != nullptr) GetScene().Destroy(FlyCoin);
  // Cleared so that a further call finds nothing to destroy.
  FlyCoin = nullptr;
}

}  // namespace pa
