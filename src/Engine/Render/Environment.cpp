/*
 * Reads the scene's lighting from content and offers it to the draw list, which uses the
 * environment enabled last.
 */
#include "Engine/Render/Environment.h"

#include "Engine/Content/Fields.h"
#include "Engine/Render/RenderScene.h"

namespace Furrow::Render {

void Environment::Fields(FieldVisitor& field) {
    field("ToSun", _lighting.ToSun);
    field("Sun", _lighting.Sun);
    field("SkyLight", _lighting.SkyLight);
    field("GroundLight", _lighting.GroundLight);
    field("Sky", _lighting.Sky);
    field("Haze", _lighting.Haze);
    field("HazeStart", _lighting.HazeStart);
    field("HazeHalf", _lighting.HazeHalf);
    field("ShadowCenter", _lighting.ShadowCenter);
    field("ShadowRadius", _lighting.ShadowRadius);
    // The shadow code divides by this height and scales the sun's view by it, so 0 would break
    // both.
    field.Require(_lighting.ToSun.y > 0, "the sun must be above the horizon");
    field.Require(_lighting.HazeHalf > _lighting.HazeStart, "HazeHalf must lie beyond HazeStart");
    field.Require(_lighting.ShadowRadius > 0, "ShadowRadius must be above 0");
}

void Environment::OnEnable() { RenderScene::Current().Environments.push_back(this); }

// The one enabled before it takes over, or the default lighting if none is left.
void Environment::OnDisable() { std::erase(RenderScene::Current().Environments, this); }

} // namespace Furrow::Render
