/*
 * Tints entities through property blocks on their renderers, leaving the shared materials
 * unchanged. The system packs each requesting entity and passes it to the proxy, which finds the
 * converters at and under the entity's transform, then the renderers beneath each converter.
 * Returning a colour takes the same path but empties the blocks.
 */
#include "Common/Views/SetColorMaterial.h"

#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/Ecs/ProxyEcs.h"
#include "Engine/Render/MeshRenderer.h"

namespace Furrow {
namespace {

const Render::PropertyId ColorPropertyId = Render::PropertyToId("_Color");
const Render::PropertyId BaseColorPropertyId = Render::PropertyToId("_BaseColor");

std::vector<Render::MeshRenderer*> TintableRenderers(const AEcsComponent& converter) {
    auto renderers = ProxyEcs::GetComponentsInChildren<Render::MeshRenderer>(converter.SceneNode());
    // Renderers with outline materials are recognised by name and left out of both tinting and
    // returning.
    std::erase_if(renderers, [](const Render::MeshRenderer* renderer) {
        const std::string_view name = renderer->SharedMaterial().Name();
        return name.find("OutlineMask") != name.npos || name.find("OutlineFill") != name.npos;
    });
    return renderers;
}

std::vector<EntityEcsComponent*> EntitiesAtAndUnder(PackedEntity entity) {
    // Inactive children count too, so they have the right colour if they are shown later.
    return entity.Get<TransformComponent>().Transform->GetComponentsInChildren<EntityEcsComponent>(Inactive::Include);
}

} // namespace

void ProxySetColorMaterial::SetColor(PackedEntity entity, const Color& color) {
    for (const EntityEcsComponent* converter : EntitiesAtAndUnder(entity)) SetColor(*converter, color);
}

void ProxySetColorMaterial::SetColor(const AEcsComponent& converter, const Color& color) {
    for (Render::MeshRenderer* renderer : TintableRenderers(converter)) {
        // Starts from the block that the renderer already has, so that its other values are kept.
        Render::PropertyBlock block = renderer->GetPropertyBlock();
        for (const Render::PropertyId property : {BaseColorPropertyId, ColorPropertyId}) {
            // A material may have either property, both or neither; one that it lacks is skipped.
            if (renderer->SharedMaterial().HasProperty(property)) block.SetColor(property, color);
        }
        renderer->SetPropertyBlock(block);
    }
}

void ProxySetColorMaterial::ReturnColor(PackedEntity entity) {
    for (const EntityEcsComponent* converter : EntitiesAtAndUnder(entity)) ReturnColor(*converter);
}

void ProxySetColorMaterial::ReturnColor(const AEcsComponent& converter) {
    // An empty block drops every override on the renderer, not just the two colours.
    for (Render::MeshRenderer* renderer : TintableRenderers(converter)) renderer->SetPropertyBlock({});
}

void SetColorMaterialSystem::Run() {
    Ecs::World& world = _toTint.World();
    // Tints go first, so an entity in both queries ends up without a tint.
    for (auto [entity, request] : _toTint) ProxySetColorMaterial::SetColor(world.Pack(entity), request.Color);
    for (const Ecs::Entity entity : _toReturn) ProxySetColorMaterial::ReturnColor(world.Pack(entity));
}

} // namespace Furrow
