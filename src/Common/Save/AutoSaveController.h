#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

class AssetProvider;
class SaveService;

/// Saves on a period, and whenever the app might not come back: on a pause always, on a loss of focus unless it saved
/// under `MinTimeBetweenSaves` ago. Its clocks run in real time, so that a paused game still saves.
class AutoSaveController final : public Component {
public:
    static constexpr double MinTimeBetweenSaves = 10;

    void SetContent(SaveService& saveService, AssetProvider& assetProvider);
    void TryAutoSave(bool force);
    bool CanAutoSave() const { return _currentTimeBetweenSaves >= MinTimeBetweenSaves; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void OnPauseChanged(bool paused);
    void OnSceneLoaded();

    SaveService* _saveService = nullptr;
    AssetProvider* _assetProvider = nullptr;
    double _currentTimeBetweenSaves = 0;
    double _currentAutoSavePeriod = 0;
    Subscriptions _subscriptions;
};

} // namespace Furrow
