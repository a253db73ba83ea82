#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Characters/Character.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class MapInfoProvider;

/// Keeps the player's pose in the map's state, ready for whenever the game is saved.
class CharacterSavePositionAndRotationSystem final : public Ecs::IRunSystem {
public:
    CharacterSavePositionAndRotationSystem(Ecs::World& world, MapInfoProvider& map) : _characters(world), _map(map) {}

    void Run() override;

private:
    Ecs::Filter<Inc<Character, TransformComponent>> _characters;
    MapInfoProvider& _map;
};

} // namespace Furrow
