/*
 * Builds a `GameState` out of parsed JSON by letting the type of each field choose its reader.
 * `FromText` enters `Values` at the root record; the overload for records walks that record's
 * member table in `SaveLayout` and calls `Read` again for each field, down to plain values. The
 * fields already hold their defaults, so a name that is not found just leaves its field alone. The
 * template argument settles how a near miss in a name is handled: `Refuse` throws in `Check`,
 * `Mend` lets `Find` fall back to the near name. Errors are exceptions, so a caller gets a
 * complete state or none.
 */
#include "Common/Save/SaveReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <span>

#include "Common/Save/SaveLayout.h"

namespace Furrow::SaveReader {
namespace {

/// Of two members with one name the later counts.
const Json* FindLast(const Json& object, std::string_view name) {
    const Json::Object& members = MembersOf(object);
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.Name == name; });
    // The pointer looks into `object` and is good only as long as that lives.
    return found == members.rend() ? nullptr : &found->Value;
}

/// One byte changed, added or left out.
bool IsOneEditApart(std::string_view one, std::string_view other) {
    // With the longer one first, `mismatch` below walks the length of the shorter and cannot run
    // past either end.
    if (one.size() < other.size()) std::swap(one, other);
    if (one.size() - other.size() > 1) return false;
    const auto [left, right] = std::mismatch(other.begin(), other.end(), one.begin());
    const std::size_t at = static_cast<std::size_t>(left - other.begin());
    // No difference within the shorter one: equal lengths mean the same name, which is no edit,
    // and otherwise one byte was added at the end.
    if (at == other.size()) return one.size() != other.size();
    // "States" and "Stats" part at index 4; skipping the extra byte of the longer leaves "s" on
    // both sides, so they are one edit apart. Two swapped letters count as two edits.
    return one.size() == other.size() ? one.substr(at + 1) == other.substr(at + 1)
                                      : one.substr(at + 1) == other.substr(at);
}

/// For a name that the text lacks: the last member, under a name that the record does not have, one byte away from it.
/// No two names of a record lie within two bytes of each other, so such a member stands for one of them at most.
const Json* FindDamaged(const Json& object, std::string_view name, std::span<const std::string_view> names) {
    const Json::Object& members = MembersOf(object);
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](const JsonMember& member) {
        return IsOneEditApart(member.Name, name) && std::find(names.begin(), names.end(), member.Name) == names.end();
    });
    return found == members.rend() ? nullptr : &found->Value;
}

/// A name that a record does not have, one byte away from one of its own that the text lacks, is that member
/// damaged. Read on, it would quietly give the member a new game's value, which the next save would make for good.
/// A later layout's new members stand beside all the old ones, so they never look like this.
void RefuseDamagedNames(const Json& json, std::span<const std::string_view> names) {
    const Json::Object& members = MembersOf(json);
    const auto isIn = [&](std::string_view name) {
        return std::any_of(members.begin(), members.end(),
                           [&](const JsonMember& member) { return member.Name == name; });
    };
    for (const JsonMember& member : members) {
        if (std::find(names.begin(), names.end(), member.Name) != names.end()) continue;
        for (const std::string_view name : names) {
            // A near name is ignored like any unknown one when the proper name is there too. The
            // comparison comes first, so the members are searched again only for a near name.
            if (IsOneEditApart(member.Name, name) && !isIn(name)) {
                throw JsonError(fmt::format("The member {} looks like {} damaged",
                                            Json::Quote(member.Name.substr(0, 100)), Json::Quote(name)));
            }
        }
    }
}

// The array is built once for each record type and is static because the span returned only points
// to it.
template <class Record>
std::span<const std::string_view> NamesOf() {
    static const auto names = std::apply(
        [](const auto&... members) { return std::array<std::string_view, sizeof...(members)>{members.Name...}; },
        SaveLayout::Members<Record>);
    return names;
}

constexpr std::string_view StatesNames[] = {"States", "IsEmpty"};

double RealIn(const Json& json) {
    if (json.IsString()) {
        if (json.AsString() == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (json.AsString() == "Infinity") return std::numeric_limits<double>::infinity();
        if (json.AsString() == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    return json.AsNumber();
}

/// One overload for each kind of value. They are members so that each can call any other.
template <DamagedNames Names>
struct Values {
    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
    static void Read(const Json& json, int& value) { value = Math::ToInt(json.AsNumber()); }
    static void Read(const Json& json, float& value) { value = static_cast<float>(RealIn(json)); }
    static void Read(const Json& json, double& value) { value = RealIn(json); }
    static void Read(const Json& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }
    static void Read(const Json& json, SavedId& value) { value = json.IsNull() ? SavedId() : SavedId(json.AsString()); }

    static void Read(const Json& json, std::int64_t& value) {
        // A whole number skips the detour through `double`, which is exact only up to 2^53:
        // 9007199254740993 would come back as 9007199254740992.
        value = json.IsInteger() ? json.AsInteger() : Math::ToInt64(json.AsNumber());
    }

    // Here and in the next two overloads the parts are looked up by exact name in both modes, and
    // a missing part keeps its value.
    static void Read(const Json& json, Vec3& vector) {
        Member(json, "x", vector.x);
        Member(json, "y", vector.y);
        Member(json, "z", vector.z);
    }

    static void Read(const Json& json, Quat& rotation) {
        Member(json, "x", rotation.x);
        Member(json, "y", rotation.y);
        Member(json, "z", rotation.z);
        Member(json, "w", rotation.w);
    }

    static void Read(const Json& json, std::pair<std::string, double>& pair) {
        Member(json, "Item1", pair.first);
        Member(json, "Item2", pair.second);
    }

    static void Read(const Json& json, EntityState& state) {
        // Only the first name belongs to this record, so "IsEmpty" is an unknown member here.
        const std::span<const std::string_view> names(StatesNames, 1);
        Check(json, names);
        const Json* records = Find(json, "States", names);
        if (!records || records->IsNull()) return;
        for (const Json& record : records->Items()) {
            if (!record.IsNull()) state.AddState(ReadTagged(record));
        }
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // Null leaves the optional as it was, while an empty object for a record gives a value
        // made of defaults.
        if (!json.IsNull()) Read(json, value.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (json.IsNull()) return;
        for (const Json& item : json.Items()) {
            // Null items are dropped, so `[1, null, 2]` gives two elements.
            if (!item.IsNull()) Read(item, list.emplace_back());
        }
    }

    template <class T>
    static void Read(const Json& json, OrderedMap<std::string, T>& map) {
        // The key is added before its value is read, so a null record still leaves an entry with
        // defaults.
        for (const JsonMember& member : MembersOf(json)) Read(member.Value, map[member.Name]);
    }

    template <class T>
    static void Read(const Json& json, OrderedMap<int, T>& map) {
        for (const JsonMember& member : MembersOf(json)) {
            // Different spellings can meet in one entry: " +7 " and "7" are both key 7.
            const std::optional<int> key = ParseInt(member.Name);
            if (!key) throw JsonError("A key is no integer");
            Read(member.Value, map[*key]);
        }
    }

    template <class T>
    static void Read(const Json& json, SaveStates<T>& states) {
        // "IsEmpty" is listed so that it counts as known, but its value is not read.
        Check(json, StatesNames);
        if (const Json* entries = Find(json, "States", StatesNames)) ReadEntries(*entries, states);
    }

    // Takes the types that no overload above fits better, and needs a member table for them. The
    // names are checked after the members, so damage inside a nested record is reported before
    // damage at this level.
    template <class Record>
    static void Read(const Json& json, Record& record) {
        SaveLayout::ForEach(SaveLayout::Members<Record>, [&](const auto& member) { Member(json, record, member); });
        Check(json, NamesOf<Record>());
    }

    static void Check(const Json& json, std::span<const std::string_view> names) {
        if constexpr (Names == DamagedNames::Refuse) RefuseDamagedNames(json, names);
    }

    /// The member under one of a record's names.
    static const Json* Find(const Json& object, std::string_view name, std::span<const std::string_view> names) {
        const Json* found = FindLast(object, name);
        if constexpr (Names == DamagedNames::Mend) {
            if (!found) found = FindDamaged(object, name, names);
        }
        return found;
    }

    template <class T>
    static void ReadEntries(const Json& json, SaveStates<T>& states) {
        for (const JsonMember& member : MembersOf(json)) {
            // Clearing first makes a repeated id start from a fresh record instead of mixing two.
            // It comes before the null test, so a later null removes the earlier entry.
            states.ClearById(member.Name);
            if (!member.Value.IsNull()) Read(member.Value, states.GetOrCreateState(member.Name));
        }
    }

    static std::unique_ptr<IEntitySaveState> ReadTagged(const Json& json) {
        const Json::Object& members = json.Members();
        // The tag must be the very first member; anywhere else it counts as missing.
        if (members.empty() || members.front().Name != SaveLayout::TagKey) throw JsonError("A record has no type tag");
        const std::string_view tag = members.front().Value.AsString();
        std::unique_ptr<IEntitySaveState> made;
        SaveLayout::ForEach(SaveLayout::EntityRecords, [&]<class Record>(SaveLayout::Tagged<Record> tagged) {
            // The tag has to be the full name followed by exactly the suffix, so a type whose name
            // merely begins another's does not match.
            if (!tag.starts_with(tagged.FullName) || tag.substr(tagged.FullName.size()) != SaveLayout::TagSuffix)
                return;
            made = std::make_unique<Record>();
            // The cast back to `Record` picks the overload that reads by member table.
            Read(json, static_cast<Record&>(*made));
        });
        // Skipping the record instead would drop it from the next save.
        if (!made) throw JsonError("A record has the unknown type tag " + Json::Quote(tag.substr(0, 100)));
        return made;
    }

    template <class T>
    static void Member(const Json& object, std::string_view name, T& value) {
        if (const Json* json = FindLast(object, name)) Read(*json, value);
    }

    template <class Record, class Value, class Converter>
    static void Member(const Json& object, Record& record, const SaveLayout::Member<Record, Value, Converter>& member) {
        const Json* json = Find(object, member.Name, NamesOf<Record>());
        if (!json) return;
        if constexpr (std::is_same_v<Converter, SaveLayout::Plain>) {
            Read(*json, record.*member.Field);
        } else if constexpr (std::is_same_v<Converter, SaveLayout::EntriesOnly>) {
            ReadEntries(*json, record.*member.Field);
        } else {
            // The converter's result replaces the whole field, and the converter is handed null as
            // well.
            record.*member.Field = Converter::Read(*json);
        }
    }
};

} // namespace

GameState FromText(std::string_view text, DamagedNames names) {
    const Json json = Json::Parse(text);
    // Without this test a text of just `null` would read as a new game, since `MembersOf` takes
    // null for an empty object.
    if (!json.IsObject()) throw JsonError("The text is no object");
    GameState state;
    // The mode is a run-time value here but a template argument below, hence the two calls.
    if (names == DamagedNames::Mend) {
        Values<DamagedNames::Mend>::Read(json, state);
    } else {
        Values<DamagedNames::Refuse>::Read(json, state);
    }
    return state;
}

std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `from_chars` accepts no plus sign, so one is taken off. "+-5" keeps its plus and fails,
    // where "-5" would have been let through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12a", an empty text and a value outside the range of
    // `int` all give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

const Json::Object& MembersOf(const Json& json) {
    // Static, so that the reference returned for null stays valid.
    static const Json::Object none;
    return json.IsNull() ? none : json.Members();
}

void ReadMember(const Json& object, std::string_view name, int& value) {
    // The mode makes no difference here, as this `Member` neither checks names nor mends them.
    Values<DamagedNames::Refuse>::Member(object, name, value);
}

} // namespace Furrow::SaveReader
