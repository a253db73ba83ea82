/*
 * Offers the farm scene's nodes and data through three narrow interfaces, so that a user can
 * depend on just the part it needs. `CoreSceneData` implements them all by returning references to
 * its own members, which are valid only as long as it lives.
 */
#pragma once

#include "Common/Ecs/SceneData.h"
#include "Core/Tutorials/SceneTutorialElementsData.h"

namespace Furrow::Render {
class Environment;
}

namespace Furrow {

class PatrolZoneComponent;

class ISpawnCharacterDummyHolder {
public:
    virtual ~ISpawnCharacterDummyHolder() = default;
    /// Where the player stands in a new game.
    virtual const Ref<Node>& SpawnCharacterDummy() const = 0;
};

class IPatrolZonesHolder {
public:
    virtual ~IPatrolZonesHolder() = default;
    virtual const Ref<PatrolZoneComponent>& CharacterBasePatrolZone() const = 0;
};

class ISceneTutorialElementsHolder {
public:
    virtual ~ISceneTutorialElementsHolder() = default;
    // The type is written with `Furrow::` because the method has the same name and hides it inside
    // the class.
    virtual const Furrow::SceneTutorialElementsData& SceneTutorialElementsData() const = 0;
};

/// The farm's scene data. The scene container binds it, also as `SceneData` and as each of its interfaces.
class CoreSceneData final : public SceneData,
                            public ISpawnCharacterDummyHolder,
                            public IPatrolZonesHolder,
                            public ISceneTutorialElementsHolder {
public:
    const Ref<Node>& SpawnCharacterDummy() const override { return _spawnCharacterDummy; }
    const Ref<PatrolZoneComponent>& CharacterBasePatrolZone() const override { return _characterBasePatrolZone; }
    const Furrow::SceneTutorialElementsData& SceneTutorialElementsData() const override {
        return _sceneTutorialElementsData;
    }

    // Has to run before the getters are of use, since the references they return are to members
    // that are filled here.
    void Fields(FieldVisitor& field) override;

private:
    Ref<Render::Environment> _light;
    Ref<Node> _spawnCharacterDummy;
    Ref<PatrolZoneComponent> _characterBasePatrolZone;
    Furrow::SceneTutorialElementsData _sceneTutorialElementsData;
};

} // namespace Furrow
