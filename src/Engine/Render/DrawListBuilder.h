#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Frustum.h"

namespace Furrow::Render {

class Camera;
class MeshRenderer;

Instance InstanceAt(const Mat4& world);

/// Takes what the drawables submit, drops what cannot be seen, and sorts the rest into as few batches as it can.
class DrawListBuilder {
public:
    void Build(DrawList& list);

    void AddRenderer(const MeshRenderer& renderer);
    void AddOutline(const MeshRenderer& renderer, const Color& color, float width);
    /// Something small that casts no shadow, such as a particle.
    void AddLoose(const Mesh& mesh, const Mat4& world, const Color& color, float glow);

private:
    struct Item {
        Render::Batch Batch;
        Render::Instance Instance;
        float Distance;
    };

    enum class Order { ByMesh, FarToNear };

    static Item ItemOf(const MeshRenderer& renderer);
    static void Place(Item& item, const Mat4& world);
    void Aim(const Camera& camera);
    void MarkHeld(const Node& node) const;
    void AddCaster(const Item& item, bool still);
    void AddVisible(Item item, const Bounds& bounds, bool held);
    void Flush(std::vector<Item>& items, Order order, std::vector<Batch>& batches);

    DrawList* _list = nullptr;
    std::uint64_t _build = 0;
    double _now = 0;
    Frustum _view;
    Frustum _sunView;
    std::vector<Item> _opaque, _transparent, _held, _stillCasters, _movingCasters;

    // Working space, kept between builds.
    std::vector<const Item*> _sorted;
    std::vector<std::pair<float, Batch>> _runs;
};

} // namespace Furrow::Render
