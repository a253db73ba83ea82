#include "Core/Entities/CoreLoadService.h"

#include "Core/Entities/CoreInitializer.h"
#include "Core/Entities/EntityLoadService.h"
#include "Core/Entities/OfflineProcessor.h"

namespace Furrow {

void CoreLoadService::Initialize() {
    _entities.Load();
    _loader.Load();
    _offline.Process();
}

} // namespace Furrow
