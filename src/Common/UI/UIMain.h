/*
 * Holds what the window service reads and fills: it picks from `AllPrefabs`, puts the new window
 * under one of the two window holders and adds it to `OpenUI`, while `Show` and `Hide` take it
 * from there.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/UI/UIComponent.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Scene/Routine.h"

namespace Furrow {

class TooltipsHud;
class TutorialCanvasBlackout;

/// The scene's UI root: the window templates, the open windows, and the animation of popups.
class UIMain final : public Component {
public:
    Ref<Node> UIHolder;
    Ref<Node> UIHolderPopup;
    Ref<Node> FlightItemsHolder;
    // The type is written with its namespace because the member's own name hides the class inside
    // `UIMain`.
    Ref<Furrow::TooltipsHud> TooltipsHud;
    Ref<Furrow::TutorialCanvasBlackout> TutorialCanvasBlackout;
    std::vector<Prefab<UIComponent>> AllPrefabs;
    /// In opening order. A window leaves when its hide begins.
    std::vector<Ref<UIComponent>> OpenUI;
    Signal<> OnUIChange;

    void Show(UIComponent& window);
    void Hide(UIComponent& window);

    void Fields(FieldVisitor& field) override;

private:
    struct Transition {
        Ref<Node> Object;
        Ref<Node> ScaleUpDummy;
        float Time = 0;
        float From = 0;
        float To = 0;
        // Runs after the last step, and not at all if the transition is replaced or its `Object`
        // is gone.
        std::function<void()> OnComplete;
    };

    struct RunningTransition {
        Ref<Node> Object;
        RoutineHandle Routine;
    };

    void Animate(Transition transition);
    Routine RunTransition(Transition transition);
    void Apply(const Transition& transition, float progress) const;

    bool _animatePopup = true;
    bool _animateScale = true;
    bool _animateAlpha = true;
    // These times serve popups that do not override them; other windows do not animate.
    float _showAnimateTime = 0.5f;
    float _hideAnimateTime = 0.1f;
    float _showFromScale = 0;
    float _showToScale = 1;
    float _hideFromScale = 1;
    float _hideToScale = 0;
    std::vector<RunningTransition> _animData;
};

} // namespace Furrow
