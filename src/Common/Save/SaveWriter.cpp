/*
 * Builds the stored JSON by appending to one string, with WriteToken deciding from the last
 * character whether a comma is due. Real numbers are tried with few digits first and get more only
 * when they would not read back the same. Vectors and rotations hold their normalised form inside
 * themselves, and a chain of the open ones ends that recursion.
 */
#include "Common/Save/SaveWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "Engine/Base/Json.h"

namespace Furrow {
namespace {

/// Normalising again and again settles within a step or two. This ends the chain where it does not.
constexpr int MaxNormalizedDepth = 16;

// Bytes from 0x80 up fail whether char is signed or not, so only plain printable ASCII takes the
// short way in WriteName.
bool NeedsNoEscapes(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

/// Not-a-number counts as equal to itself.
template <class T>
bool HaveSameComponents(const T& a, const T& b) {
    for (int index = 0; index < T::length(); ++index) {
        // A rotation with a not-a-number normalises to one made wholly of them, which would
        // otherwise never match itself and would nest until MaxNormalizedDepth.
        if (a[index] != b[index] && !(std::isnan(a[index]) && std::isnan(b[index]))) return false;
    }
    return true;
}

bool ReadsBackAs(const char* text, float value) { return std::strtof(text, nullptr) == value; }
bool ReadsBackAs(const char* text, double value) { return std::strtod(text, nullptr) == value; }

} // namespace

/// A vector or a rotation, and those that are still being written around it.
template <class T>
struct SaveWriter::Nesting {
    T Value;
    const Nesting* Outer = nullptr;
};

// No comma follows an opening bracket or a name's colon, and empty text counts as an open list. A
// string value ending in a colon still ends in its quote, so it is not taken for a name.
void SaveWriter::WriteToken(std::string_view token) {
    const char last = _text.empty() ? '[' : _text.back();
    if (last != '[' && last != '{' && last != ':') _text += ',';
    _text += token;
}

void SaveWriter::Open(char bracket) { WriteToken({&bracket, 1}); }

void SaveWriter::WriteName(std::string_view name) {
    if (NeedsNoEscapes(name)) {
        Open('"');
        _text.append(name).append("\":");
    } else {
        WriteToken(Json::Quote(name) + ':');
    }
}

void SaveWriter::Write(std::int64_t value) {
    const fmt::format_int digits(value);
    WriteToken({digits.data(), digits.size()});
}

template <class T>
void SaveWriter::WriteReal(T value, int shortDigits, int exactDigits) {
    if (std::isnan(value)) return WriteToken("\"NaN\"");
    if (std::isinf(value)) return WriteToken(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
    // Most numbers in a save are small and whole, and those need no trial. A zero with a sign keeps it, as "-0.0".
    if (std::abs(value) < 1e7 && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        Write(static_cast<std::int64_t>(value));
        // Appended directly, because WriteToken would put a comma inside the number.
        _text += ".0";
        return;
    }
    char buffer[40];
    const auto print = [&](int digits) {
        char* end = fmt::format_to(buffer, "{:.{}G}", static_cast<double>(value), digits);
        *end = '\0';
        return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
    };
    std::string_view text = print(shortDigits);
    // For the float 16777216, seven digits give 1.677722E+07, which reads back as 16777220, so
    // nine are used. That prints 16777216, which gets its ".0" below.
    if (!ReadsBackAs(buffer, value)) text = print(exactDigits);
    WriteToken(text);
    if (text.find_first_of(".E") == std::string_view::npos) _text += ".0";
}

void SaveWriter::Write(float value) { WriteReal(value, 7, 9); }

void SaveWriter::Write(double value) { WriteReal(value, 15, 17); }

void SaveWriter::Write(const std::string& value) { WriteToken(Json::Quote(value)); }

void SaveWriter::Write(const SavedId& value) {
    if (value.IsNull()) return WriteNull();
    // The cast picks the overload for strings; without it this call would recurse without end.
    Write(static_cast<const std::string&>(value));
}

void SaveWriter::Write(Vec2Int cell) {
    Open('{');
    Member("x", cell.x);
    Member("y", cell.y);
    Member("magnitude", glm::length(Vec2(cell)));
    Close('}');
}

void SaveWriter::Write(Vec3 vector) { WriteNested(Nesting<Vec3>{vector}); }

void SaveWriter::Write(Quat rotation) { WriteNested(Nesting<Quat>{rotation}); }

template <class T>
void SaveWriter::WriteNormalized(const Nesting<T>& outer, T normalized) {
    int depth = 0;
    // Looks at every open value, not just the nearest, so that values alternating through rounding
    // end too. (0, 0, 2) nests (0, 0, 1), whose own normalised form is equal and is left out, name
    // and all.
    for (const Nesting<T>* open = &outer; open; open = open->Outer) {
        if (HaveSameComponents(open->Value, normalized) || ++depth == MaxNormalizedDepth) return;
    }
    WriteName("normalized");
    WriteNested(Nesting<T>{normalized, &outer});
}

void SaveWriter::WriteNested(const Nesting<Vec3>& vector) {
    const Vec3 value = vector.Value;
    const float magnitude = glm::length(value);
    Open('{');
    Member("x", value.x);
    Member("y", value.y);
    Member("z", value.z);
    // A not-a-number magnitude fails this comparison too, and gives the zero vector.
    WriteNormalized(vector, magnitude > 0.00001f ? value / magnitude : Vec3(0));
    Member("magnitude", magnitude);
    Member("sqrMagnitude", Math::SqrLength(value));
    Close('}');
}

void SaveWriter::WriteNested(const Nesting<Quat>& rotation) {
    const Quat value = rotation.Value;
    const float length = glm::length(value);
    Open('{');
    Member("x", value.x);
    Member("y", value.y);
    Member("z", value.z);
    Member("w", value.w);
    Member("eulerAngles", Math::ToEuler(Math::Normalized(value)));
    // Only a length of zero is below the smallest positive float, so just the zero rotation
    // becomes the identity, given with w first.
    WriteNormalized(rotation, length < std::numeric_limits<float>::denorm_min() ? Quat(1, 0, 0, 0) : value / length);
    Close('}');
}

void SaveWriter::Write(const std::pair<std::string, double>& pair) {
    Open('{');
    Member("Item1", pair.first);
    Member("Item2", pair.second);
    Close('}');
}

void SaveWriter::Write(const EntityState& state) {
    Open('{');
    WriteName("States");
    Open('[');
    for (const auto& record : state.States()) WriteTagged(*record);
    Close(']');
    Close('}');
}

void SaveWriter::WriteTagged(const IEntitySaveState& record) {
    bool written = false;
    SaveLayout::ForEach(SaveLayout::EntityRecords, [&]<class Record>(SaveLayout::Tagged<Record> tagged) {
        // The type must match exactly, which is what lets the cast below name the record's real
        // type. A class derived from a listed record finds no tag and ends in the exception.
        if (written || typeid(record) != typeid(Record)) return;
        Open('{');
        WriteName(SaveLayout::TagKey);
        _text.append("\"").append(tagged.FullName).append(SaveLayout::TagSuffix).append("\"");
        WriteMembers(static_cast<const Record&>(record));
        Close('}');
        written = true;
    });
    if (!written) throw std::logic_error(TypeName(typeid(record)) + " has no type tag in SaveLayout");
}

} // namespace Furrow
