#include "Core/Characters/CharacterFactory.h"

#include "Core/Characters/Character.h"
#include "Core/Characters/CharacterConfig.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Loot/DroppedItem.h"

namespace Furrow {

PackedEntity CharacterFactory::CreateCharacter(const CharacterConfig& config, Vec3 position, Quat rotation) {
    const PackedEntity character = _factory.CreateAndInit(*config.Prefab, position, rotation);
    character.GetOrCreate<Character>();
    character.GetOrCreate<DropCollector>();
    return character;
}

} // namespace Furrow
