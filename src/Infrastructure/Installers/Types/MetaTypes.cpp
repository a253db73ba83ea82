#include "Infrastructure/Installers/Types/MetaTypes.h"

#include "Common/Ads/AdsSettings.h"
#include "Common/Ads/FakeAdsWindows.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Common/Cheats/CheatCanvas.h"
#include "Common/Cheats/CheatUI.h"
#include "Common/Cheats/CheatsSettings.h"
#include "Common/Purchases/FakeBuyPurchaseWindow.h"
#include "Common/Purchases/PurchaseSettings.h"
#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/Tutorials/TutorialSettings.h"
#include "Common/Tutorials/TutorialView.h"
#include "Core/Meta/OpenTopUpShopWindowButton.h"
#include "Core/Meta/TopUpShopConfig.h"
#include "Core/Meta/TopUpShopWindow.h"
#include "Core/Tutorials/FarmingSteps.h"
#include "Core/Tutorials/HiddenBehindPopups.h"
#include "Core/Tutorials/HintMarker.h"
#include "Core/Tutorials/JoystickSteps.h"
#include "Core/Tutorials/JoystickTutorialPanels.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

void RegisterMetaTypes(TypeRegistry& types) {
    types.Add<AnalyticsSettings, AdsSettings, FakeRewardedAdsWindow, FakeInterstitialAdsWindow>();
    types.Add<PurchaseSettings, PurchaseConfig, FakeBuyPurchaseWindow>();
    types.Add<TopUpShopConfig, TopUpShopWindow, TopUpShopCell, OpenTopUpShopWindowButton>();
    types.Add<CheatsSettings, CheatCanvas, CheatUI, CheatCell>();
    types.Add<TutorialSettings, TutorialView, TutorialCanvasBlackout>();
    types.Add<RotateJoystickTutorialPanel, MoveJoystickTutorialPanel, HintMarker, HiddenBehindPopups>();
    // Each tutorial step is a type of its own, so a new step must be added here as well as
    // declared.
    types.Add<UseRotateJoystick, UseMoveJoystick, Harvest, SellProducts, OpenSeedsShop, BuySeeds>();
}

} // namespace Furrow
