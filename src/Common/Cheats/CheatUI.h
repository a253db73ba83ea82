#pragma once

#include <functional>
#include <string_view>

#include "Engine/Base/Signal.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Ui {
class Button;
class Label;
} // namespace Ui
class CheatsSettings;
class IRewardService;

/// The button of one cheat.
class CheatCell final : public Component {
public:
    void SetContent(std::function<void()> onClick, std::string_view text);

    Signal<> OnClick;

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    Ref<Ui::Button> _button;
    Ref<Ui::Label> _text;
    Subscriptions _subscriptions;
};

/// The panel with a button for each cheat.
class CheatUI final : public Component {
public:
    /// Both have to outlive the panel.
    void Init(const CheatsSettings& settings, IRewardService& rewards);
    void Show() { SceneNode().SetActive(true); }
    void Close();

    Signal<> OnClose;

    void Fields(FieldVisitor& field) override;

private:
    void InitCheatButtons(const CheatsSettings& settings, IRewardService& rewards);

    Ref<Ui::Button> _closeButton;
    Ref<Node> _buttonsParent;
    Prefab<CheatCell> _buttonPrefab;
    Subscription _closeClick;
};

} // namespace Furrow
