/*
 * Loads one ad unit and, after a failed load, tries again with a growing delay. `Start` connects
 * to the format's notices before it asks for the first load, so an answer given inside that call
 * is heard. A failure schedules `LoadAfter`, which comes back to `Load`, and a success resets the
 * delay.
 */
#include "Common/Ads/AdLoader.h"

#include <algorithm>

#include "Common/Ads/AdsService.h"
#include "Engine/Base/Names.h"
#include "Infrastructure/Coroutines/ICoroutineRunner.h"

namespace Furrow {

AdLoader::AdLoader(AdsService& ads, ICoroutineRunner& runner, Services::IAdFormat& format, std::string unitId,
                   DebugLines lines)
    : _ads(ads), _runner(runner), _format(format), _unitId(std::move(unitId)), _lines(lines) {}

void AdLoader::Start() {
    // Drops the earlier connections and any waiting retry, so that starting again does not handle
    // each notice twice.
    Stop();
    _subscriptions += _format.OnLoaded.Connect([this] { OnLoaded(); });
    _subscriptions += _format.OnLoadFailed.Connect([this](Services::AdError error) { OnLoadFailed(error); });
    Load();
}

void AdLoader::Stop() {
    _subscriptions.Clear();
    _retry.Stop();
}

void AdLoader::Load() {
    _ads.DebugLog(_lines.Loading);
    _format.Load(_unitId);
}

bool AdLoader::IsReady() const { return _ads.IsEditor() || _format.IsReady(_unitId); }

void AdLoader::OnLoaded() {
    _ads.DebugLog(fmt::format("{} loaded", _lines.Name));
    _retryAttempt = 0;
}

void AdLoader::OnLoadFailed(Services::AdError error) {
    // The first failure waits 2 seconds, the second 4, and the sixth and later ones 64, because
    // the exponent stops at 6.
    _retryAttempt = std::min(_retryAttempt + 1, MaxDoublings);
    _ads.DebugLog(fmt::format("{} failed to load with error code: {}", _lines.Name, EnumName(error)));
    // One retry at a time, or every failed show would add an endless chain of its own.
    _retry.Stop();
    _retry = _runner.StartCoroutine(LoadAfter(1 << _retryAttempt));
}

Routine AdLoader::LoadAfter(double realSeconds) {
    co_await WaitRealSeconds{realSeconds};
    Load();
}

} // namespace Furrow
