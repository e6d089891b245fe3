/*
 * Builds the readiness object from the primary controller and the app-open manager, with the keys
 * in insertion order: three controller formats, then app-open.
 */
#include "ads/primary_ad_dump.h"

#include "ads/ad_net_controller.h"
#include "ads/app_open_ad_manager.h"

namespace pa {

nlohmann::ordered_json DumpPrimaryReadiness(Scene& /*scene*/) {
  const AdNetController* controller = AdNetController::Shared().instance;
  // The JSON library turns nullptr into a JSON null, not an empty object.
  if (controller == nullptr) return nullptr;
  nlohmann::ordered_json ready;
  for (PrimaryAdFormat format : {PrimaryAdFormat::Interstitial, PrimaryAdFormat::Rewarded,
                                 PrimaryAdFormat::RewardedInterstitial}) {
    ready[std::string(FormatName(format))] = controller->HasShowable(format);
  }
  ready[std::string(FormatName(PrimaryAdFormat::AppOpen))] =
      AppOpenAdManager::Instance().IsAdAvailable();
  return ready;
}

}  // namespace pa
