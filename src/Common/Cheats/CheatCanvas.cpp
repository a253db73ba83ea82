/*
 * Creates the cheats overlay at most once and shows either its button or its panel. TryCreate
 * instantiates the prefab and injects the project's container, from which Construct gives the
 * panel its settings and reward service. Clicking the button opens the panel and hides the button;
 * the panel's OnClose brings the button back.
 */
#include "Common/Cheats/CheatCanvas.h"

#include "Common/Cheats/CheatUI.h"
#include "Common/Cheats/CheatsSettings.h"
#include "Common/Rewards/IRewardService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Services/Platform.h"
#include "Engine/Ui/Button.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void CheatCanvas::TryCreate(Di::Container& projectContainer) {
    if (!projectContainer.Resolve<Services::Platform>().Cheats) return;
    // A canvas already under the persistent scene's root makes a repeated call do nothing.
    if (Runtime::Current().PersistentScene().Root().GetComponentInChildren<CheatCanvas>()) return;
    const CheatsSettings& settings = *projectContainer.Resolve<AssetProvider>().Settings().CheatsSettings;
    projectContainer.Inject(Instantiate(settings.CheatCanvasPrefab));
}

void CheatCanvas::Construct(Di::Container& container) {
    _cheatUI->Init(*container.Resolve<AssetProvider>().Settings().CheatsSettings, container.Resolve<IRewardService>());
}

void CheatCanvas::Awake() {
    SceneNode().KeepAcrossScenes();
    _subscriptions += Helper::SafeOnClickAddListener(_showButton, [this] {
        _cheatUI->Show();
        Helper::SafeSetActive(_showButton.Get(), false);
    });
    _subscriptions += _cheatUI->OnClose.Connect([this] { Helper::SafeSetActive(_showButton.Get(), true); });
    Log::Info("Init CheatCanvas");
}

void CheatCanvas::Fields(FieldVisitor& field) {
    field("ShowButton", _showButton);
    field("CheatUI", _cheatUI);
    // Construct and Awake use the panel directly, so it is required here; no such rule covers the
    // button.
    field.Require(static_cast<bool>(_cheatUI), "CheatUI must be set");
}

} // namespace Furrow
