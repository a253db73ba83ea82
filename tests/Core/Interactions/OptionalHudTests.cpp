/*
 * Tests two HUD parts, buttons opened by key and the panel about a target, on a screen built for
 * the purpose. OpenWorkshop instantiates the layout under the UI holder and adds it to the open
 * screens, and WorkshopHud then hands out the parts through the two holder interfaces. Requests
 * and target data are written directly into the world, and frames have to run before the screen
 * shows them.
 */
#include "Common/UI/UIMain.h"
#include "Common/UI/UIMainService.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Interactions/Hud/InteractTargetInformationPanel.h"
#include "Core/Interactions/Hud/KeyedInteractButtons.h"
#include "Core/Interactions/InteractionUser.h"
#include "Support/EntityTest.h"

namespace Furrow {

namespace {

/// No screen of the game holds keyed buttons or the information panel, so this one does.
class WorkshopHud final : public UIComponent,
                          public IInteractButtonsHolder,
                          public IInteractTargetInformationPanelHolder {
public:
    // The return type needs its namespace, because inside the class the plain name means this
    // method. The part is looked up on the same node, where the layout puts it.
    Furrow::InteractButtonsHolder* InteractButtonsHolder() const override {
        return SceneNode().GetComponent<Furrow::InteractButtonsHolder>();
    }
    Furrow::InteractTargetInformationPanel* InteractTargetInformationPanel() const override {
        return SceneNode().GetComponent<Furrow::InteractTargetInformationPanel>();
    }
};

class OptionalHud : public EntityTest {
protected:
    void OpenWorkshop() {
        const Prefab<> layout = ReadTemplate(R"({"Components": {
            "Label": {}, "InteractButtonsHolder": {"Holder": "."}, "InteractTargetInformationPanel": {"Text": "."}}})");
        UIMain& main = Resolve<UIMainService>().UIMain();
        // The layout is instantiated first and WorkshopHud is added to it afterwards. The entry in
        // OpenUI makes it count as an open screen.
        main.OpenUI.emplace_back(Instantiate(layout, main.UIHolder.Get()).AddComponent<WorkshopHud>());
    }
};

} // namespace

TEST_F(OptionalHud, AKeyedButtonReplacesItsNamesakeAndClosesOnRequest) {
    const Prefab<UI_InteractButton> button(
        ReadTemplate(R"({"Name": "Crank", "Children": [{"Name": "Pointer"}], "Components": {
        "RectTransform": {"Size": 60}, "Button": {}, "UI_InteractButton": {"Button": ".", "TutorialView": "Pointer"}}})")
            ->GetComponent<UI_InteractButton>());
    // The callbacks hold a reference to this log, so it has to outlive the buttons that may still
    // call them.
    std::string clicks;
    // No screen can hold a button yet, so this request must pass without harm.
    InteractionRequests::OpenInteractButtonRequest(
        "early", button, [&] { clicks += "early"; }, World());
    Game.Frame();
    OpenWorkshop();
    InteractionRequests::OpenInteractButtonRequest(
        "crank", button, [&] { clicks += "old"; }, World());
    Play("wait 0.1\nexpect-visible Crank\nexpect-hidden Crank/Pointer");

    // The same key replaces the earlier button along with its callback. The last argument decides
    // whether the pointer shows, which stayed hidden when no such function was given.
    InteractionRequests::OpenInteractButtonRequest(
        "crank", button, [&] { clicks += "new"; }, World(), {}, [](PackedEntity) { return true; });
    Play("wait 0.1\nexpect-visible Crank/Pointer\ntap Crank");
    EXPECT_EQ(clicks, "new");

    InteractionRequests::CloseInteractButtonRequest("crank", World());
    Game.Frame();
    // Buttons take their name from the prefab and not from the key, so this would also find one
    // left over from the first request.
    EXPECT_TRUE(Playtest::FindActive("Crank").empty());
}

TEST_F(OptionalHud, ThePanelTellsHowLongItsTargetHasLeft) {
    OpenWorkshop();
    const PackedEntity candle = Spawn();
    // 75.5 s is one minute and 15.5 s. The spare half second keeps the text at 15 s through the
    // short wait.
    candle.GetOrCreate<LifeTime>().Value = 75.5f;
    auto& actions = Resolve<CharacterProvider>().Entity().Get<InteractionUser>().ActionInfosByActionTypes;
    // Sets the target by hand, with no trigger and no search behind it.
    actions[InteractActionType::ShowInfo] = InteractionUserActionInfo{0, 0, 0, InteractionTargetInfo{candle, {}}, {}};
    Play("wait 0.1\nexpect-text \"Time left: 1m:15s\"");

    candle.GetOrCreate<Destroy>();
    // The test does not clear the action itself, so the text has to go because the candle is gone.
    Play("wait 0.1\nexpect-no-text \"Time left\"");
}

} // namespace Furrow
