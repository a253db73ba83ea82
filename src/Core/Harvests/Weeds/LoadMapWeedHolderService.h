#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

class WeedsFactory;

/// Writes the first weeds of the scene's holders into the save, the first time that each holder is seen.
class LoadMapWeedHolderService {
public:
    LoadMapWeedHolderService(Ecs::World& world, WeedsFactory& weeds) : _holders(world), _weeds(weeds) {}
    void Load();

private:
    void SaveFirstWeeds(const WeedsHolder& holder);

    Ecs::Filter<Inc<WeedsHolder, GuidHolder, EntityStateHolder>> _holders;
    WeedsFactory& _weeds;
};

} // namespace Furrow
