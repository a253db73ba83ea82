/*
 * Keeps the current hint status and switches the scene's markers to match. A change only raises a
 * flag in the view service, and the next tick applies it, so several changes between two ticks
 * cost one update and the last one wins.
 */
#include "Core/Tutorials/TutorialHintStatus.h"

#include "Common/Utils/Helper.h"
#include "Core/CoreSceneData.h"

namespace Furrow {

void TutorialHintStatusService::StartStatus(TutorialHintStatus status) {
    _status = status;
    OnChanged.Raise();
}

void TutorialHintStatusViewService::Initialize() {
    _changes = _status.OnChanged.Connect([this] { _changed = true; });
    // The signal tells only of later changes, so the status at the start is applied here.
    UpdateViews();
}

void TutorialHintStatusViewService::Tick() {
    if (std::exchange(_changed, false)) UpdateViews();
}

void TutorialHintStatusViewService::UpdateViews() {
    const SceneTutorialElementsData& views = _scene.SceneTutorialElementsData();
    const TutorialHintStatus status = _status.Status();
    Helper::SafeSetActive(views.FirstHarvestHintView.Get(), status == TutorialHintStatus::FirstHarvest);
    Helper::SafeSetActive(views.FirstSellingProductsHintView.Get(), status == TutorialHintStatus::FirstSellingProducts);
    Helper::SafeSetActive(views.FirstBuySeedsHintView.Get(), status == TutorialHintStatus::FirstBuySeeds);
}

} // namespace Furrow
