#pragma once

#include "Core/Interactions/InteractTargetSystem.h"

namespace Furrow {

/// Lets the player empty the cash box that they aim at.
class CollectProductStandProfitTargetSystem final : public InteractTargetSystem {
public:
    using InteractTargetSystem::InteractTargetSystem;

    void Run() override;

private:
    InteractActionType InteractType() const override { return InteractActionType::CollectProductStandProfit; }
    static bool AdditiveCheck(PackedEntity stand);
};

} // namespace Furrow
