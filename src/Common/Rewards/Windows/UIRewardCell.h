#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Common/Rewards/RewardViewData.h"
#include "Engine/Base/Signal.h"

namespace Furrow {

namespace Animation {
class Animator;
}
namespace Ui {
class Button;
class Image;
class Label;
} // namespace Ui

/// One reward, as an icon and a text. It plays its appearance whenever it becomes active, and a tap asks for its hint.
class UIRewardCell final : public Component {
public:
    /// Gets the cell's place on the screen.
    using HintHandler = std::function<void(const RewardViewData&, Vec3)>;

    /// Makes a cell from the view's own template, or else from the given one, and fills it.
    static UIRewardCell& Create(const RewardViewData& view, const Prefab<UIRewardCell>& fallback, Node& parent,
                                HintHandler onShowHintClicked);

    void SetContent(const RewardViewData& view, HintHandler onShowHintClicked);
    /// On an inactive cell it waits until the cell is active.
    void PlayAppearanceAnimation();
    /// The appearance view wraps the reward up, and gives no hint.
    void SetActiveAppearanceView(bool active);

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    Ref<Ui::Label> _text;
    Ref<Ui::Image> _mainIcon;
    Ref<Ui::Button> _showHintButton;
    Ref<Node> _defaultView;
    Ref<Node> _appearanceView;
    std::string _appearanceAnimationTriggerName = "Play";
    Ref<Animation::Animator> _animator;
    std::optional<RewardViewData> _view;
    HintHandler _onShowHintClicked;
    Subscription _hintClicked;
    bool _appearanceViewIsActive = true;
    bool _waitAppearanceAnimation = true;
    bool _wasAppearanceAnimation = true;
};

} // namespace Furrow
