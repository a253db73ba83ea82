#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow {

class PlantFactory;

/// Writes the first plants of the scene's beds into the save, the first time that each bed is seen.
class LoadMapGardenBedsService {
public:
    LoadMapGardenBedsService(Ecs::World& world, PlantFactory& plants) : _beds(world), _plants(plants) {}
    void Load();

private:
    Ecs::Filter<Inc<GardenBed, GuidHolder, EntityStateHolder>> _beds;
    PlantFactory& _plants;
};

} // namespace Furrow
