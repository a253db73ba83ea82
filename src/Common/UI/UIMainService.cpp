/*
 * Finds the template of a window, makes the window from it and registers it with the scene's UI
 * root. The root is looked up on each call and not kept, so the service follows whatever scene
 * data is current. `Create` leaves showing to the caller.
 */
#include "Common/UI/UIMainService.h"

#include <algorithm>

#include "Common/Ecs/SceneData.h"
#include "Common/Ecs/SharedData.h"
#include "Common/UI/UIMain.h"
#include "Engine/Di/Container.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow {
namespace {

/// Keeps fingers from whatever lies under a popup's root, which fills the screen.
class PopupShield final : public Ui::Element {
public:
    bool StopsPointer() const override { return true; }
};

} // namespace

UIMain& UIMainService::UIMain() const { return *_shared.SharedData().SceneData->UIMain(); }

const std::vector<Ref<UIComponent>>& UIMainService::OpenUI() const { return UIMain().OpenUI; }

bool UIMainService::IsAnyPopups() const {
    const auto& open = OpenUI();
    return std::any_of(open.begin(), open.end(), [](const auto& window) { return window && window->IsPopup(); });
}

const UIComponent* UIMainService::FindPrefab(bool (*accepts)(const UIComponent&)) const {
    // The first match wins, so the order of `AllPrefabs` decides when several templates fit an
    // interface.
    for (const Prefab<UIComponent>& prefab : UIMain().AllPrefabs) {
        if (prefab && accepts(*prefab)) return prefab.Get();
    }
    return nullptr;
}

UIComponent* UIMainService::Create(const UIComponent* prefab, const std::string& typeName) {
    if (!prefab) {
        Log::Error("No window template is a {}", typeName);
        return nullptr;
    }
    Furrow::UIMain& main = UIMain();
    UIComponent& window = Instantiate(*prefab, (prefab->IsPopup() ? main.UIHolderPopup : main.UIHolder).Get());
    if (window.IsPopup()) window.SceneNode().AddComponent<PopupShield>();
    // Whoever fills the window may place things in it by their positions on the screen.
    if (Ui::Canvas* canvas = Ui::RectTransform::Of(window.SceneNode()).RootCanvas()) canvas->LayOut();
    // Dependencies, the entry in `OpenUI` and the link to the root must be in place before
    // `OnNewWindowOpened`, whose listeners may look the window up or show it.
    _container.Inject(window);
    main.OpenUI.emplace_back(window);
    window.SetMain(main);
    OnNewWindowOpened.Raise();
    return &window;
}

} // namespace Furrow
