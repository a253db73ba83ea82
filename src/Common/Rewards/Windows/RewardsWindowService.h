#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "Common/Rewards/RewardData.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class ICoroutineRunner;
class RewardHintService;
class RewardViewService;
class RewardWindowShowLogicData;
class UIMainService;

/// Shows granted rewards, one window at a time and in the order they were asked for.
class RewardsWindowService final : public Di::ITickable {
public:
    RewardsWindowService(AssetProvider& assets, UIMainService& windows, RewardViewService& views,
                         RewardHintService& hints, ICoroutineRunner& runner)
        : _assets(assets), _windows(windows), _views(views), _hints(hints), _runner(runner) {}

    /// With no logic the cells show at once. `onHide` runs when the player closes that window.
    void ShowRewards(const RewardList& rewards, const RewardWindowShowLogicData* logicData,
                     std::function<void()> onHide = {});
    bool IsWindowOpenOrHasRequest() const;

    void Tick() override;

private:
    struct ShowRequest {
        std::vector<RewardViewData> RewardViews;
        const RewardWindowShowLogicData* ShowLogicData = nullptr;
        std::function<void()> OnHide;
    };

    void ShowNext();

    AssetProvider& _assets;
    UIMainService& _windows;
    RewardViewService& _views;
    RewardHintService& _hints;
    ICoroutineRunner& _runner;
    std::deque<ShowRequest> _requests;
};

} // namespace Furrow
