/*
 * Polls the save on every tick and starts each opening tutorial once its predecessor's flag is set
 * and the moment is good. The shared base does all the work, and each derived service only
 * describes its link. The chain exists only through the saved flags: completing one tutorial sets
 * the flag that the next one waits for.
 */
#include "Core/Tutorials/TutorialStarters.h"

#include "Common/Save/GameStateProvider.h"
#include "Common/Tutorials/TutorialService.h"
#include "Common/UI/UIMainService.h"
#include "Core/Characters/ForceCameraRotationService.h"
#include "Core/CoreSceneData.h"
#include "Engine/Di/Container.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

TutorialStarter::TutorialStarter(Di::Container& container, Link link)
    : _link(link), _assets(container.Resolve<AssetProvider>()), _gameState(container.Resolve<GameStateProvider>()),
      _tutorials(container.Resolve<TutorialService>()), _scene(container.Resolve<ISceneTutorialElementsHolder>()),
      _cameraRotation(container.Resolve<ForceCameraRotationService>()) {}

void TutorialStarter::Tick() {
    TutorialState& saved = _gameState.State().TutorialState;
    // The saved flag stops a finished tutorial from coming back, while the other one stops a
    // second start during this object's life. The latter is not saved, so a tutorial left
    // unfinished starts again from a new starter.
    if (_isStarted || saved.*_link.Completed) return;
    // A link without a predecessor skips that test. Nothing is remembered on a return here, so the
    // conditions are tried again on the next tick.
    if ((_link.After && !(saved.*_link.After)) || !IsGoodMoment(_gameState.State())) return;
    TryTurnView();
    // The callback holds a reference to the flag inside the saved state, so that state must stay
    // in place until the tutorial completes.
    _tutorials.StartTutorial(_link.AnalyticsName, _assets.Settings().TutorialSettings->*_link.Sequence,
                             [&completed = saved.*_link.Completed] { completed = true; });
    _isStarted = true;
}

void TutorialStarter::TryTurnView() {
    if (!_link.LookAt) return;
    // The node is looked up only when the tutorial starts, and an unset one means that the view is
    // not turned.
    if (const Ref<Node>& dummy = _scene.SceneTutorialElementsData().*_link.LookAt) _cameraRotation.AddRequest({dummy});
}

// The head of the chain: it names no predecessor and nothing to look at, so it starts on the first
// tick if its flag is not yet set.
UseRotateJoystickTutorialService::UseRotateJoystickTutorialService(Di::Container& container)
    : TutorialStarter(container, {.AnalyticsName = "UseRotateJoystick",
                                  .Sequence = &TutorialSettings::UseRotateJoystickTutorialSequenceData,
                                  .Completed = &TutorialState::WasUseRotateJoystickCompleted}) {}

// The designated initializers must keep the order in which Link declares its fields.
UseMoveJoystickTutorialService::UseMoveJoystickTutorialService(Di::Container& container)
    : TutorialStarter(container, {.AnalyticsName = "UseMoveJoystick",
                                  .Sequence = &TutorialSettings::UseMoveJoystickTutorialSequenceData,
                                  .Completed = &TutorialState::WasUseMoveJoystickCompleted,
                                  .After = &TutorialState::WasUseRotateJoystickCompleted}) {}

FirstHarvestTutorialService::FirstHarvestTutorialService(Di::Container& container)
    : TutorialStarter(container, {.AnalyticsName = "FirstHarvest",
                                  .Sequence = &TutorialSettings::FirstHarvestTutorialSequenceData,
                                  .Completed = &TutorialState::WasFirstHarvestCompleted,
                                  .After = &TutorialState::WasUseMoveJoystickCompleted,
                                  .LookAt = &SceneTutorialElementsData::FirstHarvestCameraRotationDummy}) {}

FirstProductSellingTutorialService::FirstProductSellingTutorialService(Di::Container& container)
    : TutorialStarter(container, {.AnalyticsName = "FirstProductSelling",
                                  .Sequence = &TutorialSettings::FirstProductSellingTutorialSequenceData,
                                  .Completed = &TutorialState::WasFirstProductSellingCompleted,
                                  .After = &TutorialState::WasFirstHarvestCompleted,
                                  .LookAt = &SceneTutorialElementsData::FirstProductSellingCameraRotationDummy}) {}

// The window service is kept here because the base does not use it; the good moment is asked for
// only in ticks, after both are built.
FirstBuySeedsTutorialService::FirstBuySeedsTutorialService(Di::Container& container, UIMainService& windows)
    : TutorialStarter(container, {.AnalyticsName = "FirstBuySeeds",
                                  .Sequence = &TutorialSettings::FirstBuySeedsTutorialSequenceData,
                                  .Completed = &TutorialState::WasFirstBuySeedsCompleted,
                                  .After = &TutorialState::WasFirstProductSellingCompleted,
                                  .LookAt = &SceneTutorialElementsData::FirstBuySeedsCameraRotationDummy}),
      _windows(windows) {}

bool FirstBuySeedsTutorialService::IsGoodMoment(const GameState& state) const {
    // With a count of 0 it waits even if selling is done; with 1 and a popup open it still waits,
    // and starts on the first tick that finds no popup.
    return state.InventoryState.ShowNewLevelCount >= 1 && !_windows.IsAnyPopups();
}

} // namespace Furrow
