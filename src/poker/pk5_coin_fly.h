#pragma once

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/geometry.h"

namespace pa {

class Image;
class Scene;

// The running coins of a poker win: a few coins fly one after the other from the win towards
// the credits, once, when the win is shown (and again when the double-up brings one back);
// none fly when the device asks for less motion.
class PK5_CoinFly final : public Component {
 public:
  static constexpr int kCoins = 6;
  static constexpr float kFlightSeconds = 0.6f;

  std::string_view TypeName() const override { return "PK5_CoinFly"; }
  void OnFirstEnabled() override;
  void OnFrame() override;

  std::array<Image*, kCoins> Coins{};
  Vec2 From;  // relative to the effect's object
  Vec2 To;

 private:
  float elapsed_ = 0;
  bool calm_ = false;
};

// The template "5PK/Prefabs/PK5_CoinFly", laid out for the poker screen's design space.
GameObject* BuildPK5CoinFly(Scene& scene);

}  // namespace pa
