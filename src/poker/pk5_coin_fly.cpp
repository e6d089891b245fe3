#include "poker/pk5_coin_fly.h"

#include <string>

#include "platform/app_services.h"
#include "platform/clock.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/services.h"
#include "platform/ui_factory.h"
#include "poker/poker_paths.h"

namespace pa {
namespace {

// Where the poker screen shows its win and its credits, from the screen's centre.
constexpr Vec2 kWinLabel{0, -320};
constexpr Vec2 kCreditLabel{220, 375};
constexpr Vec2 kCoinSize{28, 28};

}  // namespace

void PK5_CoinFly::OnFirstEnabled() { calm_ = GameApp().PrefersReducedMotion(); }

void PK5_CoinFly::OnFrame() {
  elapsed_ += GameClock().DeltaTime();
  for (int i = 0; i < kCoins; ++i) {
    Image* coin = Coins[static_cast<std::size_t>(i)];
    if (coin == nullptr) continue;
    // Each coin leaves a sixth of a flight after the one before, flies once and is gone, so
    // the coins cover the win they leave from for less than one flight.
    const float t = elapsed_ / kFlightSeconds - static_cast<float>(i) / kCoins;
    const bool flying = !calm_ && t >= 0 && t < 1;
    coin->Object().SetActive(flying);
    if (flying) {
      coin->Object().SetLocalPosition({From.x + (To.x - From.x) * t, From.y + (To.y - From.y) * t});
    }
  }
}

GameObject* BuildPK5CoinFly(Scene& scene) {
  GameObject* root = MakeObject(scene, nullptr, "PK5_CoinFly", {{0, 0}, {0, 0}});
  auto* fly = root->AddComponent<PK5_CoinFly>();
  fly->From = kWinLabel;
  fly->To = kCreditLabel;
  for (int i = 0; i < PK5_CoinFly::kCoins; ++i) {
    Image* coin =
        MakeImage(scene, root, "Coin", {kWinLabel, kCoinSize}, {std::string(poker_path::kCoin), 0});
    coin->Object().SetActive(i == 0);  // the first leaves at once, the others wait their turn
    fly->Coins[static_cast<std::size_t>(i)] = coin;
  }
  return root;
}

}  // namespace pa
