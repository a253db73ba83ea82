#pragma once

#include <optional>
#include <string_view>

#include "Common/Save/GameState.h"
#include "Engine/Base/Json.h"

/// Turns the stored text back into the saved game, in time linear in its length.
namespace Furrow::SaveReader {

/// What to make of a member that a record does not have, one byte away from one of its own that the text lacks.
enum class DamagedNames {
    /// The text is damaged, and throws.
    Refuse,
    /// It is read as that member: for a text that is all there is left of a farm.
    Mend,
};

/// A member that is missing keeps its default, and so does a record or a list that is null; an unknown member is
/// ignored, and a number too large for its member saturates. Anything else that does not fit throws `JsonError`:
/// guessing would lose data for good at the next save.
GameState FromText(std::string_view text, DamagedNames names = DamagedNames::Refuse);

// For the converters.
std::optional<int> ParseInt(std::string_view text);
/// Null counts as an empty object.
const Json::Object& MembersOf(const Json& json);
void ReadMember(const Json& object, std::string_view name, int& value);

} // namespace Furrow::SaveReader
