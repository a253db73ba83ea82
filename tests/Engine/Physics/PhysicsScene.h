/*
 * Gives tests a running scene with physics and a small set of content. The members are built
 * first, then the constructor puts the content to use and lays the floor. Tests add boxes or
 * copies of templates, and nothing moves until Wait runs frames of a sixtieth of a second.
 */
#pragma once

#include <gtest/gtest.h>

#include "Engine/Application/EngineTypes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {

/// A run with a floor whose top is at y = 0, a few templates, and the layer "Ghost", which collides with nothing.
class PhysicsScene : public testing::Test {
protected:
    // The index of "Ghost" in the Names of the Layers file below, so the two must change together.
    static constexpr int Ghost = 1;

    PhysicsScene() {
        Content.UseInThisRun();
        // One unit thick with its centre at -0.5, which puts the top at 0.
        AddBox({0, -0.5f, 0}, {400, 1, 400});
    }

    static Physics::BoxCollider& AddBox(Vec3 center, Vec3 size) {
        Node& node = Node::Create("Box");
        node.SetPosition(center);
        auto& box = node.AddComponent<Physics::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    Node& Add(std::string_view prefab, Vec3 position) {
        return Instantiate(Content.LoadPrefab(prefab), position, Quat());
    }

    void Wait(double seconds) {
        // Rounds to whole frames: 0.1 seconds run 6 frames, and less than half a frame runs none.
        for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) Run.RunFrame(1.0 / 60);
    }

    // Static, because it is called while the members are still being built.
    static TypeRegistry Types() {
        TypeRegistry types;
        RegisterEngineTypes(types);
        return types;
    }

    // Declared before Run, so it is built earlier and destroyed later. Tests rely on the sizes: a
    // Person's capsule reaches from 1.1 - 0.7 = 0.4 to 1.8, so it does not touch the floor.
    const Resources Content{
        Types(),
        {{"Layers", R"({"Type": "Layers", "Names": ["Default", "Ghost"], "Ignore": [["Ghost", "*"]]})"},
         {"Ball", R"({"Components": {"SphereCollider": {"Radius": 0.25}, "Rigidbody": {}}})"},
         {"Dumbbell", R"({"Components": {"Rigidbody": {}}, "Children": [
            {"Name": "Left", "Position": [-1, 0, 0], "Components": {"BoxCollider": {"Size": 0.5}}},
            {"Name": "Right", "Position": [1, 0, 0], "Components": {"BoxCollider": {"Size": 0.5}}}]})"},
         {"Person", R"({"Components": {"CapsuleCollider": {"Center": [0, 1.1, 0], "Radius": 0.35, "Height": 1.4},
            "Rigidbody": {"UseGravity": false, "FreezeRotation": true, "Friction": 0}}})"},
         {"Walker", R"({"Components": {"PathAgent": {"Speed": 2}}})"}}};
    Runtime Run;
};

} // namespace Furrow
