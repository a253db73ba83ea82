/*
 * Gives tests changed variants of the shipped content and direct access to beds, weeds and plants.
 * The lookups start from an object's name and go through its entity, and Sow and Hit act on the
 * game without the player's walking or tools.
 */
#include "Support/FarmTest.h"

#include <map>
#include <tuple>

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Guid/GuidGenerator.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Damages/Health.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/SourceFolder.h"

namespace Furrow {

std::unique_ptr<Resources> ContentWith(const std::string& file, const std::string& text,
                                       const std::string& replacement) {
    ContentFiles files = ReadContentFolder(std::string(SourceFolder()) + "/content");
    // Only the first match is replaced. If there is none, find returns npos and replace throws
    // std::out_of_range, as at does for an unknown file.
    files.at(file).replace(files.at(file).find(text), text.size(), replacement);
    return LoadGameContent(files);
}

const Resources& SharedContentWith(const std::string& file, const std::string& text, const std::string& replacement) {
    static std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<Resources>> made;
    auto& content = made[{file, text, replacement}];
    // If loading throws, the entry stays empty and the next call tries again. Entries are never
    // removed, so the returned reference stays valid.
    if (!content) content = ContentWith(file, text, replacement);
    return *content;
}

PackedEntity FarmTest::EntityOf(std::string_view name) { return Find(name).GetComponent<AEcsComponent>()->Entity(); }

PackedEntity FarmTest::PlantOn(std::string_view bed) {
    const auto* plant = EntityOf(bed).Find<GardenBedProductReference>();
    return plant ? plant->Entity : PackedEntity();
}

int FarmTest::WeedsOn(std::string_view bed) {
    return static_cast<int>(EntityOf(bed).Get<WeedsHolder>().WeedEntities.size());
}

PackedEntity FarmTest::Sow(std::string_view bed, const std::string& seedId) {
    const auto& seed = dynamic_cast<const PlantConfig&>(*Resolve<AssetProvider>().ItemConfigs().at(seedId));
    const std::string guid = GuidGenerator::GenerateGuid();
    const PackedEntity plant = Resolve<PlantFactory>().Create(seed, {}, {}, guid);
    // The bed's saved state names the plant by guid, and the call below links the live entities.
    // Both must point to the same plant.
    EntityOf(bed).Get<GardenBed>().State->ProductId = guid;
    PlantFactory::ConnectPlantWithGardenBed(plant, EntityOf(bed));
    return plant;
}

void FarmTest::Hit(PackedEntity target, float damage) {
    EcsFactory::AddNew(target.World(), DamageRequest{Resolve<CharacterProvider>().Entity(), target, damage});
    // The request is only an entity until a frame has run.
    Game.Frame();
}

} // namespace Furrow
