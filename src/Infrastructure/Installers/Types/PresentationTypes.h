#pragma once

namespace Furrow {

class TypeRegistry;

/// Windows, widgets, tween descriptions, view actions and sounds.
void RegisterPresentationTypes(TypeRegistry& types);
/// Reward windows, the HUD's counters, and the icons that fly into them.
void RegisterRewardViewTypes(TypeRegistry& types);

} // namespace Furrow
