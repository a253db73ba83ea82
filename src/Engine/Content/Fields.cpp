/*
 * Fills records from JSON and copies them field by field, driven by the one list of fields that a
 * type gives in its Fields function. ReadRecord and CopyRecord hand that list a visitor, and the
 * visitor gets an untyped address with a pair of functions that know the type. Those functions
 * lead back through Codec to the ReadValue overloads or to a nested record, so both walks recurse.
 * The code after a call to Fail counts on Fail not returning. A read that fails may leave the
 * record partly filled, since values are written as they are met.
 */
#include "Engine/Content/Fields.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Base/Text.h"

namespace Furrow {
namespace {

class ReadingVisitor final : public FieldVisitor {
public:
    ReadingVisitor(const ValueReader& reader, std::string_view ignored)
        : _reader(reader), _ignored(ignored), _taken(reader.Members().size()) {}

    // Keeps the first unmet reason and lets the walk go on, so the Fields function must cope with
    // values that break its own conditions.
    void Require(bool condition, std::string_view reason) override {
        if (!condition && _unmet.empty()) _unmet = reason;
    }

    /// An unknown member comes first: a misspelt field is the likely cause of a condition that is not met.
    void Finish() const {
        for (std::size_t index = 0; index < _taken.size(); ++index) {
            const JsonMember& member = _reader.Members()[index];
            if (_taken[index] || (!_ignored.empty() && member.Name == _ignored)) continue;
            // Visit takes only the first member of a name. With "Speed" written twice, the second
            // stays untaken although the name is listed, hence "given twice".
            const bool known = std::find(_names.begin(), _names.end(), member.Name) != _names.end();
            _reader.Member(member).Fail(known ? "given twice"
                                              : fmt::format("unknown field; there are: {}", fmt::join(_names, ", ")));
        }
        if (!_unmet.empty()) _reader.Fail(_unmet);
    }

private:
    void Visit(std::string_view name, void* value, const Access& access) override {
        if (name == _ignored) _reader.Fail(fmt::format("this type lists a field \"{}\", which is reserved", name));
        _names.push_back(name);
        for (std::size_t index = 0; index < _taken.size(); ++index) {
            const JsonMember& member = _reader.Members()[index];
            if (member.Name != name) continue;
            _taken[index] = true;
            return access.Read(_reader.Member(member), value);
        }
    }

    // Held by reference, so the reader must outlive the visitor.
    const ValueReader& _reader;
    std::string_view _ignored;
    // One flag for each member of the JSON object, at the same index.
    std::vector<bool> _taken;
    // Views, not copies: the names passed to the visitor must last until Finish.
    std::vector<std::string_view> _names;
    // Empty means that no condition has failed, so a reason must have some text.
    std::string _unmet;
};

/// Walks the original to note where its fields are, and then the copy, whose fields come in the same order.
class CopyingVisitor final : public FieldVisitor {
public:
    // Starts on top of whatever the copies under way have pushed. If an outer record holds entries
    // 0 to 2, a nested one with two fields uses 3 and 4, and its destructor cuts the stack back to
    // 3.
    CopyingVisitor() : _first(Sources().size()), _next(_first) {}
    ~CopyingVisitor() { Sources().resize(_first); }

    void TurnToCopy() { _copying = true; }

private:
    /// One stack for all the copies under way, so that copying allocates nothing of its own.
    static std::vector<void*>& Sources() {
        static std::vector<void*> sources;
        return sources;
    }

    void Visit(std::string_view, void* value, const Access& access) override {
        if (!_copying) return Sources().push_back(value);
        // The address is taken out before Copy runs, as a nested copy may grow the vector and move
        // its entries. A Fields function must list the same fields whatever the record holds, or
        // sources and targets no longer pair up.
        access.Copy(value, Sources().at(_next++));
    }

    std::size_t _first;
    std::size_t _next;
    bool _copying = false;
};

// A single number fills every axis: 2 read as a Vec3 gives (2, 2, 2), while [1, 2] fails with
// "expected 3 numbers". The type of the axis picks the ReadValue overload, so a Vec2Int takes
// whole numbers only.
template <class Vector>
void ReadVector(const ValueReader& reader, Vector& vector) {
    constexpr int length = Vector::length();
    const bool uniform = reader.Value().IsNumber();
    if (!uniform && (!reader.Value().IsArray() || reader.ItemCount() != length)) {
        reader.Fail(fmt::format("expected {} numbers", length));
    }
    for (int axis = 0; axis < length; ++axis) {
        ReadValue(uniform ? reader : reader.Item(static_cast<std::size_t>(axis)), vector[axis]);
    }
}

} // namespace

void Detail::ReadRecord(const ValueReader& reader, void* record, ListFields list, std::string_view ignored) {
    ReadingVisitor visitor(reader, ignored);
    list(record, visitor);
    // Must follow the walk, because only then are all the listed names known.
    visitor.Finish();
}

void Detail::CopyRecord(void* to, void* from, ListFields list) {
    CopyingVisitor visitor;
    list(from, visitor);
    visitor.TurnToCopy();
    list(to, visitor);
}

// Gives the position in the list, which the caller casts to the enumeration: in {"Low", "Mid",
// "High"}, "High" gives 2. An empty name is refused even where the list has an empty entry.
int Detail::ReadEnumerator(const ValueReader& reader, std::string_view name, const std::vector<std::string>& names) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (!name.empty() && found != names.end()) return static_cast<int>(found - names.begin());
    std::vector<std::string> choices = names;
    std::erase(choices, "");
    reader.Fail(fmt::format("\"{}\" is not one of: {}", name, fmt::join(choices, ", ")));
}

void ReadValue(const ValueReader& reader, bool& value) { value = reader.Bool(); }
void ReadValue(const ValueReader& reader, double& value) { value = reader.Number(); }
void ReadValue(const ValueReader& reader, std::string& value) { value = reader.String(); }
void ReadValue(const ValueReader& reader, Vec2& value) { ReadVector(reader, value); }
void ReadValue(const ValueReader& reader, Vec3& value) { ReadVector(reader, value); }
void ReadValue(const ValueReader& reader, Vec4& value) { ReadVector(reader, value); }
void ReadValue(const ValueReader& reader, Vec2Int& value) { ReadVector(reader, value); }

void ReadValue(const ValueReader& reader, std::int64_t& value) {
    if (!reader.Value().IsInteger()) reader.Fail("expected a whole number");
    value = reader.Value().AsInteger();
}

void ReadValue(const ValueReader& reader, int& value) {
    std::int64_t wide = 0;
    ReadValue(reader, wide);
    // Narrowing and comparing shows an overflow: 3000000000 becomes -1294967296 as an int, which
    // differs from the wide value.
    value = static_cast<int>(wide);
    if (value != wide) reader.Fail("the number is too large");
}

void ReadValue(const ValueReader& reader, float& value) {
    // Checked before the cast, since converting a double beyond the range of float is undefined.
    // 1e39 fails here.
    if (std::abs(reader.Number()) > std::numeric_limits<float>::max()) reader.Fail("the number is too large");
    value = static_cast<float>(reader.Number());
}

void ReadValue(const ValueReader& reader, Quat& value) {
    Vec3 degrees;
    ReadVector(reader, degrees);
    value = Math::FromEuler(degrees);
}

void ReadValue(const ValueReader& reader, Color& value) {
    const auto color = Text::ParseColor(reader.String());
    if (!color) reader.Fail("expected a colour such as \"#7DBE4B\"");
    value = *color;
}

} // namespace Furrow
