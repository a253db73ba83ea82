#include "Common/Save/AutoSaveController.h"

#include "Common/Save/SaveService.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void AutoSaveController::SetContent(SaveService& saveService, AssetProvider& assetProvider) {
    _saveService = &saveService;
    _assetProvider = &assetProvider;
}

void AutoSaveController::Awake() {
    SceneNode().KeepAcrossScenes();
    Runtime& runtime = Runtime::Current();
    _subscriptions += runtime.OnFocusChanged.Connect([this](bool focused) {
        if (!focused) TryAutoSave(false);
    });
    _subscriptions += runtime.OnPauseChanged.Connect([this](bool paused) { OnPauseChanged(paused); });
    _subscriptions += runtime.OnSceneLoaded.Connect([this](Scene&) { OnSceneLoaded(); });
    _subscriptions += runtime.OnQuit.Connect([this] { TryAutoSave(true); });
}

void AutoSaveController::Update() {
    _currentTimeBetweenSaves += Time::UnscaledDeltaTime();
    _currentAutoSavePeriod += Time::UnscaledDeltaTime();
    if (!_assetProvider || _currentAutoSavePeriod < _assetProvider->Settings().AutoSavePeriod) return;
    _currentAutoSavePeriod = 0;
    TryAutoSave(true);
}

void AutoSaveController::TryAutoSave(bool force) {
    if (!_saveService || !(force || CanAutoSave())) return;
    // A write that failed was no save, so it does not hold the next one off.
    if (_saveService->SaveGameState()) _currentTimeBetweenSaves = 0;
}

void AutoSaveController::OnPauseChanged(bool paused) {
    if (!_saveService) return;
    // A system may end a hidden app without a word, so what was done since the last save, however short ago, is
    // written before it goes.
    if (paused) TryAutoSave(true);
    // Coming back grants the time away; saving at once stamps it as granted, so that no later start grants it again.
    _saveService->SetInBackground(paused);
    if (!paused) TryAutoSave(true);
}

void AutoSaveController::OnSceneLoaded() {
    TryAutoSave(false);
    if (_saveService) _saveService->StampForSceneLoad();
}

} // namespace Furrow
