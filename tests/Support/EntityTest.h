#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Ecs/EcsFactory.h"
#include "Support/FarmTest.h"

namespace Furrow {

/// The running game, with objects of a test's own making added to it.
class EntityTest : public FarmTest {
protected:
    void SetUp() override { Game.Start(); }

    /// A template from its JSON text, which may name the game's layers and no other file.
    Prefab<> ReadTemplate(const std::string& text);
    /// An entity of such a template, at the pose that the text gives.
    PackedEntity Spawn(const std::string& text = "{}");

    Ecs::World& World() { return Resolve<Ecs::World>(); }
    static Node& NodeOf(PackedEntity entity) { return *entity.Get<SceneNodeComponent>().SceneNode; }

    template <class T>
    int CountOf() {
        return Ecs::Filter<Inc<T>>(World()).Count();
    }

private:
    std::vector<std::unique_ptr<Resources>> _templates;
};

} // namespace Furrow
