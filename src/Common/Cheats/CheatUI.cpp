/*
 * Builds the cheats panel: Init connects the close button, hides the panel and makes one cell per
 * configured cheat. A click on a cell raises its OnClick, whose handler passes that cheat's
 * rewards to the reward service.
 */
#include "Common/Cheats/CheatUI.h"

#include "Common/Cheats/CheatsSettings.h"
#include "Common/Rewards/IRewardService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void CheatCell::SetContent(std::function<void()> onClick, std::string_view text) {
    _subscriptions += OnClick.Connect(std::move(onClick));
    _text->SetText(text);
}

void CheatCell::Awake() {
    _subscriptions += Helper::SafeOnClickAddListener(_button, [this] { OnClick.Raise(); });
}

void CheatCell::Fields(FieldVisitor& field) {
    field("Button", _button);
    field("Text", _text);
}

void CheatUI::Init(const CheatsSettings& settings, IRewardService& rewards) {
    _closeClick = Helper::SafeOnClickAddListener(_closeButton, [this] { Close(); });
    // This raises OnClose as well, so a listener connected before Init hears a close that no Show
    // came before.
    Close();
    InitCheatButtons(settings, rewards);
}

void CheatUI::Close() {
    OnClose.Raise();
    SceneNode().SetActive(false);
}

void CheatUI::InitCheatButtons(const CheatsSettings& settings, IRewardService& rewards) {
    for (const CheatItemData& cheat : settings.Datas) {
        CheatCell& cell = Instantiate(_buttonPrefab, _buttonsParent.Get());
        cell.SceneNode().SetName(cheat.Name);
        cell.SceneNode().SetActive(true);
        // The handler refers to the element inside Datas, not to a copy, so that vector must not
        // be resized or replaced while the cells exist.
        cell.SetContent([&rewards, &cheat] { rewards.GiveRewards(cheat.Rewards); }, cheat.Name);
    }
}

void CheatUI::Fields(FieldVisitor& field) {
    field("CloseButton", _closeButton);
    field("ButtonsParent", _buttonsParent);
    field("ButtonPrefab", _buttonPrefab);
}

} // namespace Furrow
