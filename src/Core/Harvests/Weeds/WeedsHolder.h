#pragma once

#include <optional>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Save/EntitySaveStates.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

/// The spots of a bed where weeds can grow, and the weeds on them.
struct WeedsHolder {
    int MaxWeedsCount = 0;
    std::vector<Ref<Node>> Dummies;
    std::vector<PackedEntity> WeedEntities;
    /// How many a bed of the scene has in a new game.
    int InitialWeedsCount = 0;
    WeedsHolderState* State = nullptr;

    bool IsFull() const { return static_cast<int>(WeedEntities.size()) >= MaxWeedsCount; }
    /// Any index will do: it wraps around. Throws when there are no spots.
    Node& GetDummy(int index) const;
    /// One of the spots that no saved weed has; nothing when all are taken.
    std::optional<int> GetRandomDummyIndex() const;
};

/// A holder's chance at the next check, while the settings ask for debugging.
struct WeedSpreadingDebug {
    float Probability = 0;
};

} // namespace Furrow
