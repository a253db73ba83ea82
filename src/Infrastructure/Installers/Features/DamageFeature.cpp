/*
 * Orders the damage systems, with mining after the health check.
 */
#include "Infrastructure/Installers/Features/DamageFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Core/Damages/DamageSystems.h"
#include "Core/Harvests/MiningObjects/MiningSystem.h"

namespace Furrow {

DamageFeature::DamageFeature(ISystemFactory& factory) {
    // WasDamage is cleared first, so marks stay readable until the next pass.
    ProxyFeature(*this, factory)
        .DelHere<WasDamage>()
        .Add<DamageSystem>()
        .Add<HealthLossCheckSystem>()
        .Add<MiningSystem>();
}

} // namespace Furrow
