/*
 * Runs the callbacks of an ad request under a guard, skipping one that is not set, and measures
 * the time between two timestamps.
 */
#include "Common/Ads/AdsData.h"

#include <algorithm>

#include "Common/TimeManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Math.h"

namespace Furrow {

void AdsData::NotifySuccess() const {
    if (OnSuccessfully) Log::Guard(OnSuccessfully);
}

void AdsData::NotifyFailure() const {
    if (OnFailed) Log::Guard(OnFailed);
}

int AdsHelper::GetAdsDeltaLastTime(std::int64_t previous, std::int64_t current) {
    // A gap of 5000 seconds comes out as 999.
    return previous <= 0 ? 0 : std::min(Math::ToInt(TimeManager::GetPassedTimeInSeconds(current, previous)), 999);
}

} // namespace Furrow
