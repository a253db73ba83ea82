/*
 * Ties the field names used in the content to the members of the ad settings.
 */
#include "Common/Ads/AdsSettings.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void AdsSettings::Fields(FieldVisitor& field) {
    field("IsAdsDebugging", IsAdsDebugging);
    field("AdsDisabled", AdsDisabled);
    field("SdkKey", SdkKey);
    field("TestDevices", TestDevices);
    // From here on the names differ from the members: `IOSRewardedAdUnitId` fills
    // `IOS_RewardedAdUnitId`. Content is matched by the string, not by the member.
    field("IOSRewardedAdUnitId", IOS_RewardedAdUnitId);
    field("IOSInterstitialAdUnitId", IOS_InterstitialAdUnitId);
    field("IOSBannerAdUnitId", IOS_BannerAdUnitId);
    field("AndroidRewardedAdUnitId", Android_RewardedAdUnitId);
    field("AndroidInterstitialAdUnitId", Android_InterstitialAdUnitId);
    field("AndroidBannerAdUnitId", Android_BannerAdUnitId);
}

} // namespace Furrow
