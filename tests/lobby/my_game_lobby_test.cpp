#include "lobby/my_game_lobby.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_net_info.h"
#include "ads/ads.h"
#include "app/built_in_machines.h"
#include "lobby/lobby_screens_fixture.h"
#include "lobby/my_game_lobby_template.h"
#include "lobby/shell_texts.h"
#include "platform/label.h"
#include "platform/record_set.h"
#include "poker/poker_paths.h"
#include "shell/cs_msg_tip.h"
#include "shell/diagnostics_switch.h"
#include "shell/machine_shelf.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

class Lobby : public LobbyScreens {
 protected:
  using LobbyScreens::LobbyScreens;

  // Runs no frame. The tests that use Press run one first, while those that call a button's method
  // directly need not.
  MyGameLobby* Open() {
    return scene_.Instantiate(MyGameLobby::kTemplatePath)->GetComponent<MyGameLobby>();
  }

  std::string Note(const MyGameLobby& lobby) const { return lobby.Cs_Tip->Tx_Note->Text(); }
  // Asks the hierarchy, so a dialog under an inactive parent counts as hidden.
  bool DialogShown(const MyGameLobby& lobby) const { return lobby.MsgTip->ActiveInHierarchy(); }
};

// Missing (reads 0) or below 100: 1000, stored; 100 or more: kept.
TEST_F(Lobby, ShowsTheStoredBalanceAndReplacesOneBelowAHundred) {
  const std::pair<std::optional<int>, std::int32_t> cases[] = {
      {std::nullopt, 1000}, {50, 1000}, {99, 1000}, {100, 100}, {2345, 2345}};
  for (const auto& [stored, coins] : cases) {
    store_.Clear();
    if (stored) store_.SetInt(keys::kCredit, *stored);
    GsData::Get().MyCoins = 7;  // the lobby reloads, whatever the last screen left here
    MyGameLobby* lobby = Open();
    EXPECT_EQ(GsData::Get().MyCoins, coins);
    EXPECT_EQ(StoredCredit(), coins);
    EXPECT_EQ(lobby->Txt_MyCoin->Text(), std::to_string(coins));
    EXPECT_EQ(lobby->Ads_Showmode, 0);
    scene_.Destroy(scene_.CurrentScreen());
    Frame();
  }
  EXPECT_EQ(app_.Asked().width, 480);
  EXPECT_EQ(app_.Asked().height, 854);
  EXPECT_TRUE(app_.Asked().full_screen);
}

TEST_F(Lobby, TheDiagnosticLineShowsTheAppOpenStepAndTheLastAppState) {
  InitialisePrimary();
  MyGameLobby* lobby = Open();
  Frame();
  EXPECT_EQ(lobby->Txt_AdOpenFlow->Text(), "NowShowStep:0");
  ASSERT_TRUE(networks_.primary.RaiseAppState(AppState::Foreground));  // nothing to show: 99
  Frame();
  EXPECT_EQ(lobby->Txt_AdOpenFlow->Text(), "NowShowStep:99Foreground");
  // A player never sees it: the window draws no label at alpha 0.
  EXPECT_EQ(lobby->Txt_AdOpenFlow->GetColor().a, 0.0f);
}

TEST_F(Lobby, TheDiagnosticLineIsDrawnWhenDiagnosticsAreOnScreen) {
  // In place of the run's own setting (off), as a configuration that turns them on gives.
  scene_.Find(DiagnosticsSwitch::kObjectName)->SetActive(false);
  scene_.CreateObject(std::string(DiagnosticsSwitch::kObjectName))
      ->AddComponent<DiagnosticsSwitch>(DiagnosticsConfig{.on_screen = true});
  MyGameLobby* lobby = Open();
  Frame();
  EXPECT_EQ(lobby->Txt_AdOpenFlow->Text(), "NowShowStep:0");
  EXPECT_EQ(lobby->Txt_AdOpenFlow->GetColor().a, 1.0f);
}

// Both networks ready at every press: secondary, primary, secondary.
TEST_F(Lobby, BothNetworksReadyAlternateFromTheSecondary) {
  LoadSecondary(/*interstitial=*/true, /*rewarded=*/true);
  MyGameLobby* lobby = Open();
  Frame();
  const char* expected[] = {"secondary", "primary", "secondary"};
  for (const char* network : expected) {
    VideoAdsInfo::Get().Ads_Flow = "";
    AdNetInfo::Get().IsVideoLoaded = "Yes";
    ASSERT_TRUE(Press("BTN_AdsCoins"));
    const bool secondary = VideoAdsInfo::Get().Ads_Flow == "ShowRewardAds";
    const bool primary = AdNetInfo::Get().IsVideoLoaded == "Show";
    EXPECT_EQ(secondary ? "secondary" : primary ? "primary" : "none", std::string(network));
    EXPECT_EQ(lobby->Ads_Showmode, secondary ? 1 : 0);
    EXPECT_TRUE(Ads::Shared().Ads_mode == "Coins");
  }
  EXPECT_FALSE(DialogShown(*lobby));
}

// One network ready: it serves every press, and the toggle stays where it was.
TEST_F(Lobby, OneNetworkReadyServesEveryPressAndLeavesTheToggle) {
  MyGameLobby* lobby = Open();
  lobby->Ads_Showmode = 1;
  for (int press = 0; press < 2; ++press) {
    AdNetInfo::Get().IsVideoLoaded = "Yes";
    lobby->BTN_AdsCoins();
    EXPECT_EQ(AdNetInfo::Get().IsVideoLoaded.Get(), "Show");
    EXPECT_EQ(lobby->Ads_Showmode, 1);
  }
  scene_.Destroy(scene_.CurrentScreen());
  LoadSecondary(/*interstitial=*/true, /*rewarded=*/false);
  lobby = Open();
  for (int press = 0; press < 2; ++press) {
    VideoAdsInfo::Get().Ads_Flow = "";
    lobby->BTN_AdsCoins();
    EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "ShowRewardAds");
    EXPECT_EQ(lobby->Ads_Showmode, 0);
  }
}

// The rewarded unit alone does not open the rewarded gate: its readiness is not the test.
TEST_F(Lobby, WithNoVideoReadyTheNoAdvertMessageShowsAndTheRewardIsStillAskedFor) {
  LoadSecondary(/*interstitial=*/false, /*rewarded=*/true);
  GsData::Get().LanguageMode = 1;
  MyGameLobby* lobby = Open();
  Frame();
  ASSERT_TRUE(Press("BTN_AdsCoins"));
  EXPECT_TRUE(DialogShown(*lobby));
  EXPECT_EQ(Note(*lobby), "Sorry！No Ad Video. \n\nPlease try again later!");
  EXPECT_EQ(lobby->Cs_Tip->Go_Mode, "Nothing");
  EXPECT_FALSE(lobby->Cs_Tip->Btn_GO->ActiveSelf());
  EXPECT_FALSE(lobby->Cs_Tip->Btn_NO->ActiveSelf());
  EXPECT_TRUE(lobby->Cs_Tip->Btn_OK->ActiveSelf());
  EXPECT_TRUE(Ads::Shared().Ads_mode == "Coins");
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "nothing");
  ASSERT_TRUE(Press("MyBTN_OK"));
  EXPECT_FALSE(DialogShown(*lobby));
}

// Each reward word read while a reward is asked for pays 300, stores the balance and says
// so; the primary's word first, one a frame, and the request stays for the next one.
TEST_F(Lobby, EveryRewardWordPaysThreeHundredAndStoresTheBalance) {
  store_.SetInt(keys::kCredit, 1000);
  MyGameLobby* lobby = Open();
  Ads::Shared().Ads_mode = "Coins";
  AdNetInfo::Get().IsVideoShowed = "Show_Ok";
  VideoAdsInfo::Get().Ads_Flow = "ShowAds_OK";
  Frame();
  EXPECT_EQ(GsData::Get().MyCoins, 1300);
  EXPECT_EQ(StoredCredit(), 1300);
  EXPECT_EQ(lobby->Txt_MyCoin->Text(), "1300");
  EXPECT_TRUE(DialogShown(*lobby));
  EXPECT_EQ(Note(*lobby), "+ 300 \n\n$：1300");
  EXPECT_EQ(AdNetInfo::Get().IsVideoShowed.Get(), "");
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "ShowAds_OK");
  Frame();
  EXPECT_EQ(GsData::Get().MyCoins, 1600);
  EXPECT_EQ(StoredCredit(), 1600);
  EXPECT_EQ(Note(*lobby), "+ 300 \n\n$：1600");
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "");
  EXPECT_TRUE(Ads::Shared().Ads_mode == "Coins");
  Frame();
  EXPECT_EQ(GsData::Get().MyCoins, 1600);
}

// A reward word that arrives before anyone asked is left alone, then paid once the button
// asks for a reward.
TEST_F(Lobby, ARewardWordBeforeTheRequestWaitsForIt) {
  MyGameLobby* lobby = Open();
  VideoAdsInfo::Get().Ads_Flow = "ShowAds_OK";
  Frames(3);
  EXPECT_EQ(GsData::Get().MyCoins, 1000);
  EXPECT_EQ(VideoAdsInfo::Get().Ads_Flow.Get(), "ShowAds_OK");
  lobby->BTN_AdsCoins();  // nothing ready: the no-advert message, and the request
  Frame();
  EXPECT_EQ(GsData::Get().MyCoins, 1300);
  EXPECT_EQ(Note(*lobby), "+ 300 \n\n$：1300");
}

TEST_F(Lobby, ARewardOnTheLargestBalanceStaysAtTheLargestBalance) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  store_.SetInt(keys::kCredit, kMax - 100);
  Open();
  Ads::Shared().Ads_mode = "Coins";
  AdNetInfo::Get().IsVideoShowed = "Show_Ok";
  Frame();
  EXPECT_EQ(GsData::Get().MyCoins, kMax);
  EXPECT_EQ(StoredCredit(), kMax);
}

TEST_F(Lobby, TheLinksOpenTheConfiguredAddressesAndQuitQuits) {
  MyGameLobby* lobby = Open();
  Frame();
  EXPECT_EQ(lobby->Txt_Notice->Text(), "");
  ASSERT_TRUE(Press("BTN_Policy"));
  // A short notice says the link is being opened, then goes.
  EXPECT_EQ(lobby->Txt_Notice->Text(), shell_text::kOpeningLink.Get());
  // Just over three seconds, by which time the notice must be gone.
  Seconds(3.1);
  EXPECT_EQ(lobby->Txt_Notice->Text(), "");
  ASSERT_TRUE(Press("BTN_MoreGame"));
  ASSERT_TRUE(Press("BTN_Down_Qv"));
  // The addresses are recorded in the order of the presses: policy, developer page, other game.
  EXPECT_EQ(app_.Asked().opened_urls,
            (std::vector<std::string>{config_.links.privacy_policy, config_.links.developer_page,
                                      config_.links.other_game}));
  // Checked before the quit button is pressed, so that opening links is seen not to end the app.
  EXPECT_FALSE(app_.Asked().quit);
  ASSERT_TRUE(Press("BTN_QUITGAME"));
  EXPECT_TRUE(app_.Asked().quit);
}

TEST_F(Lobby, TheStatisticsPageReplacesTheLobbyAndBackReturnsToIt) {
  Open();
  Frame();
  ASSERT_TRUE(Press("BTN_Stats"));
  // The screens are checked after a frame, which gives the exchange time to finish.
  Frame();
  EXPECT_EQ(scene_.CurrentScreen()->Name(), "Statistics");
  // The lobby must be gone from the scene, so the way back has to build a new one.
  EXPECT_EQ(scene_.Find("MyGameLobby"), nullptr);
  ASSERT_TRUE(Press("BTN_StatsBack"));
  Frame();
  EXPECT_EQ(scene_.CurrentScreen()->Name(), "MyGameLobby");
}

TEST_F(Lobby, LittleMaryReplacesTheLobby) {
  Open();
  Frame();
  // The button for Little Mary is BTN_PlayDuVi01; the screen it opens is named PlayMaLi_UI.
  ASSERT_TRUE(Press("BTN_PlayDuVi01"));
  Frame();
  EXPECT_EQ(scene_.CurrentScreen()->Name(), "PlayMaLi_UI");
  EXPECT_EQ(scene_.Find("MyGameLobby"), nullptr);
}

// A lobby on a bare scene that knows the built-in machines; their screens only where asked.
Scene& BareLobbyScene(Scene& scene) {
  RegisterMessageDialogResources(scene.GetResources());
  RegisterLobbyResources(scene.GetResources());
  scene.CreateObject(std::string(MachineShelf::kObjectName))
      ->AddComponent<MachineShelf>(BuiltInMachines());
  return scene;
}

TEST_F(Lobby, AMachineWhoseScreenIsNotThereLeavesTheLobbyOpen) {
  Scene scene;
  BareLobbyScene(scene).Instantiate(MyGameLobby::kTemplatePath);
  for (const char* play : {"BTN_PlayDuVi01", "BTN_Play5PK"}) {
    GameObject* button = scene.Find(play);
    ASSERT_NE(button, nullptr) << play;
    button->GetComponent<Button>()->Click();
    scene.RunFrame();
    EXPECT_EQ(scene.CurrentScreen()->Name(), "MyGameLobby") << play;
  }
}

// The poker screen's template follows the text language (stand-ins for the two templates
// tell which one was opened).
TEST_F(Lobby, PokerOpensInTheTextLanguage) {
  const std::pair<std::int32_t, std::string_view> cases[] = {{1, poker_path::kScreenEn},
                                                             {0, poker_path::kScreenTw}};
  for (const auto& [language, path] : cases) {
    Scene scene;
    BareLobbyScene(scene);
    for (const std::string_view poker : {poker_path::kScreenEn, poker_path::kScreenTw}) {
      scene.GetResources().templates.AddScreen(
          std::string(poker), [poker](Scene& s) { return s.CreateObject(std::string(poker)); });
    }
    GsData::Get().LanguageMode = language;
    scene.Instantiate(MyGameLobby::kTemplatePath);
    scene.Find("BTN_Play5PK")->GetComponent<Button>()->Click();
    scene.RunFrame();
    EXPECT_EQ(scene.CurrentScreen()->Name(), path);
    EXPECT_EQ(scene.Find("MyGameLobby"), nullptr);
  }
}

TEST_F(Lobby, TheNoAdvertMessageIsInChineseForChineseTexts) {
  GsData::Get().LanguageMode = 0;
  MyGameLobby* lobby = Open();
  lobby->BTN_AdsCoins();
  EXPECT_EQ(Note(*lobby), "目前無廣告!!\n\n並請開啟手機網路！");
  EXPECT_EQ(lobby->Cs_Tip->Tx_OK->Text(), "OK");
}

}  // namespace
}  // namespace pa
