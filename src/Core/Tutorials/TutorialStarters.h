#pragma once

#include "Common/Save/GameState.h"
#include "Core/Tutorials/SceneTutorialElementsData.h"
#include "Engine/Di/Roles.h"

/// The chain of opening tutorials: look, walk, harvest, stock the stand, buy seeds.
namespace Furrow {

class AssetProvider;
class ForceCameraRotationService;
class GameStateProvider;
class ISceneTutorialElementsHolder;
class TutorialService;
class TutorialSettings;
class UIMainService;
struct TutorialSequenceData;

/// Queues one tutorial of the chain when its turn has come, and marks it in the save when it is completed.
class TutorialStarter : public Di::ITickable {
public:
    void Tick() final;

protected:
    struct Link {
        const char* AnalyticsName;
        TutorialSequenceData TutorialSettings::*Sequence;
        bool TutorialState::*Completed;
        /// The flag of the tutorial that comes before it.
        bool TutorialState::*After = nullptr;
        /// What the view is turned toward as it begins.
        Ref<Node> SceneTutorialElementsData::*LookAt = nullptr;
    };

    TutorialStarter(Di::Container& container, Link link);

    virtual bool IsGoodMoment(const GameState&) const { return true; }

private:
    void TryTurnView();

    Link _link;
    AssetProvider& _assets;
    GameStateProvider& _gameState;
    TutorialService& _tutorials;
    ISceneTutorialElementsHolder& _scene;
    ForceCameraRotationService& _cameraRotation;
    bool _isStarted = false;
};

class UseRotateJoystickTutorialService final : public TutorialStarter {
public:
    explicit UseRotateJoystickTutorialService(Di::Container& container);
};

class UseMoveJoystickTutorialService final : public TutorialStarter {
public:
    explicit UseMoveJoystickTutorialService(Di::Container& container);
};

class FirstHarvestTutorialService final : public TutorialStarter {
public:
    explicit FirstHarvestTutorialService(Di::Container& container);
};

class FirstProductSellingTutorialService final : public TutorialStarter {
public:
    explicit FirstProductSellingTutorialService(Di::Container& container);
};

/// Also waits until the player has seen, and closed, the window of a new level.
class FirstBuySeedsTutorialService final : public TutorialStarter {
public:
    FirstBuySeedsTutorialService(Di::Container& container, UIMainService& windows);

private:
    bool IsGoodMoment(const GameState& state) const override;

    UIMainService& _windows;
};

} // namespace Furrow
