/*
 * Takes each weed marked Destroy off its holder, both from the saved states, matched by guid, and
 * from the live entities, matched by packed entity.
 */
#include "Core/Harvests/Weeds/CheckDestroyWeedSystem.h"

#include "Core/Harvests/Weeds/WeedsHolder.h"

namespace Furrow {

void CheckDestroyWeedSystem::Run() {
    for (auto [entity, reference, guid] : _doomed) {
        auto* holder = reference.Entity.Find<WeedsHolder>();
        if (!holder) continue;
        const std::string& id = guid.Id;
        std::erase_if(holder->State->WeedStates, [&id](const auto& saved) { return saved.WeedGuidId == id; });
        std::erase(holder->WeedEntities, PackedEntity(_doomed.World().Pack(entity)));
    }
}

} // namespace Furrow
