#pragma once

#include "Core/Entities/StateLoader.h"

namespace Furrow {

/// The demolition tool may clear this object.
struct Demolishable {};

/// Takes away, at every start, what the player has demolished.
class DemolitionInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

class DemolitionLoader final : public StateLoader<DemolitionInitializer> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow
