#pragma once

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Base/Math.h"

namespace Furrow {

class CharacterConfig;
class CoreFactory;

/// Makes the player, with all that the other features expect of it.
class CharacterFactory {
public:
    explicit CharacterFactory(CoreFactory& factory) : _factory(factory) {}

    PackedEntity CreateCharacter(const CharacterConfig& config, Vec3 position, Quat rotation);

private:
    CoreFactory& _factory;
};

} // namespace Furrow
