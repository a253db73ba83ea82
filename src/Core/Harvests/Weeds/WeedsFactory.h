#pragma once

#include <string>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class AssetProvider;
class CoreFactory;
class EntityState;
struct PrefabData;
struct PrefabDataType;

/// Makes saved weeds. Every way throws for a template that is not registered.
class WeedsFactory {
public:
    WeedsFactory(AssetProvider& assets, CoreFactory& factory) : _assets(assets), _factory(factory) {}

    PackedEntity Create(const PrefabDataType& type, Vec3 position, Quat rotation, const std::string& guid);
    PackedEntity CreateRandom(Vec3 position, Quat rotation, const std::string& guid);
    /// Writes only the states, from which the load will make the weed.
    EntityState& CreateRandomForSave(Vec3 position, Quat rotation, const std::string& guid);

    /// Lets a weed come up on a free spot of the holder. False when there is none.
    bool GrowOn(PackedEntity holder);

    /// Stands the weed on that spot, and links the two. The holder's saved entry is the caller's to add.
    static void ConnectWeedWithHolder(PackedEntity weed, PackedEntity holder, int dummyIndex);

private:
    const PrefabDataType& RandomType() const;
    const PrefabData& PrefabOf(const PrefabDataType& type) const;

    AssetProvider& _assets;
    CoreFactory& _factory;
};

} // namespace Furrow
