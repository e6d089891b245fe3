/*
 * Runs the lobby screen: it loads the balance when created, then polls the advert mailboxes on
 * each frame and pays credits that have arrived. A press on the free-credit button asks for a
 * video and marks the request in Ads_mode; the reward comes back later as a word from the network,
 * which Check_AdsCoins looks for. The balance itself lives in GsData, and the label and the store
 * are brought up to date from it. Moves to another screen create the new one first and then
 * destroy the lobby's object.
 */
#include "lobby/my_game_lobby.h"

#include <string>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "ads/app_open_ad_manager.h"
#include "ads/mailbox_words.h"
#include "ads/video_ads_401.h"
#include "lobby/shell_texts.h"
#include "lobby/statistics_page.h"
#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "shell/balance_rule.h"
#include "shell/credits.h"
#include "shell/cs_msg_tip.h"
#include "shell/gs_data.h"
#include "shell/settings_keys.h"

namespace pa {
namespace {

constexpr std::string_view kRewardAsked = words::kCoins;
constexpr std::string_view kPrimaryReady = words::kYes;
constexpr std::string_view kPrimaryShow = words::kShow;
constexpr std::string_view kPrimaryRewarded = words::kShowOk;
constexpr std::string_view kSecondaryRewarded = words::kShowAdsOk;
constexpr const char* kMessageOnly = "Nothing";
constexpr const char* kAppOpenLabel = "NowShowStep:";
constexpr float kNoticeSeconds = 3;

}  // namespace

void MyGameLobby::OnCreated() {
  GameApp().SetResolution(kScreenWidth, kScreenHeight, /*full_screen=*/true);
  GsData::Get().MyCoins = GameStore().GetInt(keys::kCredit);  // a missing key reads 0: refilled
  // Runs before ShowBalance, so the label starts with the refilled amount.
  RefillLowBalance();
  ShowBalance();
}

void MyGameLobby::OnFrame() {
  Check_AdsCoins();
  if (Txt_AdOpenFlow != nullptr) {
    // Built as label, number, error text: step 2 with no error reads "NowShowStep:2".
    Txt_AdOpenFlow->SetText(kAppOpenLabel +
                            std::to_string(AppOpenAdManager::Instance().IsShowIngAd()) +
                            AdNetInfo::Get().AdOpen_Err.Get());
  }
  if (Txt_Notice != nullptr && !Txt_Notice->Text().empty() &&
      notice_since_.Passed(kNoticeSeconds)) {
    Txt_Notice->SetText("");
  }
}

void MyGameLobby::Check_AdsCoins() {
  // The request mark is not cleared here, so what prevents a second payment is clearing the reward
  // word below.
  if (!(Ads::Shared().Ads_mode == kRewardAsked)) return;
  // When both networks have reported, the first one is paid in this frame and the other word stays
  // for the next.
  if (AdNetInfo::Get().IsVideoShowed == kPrimaryRewarded) {
    Pay();
    AdNetInfo::Get().IsVideoShowed = "";
  } else if (VideoAdsInfo::Get().Ads_Flow == kSecondaryRewarded) {
    VideoAdsInfo::Get().Ads_Flow = "";
    Pay();
  } else {
    // Ends the frames without a reward here, so the balance is stored only after a payment.
    return;
  }
  StoreBalance();
  ShowBalance();
}

void MyGameLobby::BTN_AdsCoins() {
  // The interstitial unit's readiness gates the rewarded video, as on every screen.
  VideoADS_401* secondary = Ads::Shared().MyVideoADS;
  const bool secondary_ready = secondary != nullptr && secondary->IsReady();
  const bool primary_ready = AdNetInfo::Get().IsVideoLoaded == kPrimaryReady;
  if (secondary_ready && primary_ready) {
    // With both ready the networks take turns: 0 shows the secondary and sets 1, 1 asks the
    // primary and sets 0. When just one is ready the turn stays as it was.
    if (Ads_Showmode == 0) {
      secondary->ShowRewardedAd();
      Ads_Showmode = 1;
    } else {
      // The primary is asked by a word in its mailbox, not by a call. The word also replaces the
      // ready word, so until readiness is posted again a second press does not count this network
      // as ready.
      AdNetInfo::Get().IsVideoLoaded = kPrimaryShow;
      Ads_Showmode = 0;
    }
  } else if (secondary_ready) {
    secondary->ShowRewardedAd();
  } else if (primary_ready) {
    AdNetInfo::Get().IsVideoLoaded = kPrimaryShow;
  } else {
    ShowMessage(shell_text::kNoAdVideo.Get());
  }
  // Set after the show call without losing a reward, because rewards are read in OnFrame and not
  // in this method.
  Ads::Shared().Ads_mode = kRewardAsked;
}

void MyGameLobby::BTN_Policy() { OpenLink(Links.privacy_policy); }
void MyGameLobby::BTN_MoreGame() { OpenLink(Links.developer_page); }
void MyGameLobby::BTN_Down_Qv() { OpenLink(Links.other_game); }
void MyGameLobby::BTN_QUITGAME() { GameApp().Quit(); }

void MyGameLobby::BTN_Stats() {
  GetScene().Instantiate(StatisticsPage::kTemplatePath);
  GetScene().Destroy(&Object());
}

void MyGameLobby::OpenLink(const std::string& url) {
  ShowNotice(shell_text::kOpeningLink.Get());
  GameApp().OpenUrl(url);
}

void MyGameLobby::ShowNotice(const std::string& text) {
  if (Txt_Notice == nullptr) return;
  Txt_Notice->SetText(text);
  // A second press within the three seconds starts the count again, so the newer notice gets its
  // full time.
  notice_since_.Restart();
}

void MyGameLobby::Pay() {
  // The credits are added before the message is made, since the message ends with the new balance.
  GsData::Get().MyCoins = AddCredits(GsData::Get().MyCoins, kFreeCredits);
  ShowMessage(shell_text::kPaidPrefix + std::to_string(GsData::Get().MyCoins));
}

void MyGameLobby::ShowBalance() {
  if (Txt_MyCoin != nullptr) Txt_MyCoin->SetText(std::to_string(GsData::Get().MyCoins));
}

void MyGameLobby::ShowMessage(const std::string& text) {
  // Without the dialog the message is dropped, but the payment or request that led to it still
  // goes on.
  if (MsgTip == nullptr || Cs_Tip == nullptr) return;
  MsgTip->SetActive(true);
  Cs_Tip->SetText(text, "", "", shell_text::kOk, kMessageOnly);
}

void MyGameLobby::OpenMachine(const MachineDescriptor& machine) {
  // Looked up before anything changes, so a failed lookup leaves the lobby as it was.
  const std::string_view path = machine.screen_path();
  if (GetScene().GetResources().templates.Find(path) == nullptr) {
    // A scene without that machine's templates: the lobby stays rather than leave an empty
    // screen.
    Log::Error("lobby: no screen is registered for " + std::string(machine.name));
    return;
  }
  GetScene().Instantiate(path);
  GetScene().Destroy(&Object());
}

}  // namespace pa
