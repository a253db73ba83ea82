#include "Core/Meta/OpenTopUpShopWindowButton.h"

#include "Common/Conditions/IConditionService.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Core/Meta/TopUpShopWindowService.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"

namespace Furrow {

void OpenTopUpShopWindowButton::Awake() {
    _click = Helper::SafeOnClickAddListener(_button, [this] {
        if (_onClick) _onClick();
    });
}

void OpenTopUpShopWindowButton::Fields(FieldVisitor& field) {
    field("UnlockCondition", _unlockCondition);
    field("Button", _button);
}

void OpenTopUpShopWindowButtonService::Tick() {
    const auto* holder = _windows.TryGetOpen<IOpenTopUpShopWindowButtonsHolder>();
    if (!holder) return;
    for (const Ref<OpenTopUpShopWindowButton>& button : holder->OpenTopUpShopWindowButtons()) {
        if (!button) continue;
        if (!button->WasInit()) button->Init([this] { _shopWindow.ShowWindow(); });
        const bool isUnlocked = _conditions.CheckCondition(button->UnlockCondition());
        Helper::SafeSetActive(button.Get(), isUnlocked && !_windows.IsAnyPopups());
    }
}

} // namespace Furrow
