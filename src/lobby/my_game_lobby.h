#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lobby/links_config.h"
#include "platform/component.h"
#include "shell/delay_timer.h"
#include "shell/machine_descriptor.h"

namespace pa {

class Cs_MsgTip;
class GameObject;
class Label;

// The hub screen: the balance, the run's machines, 300 free credits per watched rewarded
// video (from whichever network is ready, alternating when both are), three outside links
// and quit. Every return from a machine creates a fresh lobby; opening a machine destroys it.
class MyGameLobby final : public Component {
 public:
  static constexpr std::string_view kTemplatePath = kLobbyScreenPath;
  static constexpr int kScreenWidth = 480;
  static constexpr int kScreenHeight = 854;

  std::string_view TypeName() const override { return "MyGameLobby"; }

  void OnCreated() override;
  void OnFrame() override;

  // Pays a free-credit reward that has arrived while one was asked for.
  void Check_AdsCoins();

  void BTN_AdsCoins();
  void BTN_Policy();
  void BTN_MoreGame();
  void BTN_Down_Qv();
  void BTN_QUITGAME();
  // Opens the statistics page in place of the lobby.
  void BTN_Stats();
  // A machine's button (BTN_PlayDuVi01, BTN_Play5PK, ...): opens its screen in place of the
  // lobby.
  void OpenMachine(const MachineDescriptor& machine);

  // Filled by the screen template.
  Label* Txt_MyCoin = nullptr;
  GameObject* MsgTip = nullptr;
  Cs_MsgTip* Cs_Tip = nullptr;
  Label* Txt_AdOpenFlow = nullptr;
  Label* Txt_Notice = nullptr;  // a short notice, e.g. that a link is being opened
  LinksConfig Links = DefaultLinksConfig();

  // Which network serves the next free-credit video when both are ready: 0 the secondary.
  std::int32_t Ads_Showmode = 0;

 private:
  void Pay();
  void ShowBalance();
  void ShowMessage(const std::string& text);
  // Opens an outside link, saying so for a few seconds.
  void OpenLink(const std::string& url);
  void ShowNotice(const std::string& text);

  DelayTimer notice_since_;
};

}  // namespace pa
