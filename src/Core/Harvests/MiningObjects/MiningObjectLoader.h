#pragma once

#include "Core/Entities/StateLoader.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"

namespace Furrow {

/// Works out from the health that is left what a harvest has given already, so that nothing is given twice.
class MiningObjectInitializer {
public:
    void TryInitialize(PackedEntity entity, EntityState* entityState) const;
};

class MiningObjectLoader final : public StateLoader<MiningObjectInitializer, MiningObject> {
public:
    using StateLoader::StateLoader;
};

} // namespace Furrow
