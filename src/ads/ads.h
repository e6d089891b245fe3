#pragma once

#include <string_view>

#include "ads/ad_config.h"
#include "ads/mailbox_word.h"
#include "platform/component.h"
#include "platform/record_fields.h"

namespace pa {

class SecondaryAdNetwork;
class VideoADS_401;

// Lives on a start-up object for the whole game. When first enabled it adds the secondary
// advert controller to its object and keeps it in MyVideoADS, through which screens reach
// it. Its other shared field marks that a screen asked for a rewarded video to pay a
// reward ("Coins").
class Ads final : public Component {
 public:
  // network outlives the component.
  Ads(SecondaryAdNetwork& network, SecondaryAdConfig config);
  std::string_view TypeName() const override { return "Ads"; }

  void OnFirstEnabled() override;

#define PA_ADS_FIELDS(X)                \
  X(VideoADS_401*, MyVideoADS, nullptr) \
  X(MailboxWord, Ads_mode, "")

  // One set a game, shared by its screens; Shared() is the current game's.
  struct SharedFields {
    PA_ADS_FIELDS(PA_DECLARE_RECORD_FIELD)
  };
  static SharedFields& Shared() { return GameRecords().Get<SharedFields>(); }

 private:
  SecondaryAdNetwork& network_;
  SecondaryAdConfig config_;
};

}  // namespace pa
