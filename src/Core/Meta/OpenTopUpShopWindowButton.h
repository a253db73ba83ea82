#pragma once

#include <memory>
#include <vector>

#include "Common/Conditions/Condition.h"
#include "Common/UI/Widgets/HudButton.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class IConditionService;
class TopUpShopWindowService;
class UIMainService;

/// A button of the HUD that opens the top-up shop.
class OpenTopUpShopWindowButton final : public HudButton {
public:
    const Condition* UnlockCondition() const { return _unlockCondition.get(); }

    void Fields(FieldVisitor& field) override;

private:
    std::unique_ptr<Condition> _unlockCondition;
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
