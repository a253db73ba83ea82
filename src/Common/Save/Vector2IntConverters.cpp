/*
 * Converts grid cells between memory and JSON, as objects, lists, or names such as "3,-1". The
 * list and map forms build on the single cell when reading, so any member besides x and y, such as
 * a magnitude, is ignored there.
 */
#include "Common/Save/Vector2IntConverters.h"

#include <fmt/core.h>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveWriter.h"
#include "Engine/Base/Text.h"

namespace Furrow {
namespace {

std::optional<Vec2Int> CellNamed(std::string_view name) {
    const std::size_t comma = name.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> x = SaveReader::ParseInt(name.substr(0, comma));
    const std::optional<int> y = SaveReader::ParseInt(name.substr(comma + 1));
    return x && y ? std::optional(Vec2Int(*x, *y)) : std::nullopt;
}

// Turns any scalar into text, so an id stored as the number 7 becomes "7" and null becomes empty.
// Whole numbers are tested before other numbers to keep them out of the formatting for reals.
std::string ObjectIdIn(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return json.AsBool() ? "True" : "False";
    if (json.IsInteger()) return std::to_string(json.AsInteger());
    return json.IsNumber() ? Text::Number(json.AsNumber()) : json.AsString();
}

} // namespace

void Vector2IntConverter::Write(SaveWriter& writer, Vec2Int cell) {
    writer.Open('{');
    writer.Member("x", cell.x);
    writer.Member("y", cell.y);
    writer.Close('}');
}

Vec2Int Vector2IntConverter::Read(const Json& json) {
    // Starts at zero, so that a coordinate which ReadMember leaves alone has a definite value.
    Vec2Int cell(0);
    SaveReader::ReadMember(json, "x", cell.x);
    SaveReader::ReadMember(json, "y", cell.y);
    return cell;
}

void Vector2IntListConverter::Write(SaveWriter& writer, const Value& cells) {
    // No list and an empty list stay apart: the first is null, the second [].
    if (!cells) return writer.WriteNull();
    writer.Open('[');
    for (const Vec2Int& cell : *cells) Vector2IntConverter::Write(writer, cell);
    writer.Close(']');
}

Vector2IntListConverter::Value Vector2IntListConverter::Read(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    std::vector<Vec2Int> cells;
    for (const Json& cell : json.Items()) {
        // Null items are dropped, so the list can come back shorter than it was stored.
        if (!cell.IsNull()) cells.push_back(Vector2IntConverter::Read(cell));
    }
    return cells;
}

void Vector2IntToStringDictionaryConverter::Write(SaveWriter& writer, const Value& ids) {
    writer.Open('{');
    for (const auto& [cell, id] : ids) writer.Member(fmt::format("{},{}", cell.x, cell.y), id);
    writer.Close('}');
}

Vector2IntToStringDictionaryConverter::Value Vector2IntToStringDictionaryConverter::Read(const Json& json) {
    Value ids;
    for (const JsonMember& member : SaveReader::MembersOf(json)) {
        // When two names give the same cell, the later one wins.
        if (const std::optional<Vec2Int> cell = CellNamed(member.Name)) ids[*cell] = ObjectIdIn(member.Value);
    }
    return ids;
}

void StringToVector2IntListDictionaryConverter::Write(SaveWriter& writer, const Value& cells) { writer.Write(cells); }

StringToVector2IntListDictionaryConverter::Value StringToVector2IntListDictionaryConverter::Read(const Json& json) {
    Value cells;
    for (const JsonMember& member : SaveReader::MembersOf(json)) {
        // A null list keeps its key, with no cells, and so is written as [] the next time.
        cells[member.Name] = Vector2IntListConverter::Read(member.Value).value_or(std::vector<Vec2Int>());
    }
    return cells;
}

} // namespace Furrow
