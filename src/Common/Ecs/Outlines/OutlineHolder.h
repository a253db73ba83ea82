#pragma once

#include <vector>

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow::Render {
class Outline;
}

namespace Furrow {

using OutlineList = std::vector<Ref<Render::Outline>>;

struct OutlineHolder {
    OutlineList Outlines;
};

/// The outline is wanted for as long as this is present.
struct OutlineRequest {
    Furrow::Color Color;
};

/// The outline is showing.
struct Outlined {};

struct OutlineAlways {};

/// Keeps the outline on its node out of any `OutlineHolder`.
class IgnoreOutlineControl final : public Component {};

class OutlineHolderComponent final : public HostEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
};

namespace ProxyOutline {

/// Those at and under the node, short of any nested entity.
OutlineList GetOutlines(const Node& root);
void SetSelect(const OutlineList& outlines, bool on);
inline void SetSelect(const OutlineHolder& holder, bool on) { SetSelect(holder.Outlines, on); }
void SetColor(const OutlineHolder& holder, const Color& color);

} // namespace ProxyOutline

} // namespace Furrow
