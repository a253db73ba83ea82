/*
 * Shows and hides windows, with a tween of scale and alpha for popups and at once for the rest.
 * `Show` and `Hide` build a `Transition` whose completion calls the window's last hook; `Animate`
 * replaces the one already running on that window, `RunTransition` drives it over unscaled time
 * and `Apply` sets each step. `_animData` holds the routines in progress, at most one per window.
 */
#include "Common/UI/UIMain.h"

#include <algorithm>

#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/UI/Tooltips/TooltipsHud.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Canvas.h"

namespace Furrow {

void UIMain::Show(UIComponent& window) {
    const auto end = [this, shown = Ref(window)] {
        shown->OnShowEnded();
        OnUIChange.Raise();
    };
    window.OnShowStarted();
    if (_animatePopup && window.IsPopup()) {
        const float time = window.OverrideShowAnimateTime ? window.ShowAnimateTime : _showAnimateTime;
        Animate({window.SceneNode(), window.ScaleUpDummy(), time, _showFromScale, _showToScale, end});
    } else {
        end();
    }
    OnUIChange.Raise();
}

void UIMain::Hide(UIComponent& window) {
    // Leaves the list before the animation, so `TryGetOpen` no longer finds a closing window and
    // `Get` makes a new one.
    std::erase_if(OpenUI, [&](const Ref<UIComponent>& open) { return !open || open.Get() == &window; });
    if (_animatePopup && window.IsPopup()) {
        const auto end = [this, hidden = Ref(window)] {
            // `OnHide` and the listeners run while the window still exists; destroying it comes
            // last.
            hidden->OnHide();
            OnUIChange.Raise();
            hidden->SceneNode().Destroy();
        };
        const float time = window.OverrideHideAnimateTime ? window.HideAnimateTime : _hideAnimateTime;
        Animate({window.SceneNode(), window.ScaleUpDummy(), time, _hideFromScale, _hideToScale, end});
    } else {
        OnUIChange.Raise();
        window.OnHide();
        window.SceneNode().Destroy();
    }
    // A second tap on its way out must not buy or close twice.
    Helper::GetOrAddComponent<Ui::CanvasGroup>(window).SetInteractable(false);
}

void UIMain::Animate(Transition transition) {
    // Copied now because `transition` is moved away before the entry is stored.
    const Ref<Node> object = transition.Object;
    const auto running = std::find_if(_animData.begin(), _animData.end(),
                                      [&](const RunningTransition& entry) { return entry.Object.Get() == object; });
    if (running != _animData.end()) {
        const auto* group = object->GetComponent<Ui::CanvasGroup>();
        // Takes over from the value on screen: with the default settings, a popup hidden when its
        // show has reached 0.4 goes from 0.4 to 0, and not from 1. Stopping the old routine also
        // drops its completion, so `OnShowEnded` is not called for that show.
        transition.From = group ? group->Alpha() : object->LocalScale().x;
        running->Routine.Stop();
        _animData.erase(running);
    }
    const RoutineHandle routine = StartRoutine(RunTransition(std::move(transition)));
    _animData.push_back({object, routine});
}

// Takes the transition by value, so the coroutine keeps it alive across its waits; `apply` refers
// to that copy.
Routine UIMain::RunTransition(Transition transition) {
    const Ref<Ui::CanvasGroup> group = Helper::GetOrAddComponent<Ui::CanvasGroup>(*transition.Object);
    const std::function<void(float)> apply = [&](float progress) { Apply(transition, progress); };
    co_await Helper::UnscaledTimeCoroutine(transition.Time, apply);
    co_await NextFrame{};
    // The completion comes last, since it may start this window's next transition.
    std::erase_if(_animData, [&](const RunningTransition& entry) { return entry.Object.Get() == transition.Object; });
    if (group) group->Destroy();
    // The completion uses the window, so it is skipped if the window was destroyed meanwhile.
    if (transition.Object) transition.OnComplete();
}

void UIMain::Apply(const Transition& transition, float progress) const {
    if (!transition.Object) return;
    // One value serves both scale and alpha: with the default hide, from 1 to 0, progress 0.25
    // gives 0.75 for each.
    const float value = Math::Lerp(transition.From, transition.To, progress);
    if (_animateScale && transition.ScaleUpDummy) transition.ScaleUpDummy->SetLocalScale(Vec3(value));
    if (_animateAlpha) Helper::GetOrAddComponent<Ui::CanvasGroup>(*transition.Object).SetAlpha(value);
}

void UIMain::Fields(FieldVisitor& field) {
    field("AnimatePopup", _animatePopup);
    field("AnimateScale", _animateScale);
    field("AnimateAlpha", _animateAlpha);
    field("ShowAnimateTime", _showAnimateTime);
    field("HideAnimateTime", _hideAnimateTime);
    field("ShowFromScale", _showFromScale);
    field("ShowToScale", _showToScale);
    field("HideFromScale", _hideFromScale);
    field("HideToScale", _hideToScale);
    field("UIHolder", UIHolder);
    field("UIHolderPopup", UIHolderPopup);
    field("FlightItemsHolder", FlightItemsHolder);
    field("TooltipsHud", TooltipsHud);
    field("TutorialCanvasBlackout", TutorialCanvasBlackout);
    field("AllPrefabs", AllPrefabs);
}

} // namespace Furrow
