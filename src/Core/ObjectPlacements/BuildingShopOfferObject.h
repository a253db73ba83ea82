#pragma once

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

class BushConfig;
class DecorationConfig;
class IBuildingShopItemConfig;

/// The shop item that a placed object counts against.
struct BuildingShopOfferObject {
    const IBuildingShopItemConfig* Config = nullptr;
};

/// Names a shop item of either kind.
class BuildingShopOfferObjectData {
public:
    /// Null when it names none.
    const IBuildingShopItemConfig* Config() const;
    // Whether each of the two fields is still to be chosen from.
    bool ShowDecorationConfig() const { return !_bushConfig; }
    bool ShowBushConfig() const { return !_decorationConfig; }

    void Fields(FieldVisitor& field);

private:
    const DecorationConfig* _decorationConfig = nullptr;
    const BushConfig* _bushConfig = nullptr;
};

class BuildingShopOfferObjectComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    BuildingShopOfferObjectData _data;
};

} // namespace Furrow
