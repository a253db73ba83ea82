/*
 * Turns a weed type into a prefab and lets the core factory build it, either as a live entity or
 * as saved states alone. Growing on a holder joins the steps: pick a free spot, create a random
 * weed there, link the two, and record the weed in the holder's state.
 */
#include "Core/Harvests/Weeds/WeedsFactory.h"

#include "Common/Guid/GuidGenerator.h"
#include "Common/Utils/RandomUtils.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Entities/MountEntity.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Harvests/Weeds/Weed.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

PackedEntity WeedsFactory::Create(const PrefabDataType& type, Vec3 position, Quat rotation, const std::string& guid) {
    return _factory.CreateAndInit(PrefabOf(type), position, rotation, guid);
}

PackedEntity WeedsFactory::CreateRandom(Vec3 position, Quat rotation, const std::string& guid) {
    return Create(RandomType(), position, rotation, guid);
}

EntityState& WeedsFactory::CreateRandomForSave(Vec3 position, Quat rotation, const std::string& guid) {
    return _factory.CreateForSave(PrefabOf(RandomType()), position, rotation, guid);
}

// Looks only for a free spot and does not compare with the holder's maximum, which the caller has
// to check first.
bool WeedsFactory::GrowOn(PackedEntity holder) {
    const auto& weeds = holder.Get<WeedsHolder>();
    const auto index = weeds.GetRandomDummyIndex();
    if (!index) return false;
    // The weed and its saved entry share this id, by which a load finds the weed again.
    const std::string guid = GuidGenerator::GenerateGuid();
    const Node& spot = weeds.GetDummy(*index);
    ConnectWeedWithHolder(CreateRandom(spot.Position(), spot.Rotation(), guid), holder, *index);
    // Until this entry is added, the spot still counts as free. Coming last, it also leaves no
    // entry behind when the creation throws.
    weeds.State->WeedStates.push_back({guid, *index});
    return true;
}

void WeedsFactory::ConnectWeedWithHolder(PackedEntity weed, PackedEntity holder, int dummyIndex) {
    auto& weeds = holder.Get<WeedsHolder>();
    MountEntity(weed, holder, weeds.GetDummy(dummyIndex));
    // This list decides whether the holder is full and how strongly it spreads, while the saved
    // entries decide which spots are free. Both have to be kept in step.
    weeds.WeedEntities.push_back(weed);
    weed.GetOrCreate<WeedHolderReference>().Entity = holder;
}

const PrefabDataType& WeedsFactory::RandomType() const {
    return RandomUtils::Random(_assets.Settings().HarvestSettings->WeedSpreadingSettings.WeedPrefabTypes);
}

const PrefabData& WeedsFactory::PrefabOf(const PrefabDataType& type) const {
    return _assets.Settings().PrefabsConfig->RequirePrefabData(type);
}

} // namespace Furrow
