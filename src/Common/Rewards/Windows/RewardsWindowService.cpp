/*
 * Queues reward windows and shows them one at a time, first come first served. `ShowRewards` just
 * stores a request; `Tick` opens the next one when no rewards window is open, and passes frame
 * time to the open one.
 */
#include "Common/Rewards/Windows/RewardsWindowService.h"

#include "Common/Rewards/RewardViewService.h"
#include "Common/Rewards/Windows/RewardsWindow.h"
#include "Common/UI/UIMainService.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

// Cells are made now, so the reward list need not survive the wait. The logic data is kept by
// pointer and must outlive both the wait and the window's logic.
void RewardsWindowService::ShowRewards(const RewardList& rewards, const RewardWindowShowLogicData* logicData,
                                       std::function<void()> onHide) {
    // Static, because queued requests and their logics may use it after this call.
    static const InstantRewardShowLogicData atOnce;
    _requests.push_back({_views.ConvertRewardToView(rewards), logicData ? logicData : &atOnce, std::move(onHide)});
}

bool RewardsWindowService::IsWindowOpenOrHasRequest() const {
    return !_requests.empty() || _windows.IsOpen<RewardsWindow>();
}

void RewardsWindowService::Tick() {
    if (!_requests.empty() && !_windows.IsOpen<RewardsWindow>()) ShowNext();
    if (auto* window = _windows.TryGetOpen<RewardsWindow>()) window->DoUpdate(Time::DeltaTime());
}

void RewardsWindowService::ShowNext() {
    // Taken off the queue before the window is asked for, so a request that gets no window is
    // dropped and not retried.
    ShowRequest request = std::move(_requests.front());
    _requests.pop_front();
    auto* window = _windows.Get<RewardsWindow>();
    if (!window) return;
    window->Init(request.ShowLogicData->CreateLogic(window->RewardsPanel(), _runner), *_assets.Settings().RewardsConfig,
                 _hints, std::move(request.OnHide));
    window->SetContent(request.RewardViews);
    window->Show();
}

} // namespace Furrow
