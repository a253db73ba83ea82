/*
 * Sets up a small running world for render tests out of JSON text. The constructor makes the
 * content current, then loads and instantiates the "Stage" prefab; a test changes nodes by path,
 * lets frames pass with Wait and reads the result through Look.
 */
#pragma once

#include <string>

#include "Engine/Application/EngineTypes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Render/DrawList.h"

namespace Furrow::Render {

/// A run with a camera at the origin, looking along Z, and the given nodes. They may use the models "Cube" (red, 1 m,
/// centred) and "Ball".
class RenderStage {
public:
    // Run is already constructed when this body starts, though the initialiser list doesn't name
    // it. The nodes are pasted behind the camera as JSON objects with commas between them.
    explicit RenderStage(const std::string& nodes) : Content(Types(), Files(nodes)) {
        Content.UseInThisRun();
        _root = Instantiate(Content.LoadPrefab("Stage"));
    }

    static TypeRegistry Types() {
        TypeRegistry types;
        RegisterEngineTypes(types);
        return types;
    }

    // The path must lead to an existing node, as the result is followed without a check.
    Node& operator[](std::string_view path) const { return *_root->Find(path); }
    template <class T>
    T& Get(std::string_view path) const {
        return *(*this)[path].GetComponent<T>();
    }

    void Wait(double seconds) {
        // Runs frames of 0.02 seconds: 0.04 gives two, and 0 gives none.
        for (int frame = 0; frame < Math::RoundToInt(seconds * 50); ++frame) Run.RunFrame(0.02);
    }

    // The returned list is the stage's own and is filled anew by the next call, so an earlier
    // result changes with it.
    const DrawList& Look() {
        BuildDrawList(_list);
        return _list;
    }

    // Declared before the runtime and the root, so it is destroyed after both.
    const Resources Content;
    Runtime Run;

private:
    static ContentFiles Files(const std::string& nodes) {
        return {
            {"Cube", R"({"Type": "Model", "GroundShade": 0,
                         "Parts": [{"Box": 1, "Centered": true, "Color": "#C02020", "Tone": 0}]})"},
            {"Ball", R"({"Type": "Model", "Parts": [{"Sphere": 0.5}]})"},
            {"Stage", R"({"Children": [{"Name": "Camera", "Components": {"Camera": {}}}, )" + nodes + "]}"},
        };
    }

    Ref<Node> _root;
    DrawList _list;
};

// Adds up the instances, since one batch can stand for several.
inline unsigned InstancesIn(const std::vector<Batch>& batches) {
    unsigned count = 0;
    for (const Batch& batch : batches) count += batch.Count;
    return count;
}

} // namespace Furrow::Render
