#pragma once

#include "Common/Ecs/Events/EventsBus.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

class AssetProvider;
class CharacterConfig;
class CharacterFactory;
class CharacterProvider;
class ISpawnCharacterDummyHolder;
class MapInfoProvider;

struct SpawnCharacterEvent : IEventSingleton {
    const Furrow::CharacterConfig* CharacterConfig = nullptr;
    Vec3 SpawnPosition;
    Quat SpawnRotation;
};

/// On a scene's spawn point: the box in the world that the player can get to. A saved pose outside it is not used.
class CharacterSpawnArea final : public Component {
public:
    bool Contains(Vec3 point) const { return _area.Contains(point); }
    const Bounds& Area() const { return _area; }

    void Fields(FieldVisitor& field) override;

private:
    Bounds _area;
};

/// Makes the player in the scene's first update pass, where the last game was left.
class SpawnCharacterSystem final : public Ecs::IInitSystem, public Ecs::IRunSystem {
public:
    SpawnCharacterSystem(EventsBus& events, AssetProvider& assets, ISpawnCharacterDummyHolder& scene,
                         MapInfoProvider& map, CharacterFactory& factory, CharacterProvider& character)
        : _events(events), _assets(assets), _scene(scene), _map(map), _factory(factory), _character(character) {}

    void Init() override;
    void Run() override;

private:
    bool IsSavedPositionUsable(Vec3 position) const;

    EventsBus& _events;
    AssetProvider& _assets;
    ISpawnCharacterDummyHolder& _scene;
    MapInfoProvider& _map;
    CharacterFactory& _factory;
    CharacterProvider& _character;
};

} // namespace Furrow
