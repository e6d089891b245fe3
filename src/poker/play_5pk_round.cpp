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
  const int place = p1p2 * 5 + inx;
  if (Send_inx < 0 || Send_inx >= static_cast<int>(AllPa.size()) || place < 0 || place >= 25) {
    Log::Error("Play5PK: no card to deal from deck position " + std::to_string(Send_inx) +
               " to place " + std::to_string(place));
    return;
  }
  const CARDINFO& card = AllPa[static_cast<std::size_t>(Send_inx)];
  PlayerCi[static_cast<std::size_t>(place)] = card;
  if (Image* image = PlayerPa[static_cast<std::size_t>(place)]) image->SetSprite(CardFace(card));
  ++Send_inx;
  PlayEffect(OutCard);
}

bool Play5PK::ChangeCard01() { return ChangeCardStep(/*deal=*/false); }

bool Play5PK::ChangeCard02() { return ChangeCardStep(/*deal=*/true); }

bool Play5PK::ChangeCardStep(bool deal) {
  // Every hand in play has the same holds, so each finds the same free place.
  int p = Change_inx;
  for (int h = 0; h < 5; ++h) {
    if (!Card_Sw[static_cast<std::size_t>(h)]) continue;
    p = Change_inx;
    while (p <= 4 && IsCardHold[static_cast<std::size_t>(5 * h + p)]) ++p;
    if (p > 4) continue;
    if (deal) {
      SendOneCard(h, p);
    } else if (Image* image = PlayerPa[static_cast<std::size_t>(5 * h + p)]) {
      image->SetSprite(CardBack());
    }
  }
  Change_inx = p + 1;
  return p + 1 > 4;
}

void Play5PK::Get_WinType() {
  WinType = PK5_Data::UpdateWinTypeCnt(PlayerCi, Card_Sw);
  for (int h = 0; h < 5; ++h) {
    if (Card_Sw[static_cast<std::size_t>(h)]) {
      RecordKind(kPokerStatistics, static_cast<std::size_t>(WinType[static_cast<std::size_t>(h)]));
    }
  }
  for (int h = 0; h < 5; ++h) {
    std::string line = "C";
    line += std::to_string(h);
    line += " WinType:";
    line += std::to_string(WinType[static_cast<std::size_t>(h)]);
    Log::Info(line);
  }
}

void Play5PK::Show_Result() {
  const auto& names = GsData::Get().LanguageMode == 0 ? PK5_Data::WinType_C : PK5_Data::WinType_E;
  WinScore += RoundWin(BaseRate, WinType, TotalBet);
  for (std::size_t h = 0; h < WinType.size(); ++h) {
    const int type = WinType[h];
    if (type < 1 || type > static_cast<int>(BaseRate.size())) continue;  // lost, not in play
    const std::int64_t amount = HandPay(BaseRate, type, TotalBet);
    if (Img_WinType[h] != nullptr) Img_WinType[h]->Object().SetActive(true);
    poker_ui::SetText(Txt_WinType[h], std::string(names[static_cast<std::size_t>(type)]) + " +" +
                                          std::to_string(amount));
  }

  if (WinScore <= 0) {
    if (Sound_Audio != nullptr) Sound_Audio->SetClip(Audio_Lose);
    poker_ui::SetText(Txt_WinScore, "");
    // Nothing to take: the take-win button is shown dim until the next draw.
    poker_ui::SetUsable(Btn_SCORE, false);
    ChangePlayFlow(pk5_flow::kWaitNext);
  } else {
    const std::string win_clip =
        std::string(poker_path::kWinClipStem) + std::to_string(6 + GameRandom().Range(0, 2));
    if (Sound_Audio != nullptr)
      Sound_Audio->SetClip(GetScene().GetResources().clips.Load(win_clip));
    poker_ui::SetText(Txt_WinScore, poker_text::kWin.Get() + std::to_string(WinScore));
    PK5_Data::Get().CompareScore = WinScore;
    ChangePlayFlow(pk5_flow::kWaitShowWin);
    poker_ui::SetUsable(Btn_Compare, true);
    ShowCoinEffect();
  }
  if (Sound_Audio != nullptr) Sound_Audio->Play();
}

bool Play5PK::AddScore() {
  if (NeedAddScore == WinScore && Sound_Audio1 != nullptr) {
    Sound_Audio1->SetClip(AddCoin);
    Sound_Audio1->SetLoop(false);
    Sound_Audio1->Play();
  }
  const std::int64_t moved = CountUpChunk(NeedAddScore);
  NeedAddScore -= moved;
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, moved);
  poker_ui::SetText(Txt_WinScore, poker_text::kWin.Get() + std::to_string(NeedAddScore));
  ReShow_MyCredit();
  if (NeedAddScore > 0) return false;

  DestroyCoinEffect();
  if (Sound_Audio1 != nullptr) Sound_Audio1->Stop();
  poker_ui::SetText(Txt_WinScore, "");
  StoreCredits();
  return true;
}

void Play5PK::StoreCredits() {
  SettingsStore& store = GameStore();
  store.SetInt(keys::kCredit, GsData::Get().MyCoins);
  store.Save();
}

void Play5PK::PlayEffect(const AudioClip& clip) {
  if (Sound_Audio == nullptr) return;
  Sound_Audio->SetClip(clip);
  Sound_Audio->Play();
}

void Play5PK::ShowCoinEffect() {
  DestroyCoinEffect();
  FlyCoin = GetScene().Instantiate(poker_path::kCoinFly, &Object());
}

void Play5PK::DestroyCoinEffect() {
  if (FlyCoin != nullptr) GetScene().Destroy(FlyCoin);
  FlyCoin = nullptr;
}

}  // namespace pa
