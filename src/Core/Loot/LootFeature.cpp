/*
 * Registers the one system that this feature runs, the drop detection.
 */
#include "Core/Loot/LootFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Loot/DropsDetectionSystem.h"

namespace Furrow {

LootFeature::LootFeature(ISystemFactory& factory) { ProxyFeature(*this, factory).Add<DropsDetectionSystem>(); }

} // namespace Furrow
