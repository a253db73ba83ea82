#pragma once

#include <string>

#include "Common/Ecs/PackedEntity.h"
#include "Engine/Content/Resources.h"
#include "Support/GameTest.h"

namespace Furrow {

/// The shipped content with one piece of text replaced in one file. Throws when the text is not there.
std::unique_ptr<Resources> ContentWith(const std::string& file, const std::string& text,
                                       const std::string& replacement);
/// The same, made once for the whole test program, for fixtures whose every test plays on one variant.
const Resources& SharedContentWith(const std::string& file, const std::string& text, const std::string& replacement);

/// A game, with short ways to the objects of the farm.
class FarmTest : public GameTest {
protected:
    using GameTest::GameTest;

    static PackedEntity EntityOf(std::string_view name);
    /// Empty for a free bed.
    static PackedEntity PlantOn(std::string_view bed);
    static int WeedsOn(std::string_view bed);

    /// Without a seed or a tool.
    PackedEntity Sow(std::string_view bed, const std::string& seedId);
    /// As the player's tool would, and then lets a frame pass.
    void Hit(PackedEntity target, float damage);
};

} // namespace Furrow
