#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow::Render {

class Material;
struct Mesh;
struct ModelPart;

/// Coloured primitives that merge into one mesh. See docs/content/models.md.
class Model final : public Asset {
public:
    Model();
    ~Model() override;

    /// Built when it is first asked for, so a run that draws nothing pays nothing.
    const Render::Mesh& Mesh() const;
    /// The far mesh; or the near one again, when it would save too little to be worth a draw call.
    const Render::Mesh& FarMesh() const;
    const Furrow::Bounds& Bounds() const;
    /// What a renderer that names no material draws it with.
    const Render::Material& Material() const;

    const std::vector<ModelPart>& Parts() const { return _parts; }
    float Sway() const { return _sway; }
    float GroundShade() const { return _groundShade; }
    Quat IconTurn() const { return _iconTurn; }
    float IconZoom() const { return _iconZoom; }
    /// False while its parts are being read, which is how a model that contains itself is caught.
    bool IsRead() const { return _read; }

    void Fields(FieldVisitor& field) override;

private:
    std::vector<ModelPart> _parts;
    const Render::Material* _material = nullptr;
    float _sway = 0;
    float _groundShade = 0.2f;
    Quat _iconTurn;
    float _iconZoom = 1;
    bool _read = false;
    mutable std::shared_ptr<const Render::Mesh> _mesh;
    mutable std::shared_ptr<const Render::Mesh> _farMesh;
};

} // namespace Furrow::Render
