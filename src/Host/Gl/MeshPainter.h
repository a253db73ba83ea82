#pragma once

#include <span>
#include <unordered_map>

#include "Engine/Render/DrawList.h"
#include "Host/Gl/GlObjects.h"
#include "Host/Gl/GlRenderer.h"

namespace Furrow::Host {

/// Draws batches with whatever program is in use, uploading each mesh the first time it is seen.
class MeshPainter {
public:
    /// The instances that the batches drawn next refer to.
    void SetInstances(std::span<const Render::Instance> instances);
    /// Draws each of the batch's instances so many times.
    void Draw(const Render::Batch& batch, int repeats = 1);
    void Draw(std::span<const Render::Batch> batches);

    DrawStatistics Statistics;

private:
    struct Uploaded {
        GlVertexArray Layout;
        GlBuffer Vertices;
        GlBuffer Indices;
    };

    void Bind(const Render::Mesh& mesh);

    std::unordered_map<std::uint32_t, Uploaded> _meshes;
    GlBuffer _instances;
};

} // namespace Furrow::Host
