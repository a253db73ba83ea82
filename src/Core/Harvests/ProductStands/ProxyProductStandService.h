#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

class ProductConfig;
class ProxyLevelService;

/// Stocks stands.
class ProxyProductStandService {
public:
    explicit ProxyProductStandService(ProxyLevelService& levels) : _levels(levels) {}

    /// Moves as many whole units as fit from the giver to the stand. They are saved there at once, and then fly over.
    void StartAddingProducts(PackedEntity standEntity, PackedEntity giver, const ProductConfig& product);

private:
    ProxyLevelService& _levels;
};

} // namespace Furrow
