/*
 * Overloads of Write pick the stored form of a value by its static type, and call each other for
 * whatever it contains. A type without an overload of its own is taken as a record, whose members
 * SaveLayout lists together with the converter for each. Converters get the writer back and use
 * its public calls, so brackets must be opened and closed in pairs, and each name followed by one
 * value.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Common/Save/SaveLayout.h"
#include "Engine/Base/Names.h"

namespace Furrow {

/// Turns the saved game, or any piece of it, into the stored text: compact JSON laid out by `SaveLayout`.
class SaveWriter {
public:
    template <class T>
    static std::string ToText(const T& value) {
        SaveWriter writer;
        writer.Write(value);
        // A member is not moved from on return by itself, so without the move the whole text would
        // be copied.
        return std::move(writer._text);
    }

    /// The name that the stored text knows a record by.
    template <class T>
    static std::string FullName() {
        std::string name = "Common.Save." + TypeName<T>();
        SaveLayout::ForEach(SaveLayout::EntityRecords, [&]<class Record>(SaveLayout::Tagged<Record> tagged) {
            // A record with a tag goes by the tag's name, which replaces the default built above.
            if (std::is_same_v<T, Record>) name = tagged.FullName;
        });
        return name;
    }

    void Open(char bracket);
    void Close(char bracket) { _text += bracket; }

    template <class T>
    void Member(std::string_view name, const T& value) {
        WriteName(name);
        Write(value);
    }

    void WriteNull() { WriteToken("null"); }
    void Write(bool value) { WriteToken(value ? "true" : "false"); }
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    void Write(const SavedId& value);
    void Write(Vec2Int cell);
    void Write(Vec3 vector);
    void Write(Quat rotation);
    void Write(const std::pair<std::string, double>& pair);
    void Write(const EntityState& state);

    template <class T>
    void Write(const std::optional<T>& value) {
        if (!value) return WriteNull();
        Write(*value);
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        Open('[');
        for (const T& item : list) Write(item);
        Close(']');
    }

    template <class T>
    void Write(const OrderedMap<std::string, T>& map) {
        Open('{');
        for (const auto& [key, value] : map) Member(key, value);
        Close('}');
    }

    template <class T>
    void Write(const OrderedMap<int, T>& map) {
        Open('{');
        // JSON names are strings, so the key 3 is stored as "3".
        for (const auto& [key, value] : map) Member(std::to_string(key), value);
        Close('}');
    }

    template <class T>
    void Write(const SaveStates<T>& states) {
        Open('{');
        WriteName("States");
        WriteEntries(states);
        Member("IsEmpty", states.IsEmpty());
        Close('}');
    }

    // Takes any type that matches no other overload exactly. A short, say, lands here rather than
    // being widened to int, and then needs an entry in SaveLayout::Members.
    template <class Record>
    void Write(const Record& record) {
        Open('{');
        WriteMembers(record);
        Close('}');
    }

private:
    // Defined in the source file, as are WriteNormalized and WriteReal, so these can be
    // instantiated only there.
    template <class T>
    struct Nesting;

    void WriteToken(std::string_view token);
    void WriteName(std::string_view name);
    void WriteTagged(const IEntitySaveState& record);
    void WriteNested(const Nesting<Vec3>& vector);
    void WriteNested(const Nesting<Quat>& rotation);
    template <class T>
    void WriteNormalized(const Nesting<T>& outer, T normalized);
    template <class T>
    void WriteReal(T value, int shortDigits, int exactDigits);

    template <class T>
    void WriteEntries(const SaveStates<T>& states) {
        Open('{');
        // Each state is dereferenced, so none may be null.
        for (const auto& [id, state] : states.States()) Member(id, *state);
        Close('}');
    }

    template <class Record>
    void WriteMembers(const Record& record) {
        SaveLayout::ForEach(SaveLayout::Members<Record>, [&](const auto& member) { WriteMember(record, member); });
    }

    template <class Record, class Value, class Converter>
    void WriteMember(const Record& record, const SaveLayout::Member<Record, Value, Converter>& member) {
        WriteName(member.Name);
        // Only the chosen branch is compiled for a member, so a converter needs a Write of its own
        // only when it is neither Plain nor EntriesOnly.
        if constexpr (std::is_same_v<Converter, SaveLayout::Plain>) {
            Write(record.*member.Field);
        } else if constexpr (std::is_same_v<Converter, SaveLayout::EntriesOnly>) {
            WriteEntries(record.*member.Field);
        } else {
            Converter::Write(*this, record.*member.Field);
        }
    }

    // Its last character is all that tells WriteToken where it stands, so whatever is appended
    // directly must leave a finished value, an opening bracket or a name's colon at the end.
    std::string _text;
};

} // namespace Furrow
