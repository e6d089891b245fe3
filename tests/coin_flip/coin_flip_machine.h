#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "shell/leaving_settlement.h"
#include "shell/machine_descriptor.h"
#include "shell/side_content.h"

namespace pa {

class Label;

namespace coin_flip {

// A third machine that only the tests register: a guess of heads or tails stakes 10 of the
// shared balance and pays 20 when right. It shows what a machine needs to bring to the
// lobby, the statistics page, the keys, the state dump and the soak.
const MachineDescriptor& Machine();

// The game's machines with this one after them.
Machines WithCoinFlip();

class CoinFlip final : public Component, public SettlesOnLeaving, public OffersSideContent {
 public:
  static constexpr std::string_view kTemplatePath = "Tests/CoinFlip";
  static constexpr std::int32_t kStake = 10;
  static constexpr std::int32_t kPay = 20;

  std::string_view TypeName() const override { return "CoinFlip"; }
  void OnCreated() override { ShowBalance(); }
  // Leaves on the frame after BTN_CoinLeave, as the other machines' flows do.
  void OnFrame() override;

  void BTN_Heads() { Flip(0); }
  void BTN_Tails() { Flip(1); }
  void BTN_CoinSound();
  void BTN_CoinLeave();

  void SettleShownWin() override;
  void StoreSettledBalance() override;
  SideContent BesideGame() const override;

  // Filled by the template.
  Label* Txt_CoinCredit = nullptr;
  Label* Txt_CoinResult = nullptr;

  // Flips since the screen opened (its flow in the dump), and the side last shown.
  std::int32_t Flips = 0;
  std::int32_t LastSide = -1;

 private:
  void Flip(int guess);
  void ShowBalance();

  bool leaving_ = false;
};

}  // namespace coin_flip
}  // namespace pa
