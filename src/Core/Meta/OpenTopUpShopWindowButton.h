#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/Conditions/Condition.h"
#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Button;
}
class IConditionService;
class TopUpShopWindowService;
class UIMainService;

/// A button of the HUD that opens the top-up shop.
class OpenTopUpShopWindowButton final : public Component {
public:
    const Condition* UnlockCondition() const { return _unlockCondition.get(); }
    bool WasInit() const { return static_cast<bool>(_onClick); }
    void Init(std::function<void()> onClick) { _onClick = std::move(onClick); }

    void Fields(FieldVisitor& field) override;

private:
    void Awake() override;

    std::unique_ptr<Condition> _unlockCondition;
    Ref<Ui::Button> _button;
    std::function<void()> _onClick;
    Subscription _click;
};

class IOpenTopUpShopWindowButtonsHolder {
public:
    virtual ~IOpenTopUpShopWindowButtonsHolder() = default;
    virtual const std::vector<Ref<OpenTopUpShopWindowButton>>& OpenTopUpShopWindowButtons() const = 0;
};

/// Shows those buttons while they are unlocked and no popup is open.
class OpenTopUpShopWindowButtonService final : public Di::ITickable {
public:
    OpenTopUpShopWindowButtonService(UIMainService& windows, TopUpShopWindowService& shopWindow,
                                     IConditionService& conditions)
        : _windows(windows), _shopWindow(shopWindow), _conditions(conditions) {}

    void Tick() override;

private:
    UIMainService& _windows;
    TopUpShopWindowService& _shopWindow;
    IConditionService& _conditions;
};

} // namespace Furrow
