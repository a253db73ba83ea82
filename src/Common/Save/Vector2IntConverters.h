#pragma once

#include "Common/Save/EntitySaveStates.h"

/// The stored forms of grid cells. Reading throws `JsonError` for a value of the wrong kind.
namespace Furrow {

class Json;
class SaveWriter;

/// `{"x":3,"y":-1}`.
struct Vector2IntConverter {
    static void Write(SaveWriter& writer, Vec2Int cell);
    static Vec2Int Read(const Json& json);
};

/// An array of those, or null.
struct Vector2IntListConverter {
    using Value = decltype(GridObjectState::Cells);

    static void Write(SaveWriter& writer, const Value& cells);
    static Value Read(const Json& json);
};

/// `{"3,-1":"id"}`. Reading skips a name that is no cell.
struct Vector2IntToStringDictionaryConverter {
    using Value = decltype(GridState::CellToObjectIdMap);

    static void Write(SaveWriter& writer, const Value& ids);
    static Value Read(const Json& json);
};

/// `{"id":[{"x":3,"y":4,"magnitude":5.0}]}`.
struct StringToVector2IntListDictionaryConverter {
    using Value = decltype(GridState::ObjectIdToCellsMap);

    static void Write(SaveWriter& writer, const Value& cells);
    static Value Read(const Json& json);
};

} // namespace Furrow
