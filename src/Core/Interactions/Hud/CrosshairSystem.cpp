/*
 * Moves the crosshair's hint through its statuses and draws the result. Each pass takes the
 * crosshair from the open window and the hint from the game entity, advances the status, turns it
 * into an alpha, and picks the hint or the default view by whether there is an alpha. The status
 * and its clock are kept in the Crosshair, while the hold bar is worked out afresh from the
 * character.
 */
#include "Core/Interactions/Hud/CrosshairSystem.h"

#include "Common/Ecs/GameEntityProvider.h"
#include "Common/UI/UIMainService.h"
#include "Common/UI/Widgets/UI_ProgressBar.h"
#include "Common/Utils/Helper.h"
#include "Common/ViewActions/ScaleUpObject.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Interactions/Hud/Crosshair.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

namespace {

// Expects CurrentStatusTime to include this frame already. With a delay of 0.5 and an appearance
// time of 0.1, a steady hint waits half a second and then fades in over a tenth.
HintViewStatus NextHintStatus(const Crosshair& crosshair, bool hasHint) {
    using Status = HintViewStatus;
    const auto after = [&](float seconds, Status next) {
        return crosshair.CurrentStatusTime >= seconds ? next : crosshair.HintStatus;
    };
    switch (crosshair.HintStatus) {
    case Status::None:
        return !hasHint ? Status::None : crosshair.HintAppearanceDelay > 0 ? Status::Wait : Status::Start;
    case Status::Wait: return hasHint ? after(crosshair.HintAppearanceDelay, Status::Start) : Status::None;
    // A hint lost before it is fully in view goes at once; only one that reached Process fades
    // out.
    case Status::Start: return hasHint ? after(crosshair.HintAppearanceTime, Status::Process) : Status::None;
    case Status::Process: return hasHint ? Status::Process : Status::End;
    // A hint that returns during the fade-out skips the delay, but fades in from zero again.
    case Status::End: return hasHint ? Status::Start : after(crosshair.HintDisappearanceTime, Status::None);
    }
    return Status::None;
}

/// Nothing while the hint is not on view.
std::optional<float> HintAlpha(const Crosshair& crosshair) {
    switch (crosshair.HintStatus) {
    case HintViewStatus::Start: return Math::Clamp01(crosshair.CurrentStatusTime / crosshair.HintAppearanceTime);
    case HintViewStatus::Process: return 1.0f;
    case HintViewStatus::End: return 1 - Math::Clamp01(crosshair.CurrentStatusTime / crosshair.HintDisappearanceTime);
    default: return std::nullopt;
    }
}

} // namespace

void CrosshairSystem::Run() {
    const auto* hud = _windows.TryGetOpen<ICrosshairHolder>();
    Crosshair* crosshair = hud ? hud->Crosshair() : nullptr;
    if (!crosshair) return;

    const auto* info = _game.Entity().Find<MainInteractionTriggerInfo>();
    const bool hasHint = info && info->HasHint();
    // Text and icon change only while there is a hint, so the old ones stay readable during the
    // fade-out.
    if (hasHint && crosshair->HintText) crosshair->HintText->SetText(info->HintText);
    if (hasHint && crosshair->HintIcon) crosshair->HintIcon->SetSprite(info->HintIcon);
    AdvanceStatus(*crosshair, hasHint);

    const std::optional<float> alpha = HintAlpha(*crosshair);
    if (alpha && crosshair->HintCanvasGroup) crosshair->HintCanvasGroup->SetAlpha(*alpha);
    Helper::SafeSetActive(crosshair->HintCrosshairView, alpha.has_value());
    Helper::SafeSetActive(crosshair->DefaultCrosshairView, !alpha);
    ShowProgress(*crosshair);
}

void CrosshairSystem::AdvanceStatus(Crosshair& crosshair, bool hasHint) const {
    crosshair.CurrentStatusTime += Time::DeltaTime();
    // A player who presses has no need to wait for the hint.
    const bool actedOn = hasHint && _input.MainInteractButtonClicked;
    if (actedOn && crosshair.HintScaleUpObject) crosshair.HintScaleUpObject->ScaleUpAndDown();
    const HintViewStatus next = actedOn ? HintViewStatus::Process : NextHintStatus(crosshair, hasHint);
    // The clock restarts only on a change of status, so each status measures its own time from
    // zero.
    if (std::exchange(crosshair.HintStatus, next) != next) crosshair.CurrentStatusTime = 0;
}

void CrosshairSystem::ShowProgress(const Crosshair& crosshair) const {
    if (!crosshair.InteractProgressBar) return;
    // The bar shows only while the character has this component, which InteractTargetSystem fills
    // with the held share of the needed time.
    const auto* progress = _character.Entity().Find<InteractTriggerProgress>();
    crosshair.InteractProgressBar->SetActive(progress != nullptr);
    if (progress) crosshair.InteractProgressBar->SetContent(progress->Value, "");
}

} // namespace Furrow
