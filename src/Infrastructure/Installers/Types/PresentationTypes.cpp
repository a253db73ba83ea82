/*
 * Registers the types for what the player sees and hears, in two functions.
 * RegisterPresentationTypes covers the general UI, tweens, view actions and sound, and
 * RegisterRewardViewTypes covers rewards and counters. Neither calls the other, so both must be
 * called for the registry to receive all of these types.
 */
#include "Infrastructure/Installers/Types/PresentationTypes.h"

#include "Common/Audio/AudioButton.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/FlightItems/Screen/UIFlightItem.h"
#include "Common/FlightItems/Screen/UIFlightItemData.h"
#include "Common/FormatTextRules/FormatTextRuleData.h"
#include "Common/Input/MobileJoystick.h"
#include "Common/Outlines/DynamicOutlineHandler.h"
#include "Common/Rewards/RewardsConfig.h"
#include "Common/Rewards/Windows/ChestRewardWindow.h"
#include "Common/Rewards/Windows/ItemCell.h"
#include "Common/Rewards/Windows/RewardHintPanel.h"
#include "Common/Rewards/Windows/RewardsWindow.h"
#include "Common/Rewards/Windows/UIRewardCell.h"
#include "Common/Tweens/TweenKinds.h"
#include "Common/UI/Tooltips/TooltipsHud.h"
#include "Common/UI/UIMain.h"
#include "Common/UI/Widgets/HorizontalScroller.h"
#include "Common/UI/Widgets/ScreenFitters.h"
#include "Common/UI/Widgets/SegmentedProgressBar.h"
#include "Common/UI/Widgets/SwitchToggle.h"
#include "Common/UI/Widgets/UI_ProgressBar.h"
#include "Common/UI/Widgets/WorldWidgets.h"
#include "Common/ViewActions/ScaleUpObject.h"
#include "Common/ViewActions/ViewActionHolder.h"
#include "Core/RewardAnimations/InventoryCounter.h"
#include "Core/RewardAnimations/InventoryCounterAnimation.h"
#include "Core/RewardAnimations/InventoryCounterHandlers.h"
#include "Core/RewardAnimations/InventoryCountersHud.h"
#include "Core/UI/UICoreGame.h"
#include "Core/UI/UIFlyView.h"
#include "Core/UI/UnsavedFarmLine.h"
#include "Engine/Content/TypeRegistry.h"

namespace Furrow {

// Infrastructure/Installers/PresentationTypes.h declares this function too, so a change of
// signature has to be made there as well as in the header included above.
void RegisterPresentationTypes(TypeRegistry& types) {
    types.Add<UIMain, UICoreGame, MobileJoystick, UnsavedFarmLine>();
    types.Add<TooltipsConfig, TooltipsHud, TooltipCell, UIFlyView, UIFlyItem>();
    types.Add<UI_ProgressBar, SegmentedProgressBar, HorizontalScroller, SwitchToggle, SafeArea, AspectRatioScaler>();
    types.Add<Billboard, MaintainHorizon, TextureScroll, DynamicOutlineHandler>();
    types.Add<DefaultTextRuleData, PercentTextRuleData>();
    // The includes name files by group and not by class, so look for these tweens by class name.
    types.Add<AnchorMove, Fade, MoveLocal, RotateLocal, Scale, Group, SetEasy, UnscaleTime, FromVersion>();
    types.Add<ViewActionHolder, ButtonTrigger, UIComponentShowTrigger>();
    // ScaleUp, ScaleUpSettings and ScaleUpObject are three distinct types despite their names, and
    // none of them stands for the others.
    types.Add<ShowObject, HideObject, PlaySound, PlayTween, ScaleUp, ScaleUpSettings, ScaleUpObject, MoveObject>();
    types.Add<AudioConfig, Sound, AudioButton>();
}

// The show logic types carry data for different ways of showing a reward: at once, several
// together or from time to time. A new way needs its own entry.
void RegisterRewardViewTypes(TypeRegistry& types) {
    types
        .Add<RewardsConfig, InstantRewardShowLogicData, MultipleRewardShowLogicData, PeriodicallyRewardShowLogicData>();
    types
        .Add<RewardsWindow, UIRewardsPanel, UIRewardCell, RewardHintPanel, UIRewardHint, ChestRewardWindow, ItemCell>();
    types.Add<InventoryCountersHud, InventoryCounter, InventoryCounterAnimation>();
    // There is one handler type for each source that a counter can follow.
    types.Add<MainInventoryCounterHandler, CharacterInventoryCounterHandler>();
    types.Add<UIFlightItem, CircleFlightItemsData, LinearFlightItemsData>();
}

} // namespace Furrow
