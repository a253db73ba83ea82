#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {

namespace Render {
class Material;
class MeshRenderer;
} // namespace Render
class AEcsComponent;

/// The entity's materials may be tinted.
struct SetColorMaterial {};

struct SetColorMaterialRequest {
    Furrow::Color Color;
};

struct ReturnColorMaterialRequest {};

/// What a tint that swaps materials would have to put back. Property blocks need none of it.
struct IsDuringSetColorMaterial {
    std::vector<Ref<Render::MeshRenderer>> Renderers;
    std::vector<std::pair<const Render::Material*, Color>> ColorsByMaterial;
    std::vector<std::pair<Ref<Render::MeshRenderer>, const Render::Material*>> MaterialsByRenderer;
    bool WasSetColor = false;
    std::optional<Color> NewColor;
};

/// Recolours renderers through their property blocks, so that others with the same material keep their colours.
/// An entity takes the entities nested in it along; a converter stands for its own object alone.
namespace ProxySetColorMaterial {

void SetColor(PackedEntity entity, const Color& color);
void SetColor(const AEcsComponent& converter, const Color& color);
void ReturnColor(PackedEntity entity);
void ReturnColor(const AEcsComponent& converter);

} // namespace ProxySetColorMaterial

/// Carries out the frame's tint requests, and then its requests to take a tint off.
class SetColorMaterialSystem final : public Ecs::IRunSystem {
public:
    explicit SetColorMaterialSystem(Ecs::World& world) : _toTint(world), _toReturn(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<SetColorMaterial, SetColorMaterialRequest>> _toTint;
    Ecs::Filter<Inc<SetColorMaterial, ReturnColorMaterialRequest>> _toReturn;
};

} // namespace Furrow
