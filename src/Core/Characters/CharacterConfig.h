/*
 * Asset naming the prefab from which CharacterFactory makes the player.
 */
#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class CharacterConfig final : public Asset {
public:
    // Qualified because the member takes the type's name.
    Furrow::Prefab<> Prefab;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
