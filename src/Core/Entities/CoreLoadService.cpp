#include "Core/Entities/CoreLoadService.h"

#include "Core/Entities/CoreInitializer.h"
#include "Core/Entities/EntityLoadService.h"
#include "Core/Entities/OfflineProcessor.h"
#include "Engine/Di/StartUpError.h"

namespace Furrow {

void CoreLoadService::Initialize() {
    try {
        _entities.Load();
        _loader.Load();
        _offline.Process();
    } catch (const std::exception& failure) {
        // The systems rely on every record being bound to its state, and half a farm must never be saved.
        throw Di::StartUpError(std::string("The farm cannot be loaded, and its save is left as it was: ") +
                               failure.what());
    }
}

} // namespace Furrow
