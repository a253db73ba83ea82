#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/StillShadows.h"

namespace Furrow::Render {

class Camera;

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
    float DistanceTo(const Bounds& bounds) const;
    const Mesh& MeshToShow(const Model& model, const MeshRenderer::Placed& place) const;
    static void Place(Item& item, const Mat4& world);
    void Aim(const Camera& camera);
    void MarkHeld(const Node& node) const;
    void AddCaster(const Item& item, const Bounds& bounds, bool still);
    void FlushStillCasters();
    void AddVisible(Item item, const Bounds& bounds, bool held);
    void Flush(std::vector<Item>& items, Order order, std::vector<Batch>& batches);

    DrawList* _list = nullptr;
    std::uint64_t _build = 0;
    double _now = 0;
    Frustum _view;
    Frustum _sunView;
    std::uint64_t _sunHash = 0;
    std::vector<Item> _opaque, _transparent, _held, _stillCasters, _movingCasters, _patchCasters;
    /// Has an entry for each of the still casters, in their order.
    StillShadows _stillShadows;

    // Working space, kept between builds.
    std::vector<const Item*> _sorted;
    std::vector<std::pair<float, Batch>> _runs;
};

} // namespace Furrow::Render
