#pragma once

namespace Furrow {

class GameStateProvider;

/// Brings a save of an older version up to date.
class SaveUpdaterService {
public:
    static constexpr int CurrentSaveVersion = 1;

    explicit SaveUpdaterService(GameStateProvider& gameState) : _gameState(gameState) {}

    /// A version that no step leads on from logs an error and stays as it is.
    void TryUpdateSave();
    bool IsNeedSaveUpdate() const;
    void TryUpdateFrom0To1();

private:
    int& Version() const;

    GameStateProvider& _gameState;
};

} // namespace Furrow
