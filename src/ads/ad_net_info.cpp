/*
 * Resets the advert mailboxes by expanding the same field lists that declare them.
 */
#include "ads/ad_net_info.h"

namespace pa {

void AdNetInfo::reset() { PA_AD_NET_INFO_FIELDS(PA_RESET_RECORD_FIELD) }

void VideoAdsInfo::reset() { PA_VIDEO_ADS_INFO_FIELDS(PA_RESET_RECORD_FIELD) }

}  // namespace pa
