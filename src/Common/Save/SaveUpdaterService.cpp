/*
 * Lifts a state's version to 1 when it is 0 or less, and logs an error if it then still differs
 * from `CurrentSaveVersion`.
 */
#include "Common/Save/SaveUpdaterService.h"

#include "Common/Save/GameStateProvider.h"
#include "Engine/Base/Log.h"

namespace Furrow {

void SaveUpdaterService::TryUpdateSave() {
    if (IsNeedSaveUpdate()) TryUpdateFrom0To1();
    if (IsNeedSaveUpdate()) Log::Error("Need realize Updater to new version");
}

bool SaveUpdaterService::IsNeedSaveUpdate() const { return Version() != CurrentSaveVersion; }

void SaveUpdaterService::TryUpdateFrom0To1() {
    if (Version() <= 0) Version() = 1;
}

// Refers into the state itself, so assigning to it changes the state.
int& SaveUpdaterService::Version() const { return _gameState.State().GeneralState.CurrentSaveVersion; }

} // namespace Furrow
