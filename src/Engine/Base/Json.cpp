/*
 * Turns JSON text into a tree of `Json` values, and quotes strings for writing. In `Parse` the
 * library sends its events to a `Builder`, which puts each value into the slot that `NextValue`
 * picks and keeps the open arrays and objects on a stack. Failures leave as `JsonError`, from the
 * builder as well as from the accessors that go through `As`.
 */
#include "Engine/Base/Json.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Furrow {

// NOLINTBEGIN(readability-identifier-naming): the parser fixes these names.
/// Takes the parser's events. The library's own ordered tree is quadratic in an object's size.
class Json::Builder {
public:
    bool null() { return Put(std::monostate()); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    // The parser reports whole numbers without a minus sign here. Up to 9223372036854775807 they
    // stay integers; a larger one becomes a double, so `IsInteger` is false for it.
    bool number_unsigned(std::uint64_t value) {
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return fits ? Put(static_cast<std::int64_t>(value)) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(const std::string& value) { return Put(value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Object()); }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(const std::string& name) {
        // Adds the member with a null value, which the next value event fills through `NextValue`.
        // Repeated names are simply added again.
        std::get<Object>(_open.back()->_value).push_back({name, {}});
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& failure) {
        // The text starts with the library's own error code, and can end with any amount of the input.
        const std::string_view reason = failure.what();
        // Throwing ends the parse at once, which is why `Parse` does not look at the result of
        // `sax_parse`.
        throw JsonError(std::string(reason.substr(reason.find("] ") + 2, 200)));
    }
    // NOLINTEND(readability-identifier-naming)

    Json Root;

private:
    Json& NextValue() {
        if (_open.empty()) return Root;
        auto& holder = _open.back()->_value;
        if (auto* items = std::get_if<Array>(&holder)) return items->emplace_back();
        return std::get<Object>(holder).back().Value;
    }

    template <class T>
    bool Put(T value) {
        NextValue()._value = std::move(value);
        return true;
    }

    template <class T>
    bool Open(T empty) {
        // Also bounds the recursion when the tree is destroyed. With 200 containers open, the next
        // one throws.
        if (_open.size() >= MaxDepth) throw JsonError("nested too deeply");
        Json& opened = NextValue();
        opened._value = std::move(empty);
        // The pointer stays valid while it is on the stack: only the innermost open container
        // gains elements, so the vector that holds this one cannot reallocate before it is closed.
        _open.push_back(&opened);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json*> _open;
};

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return std::move(builder.Root);
}

std::string Json::Quote(std::string_view text) {
    // The two strings run in parallel: a newline is at index 4 of `special`, and index 4 of
    // `escapes` is its letter `n`. A change to one needs the same change in the other.
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    const auto isPlain = [](char letter) {
        // Without the cast, bytes of UTF-8 sequences could be negative and pass for control
        // characters; this way they are copied unchanged.
        return static_cast<unsigned char>(letter) >= 0x20 && letter != '"' && letter != '\\';
    };
    for (auto at = text.begin(); at != text.end(); ++at) {
        // A save is long, and its plain runs go in whole.
        const auto plain = std::find_if_not(at, text.end(), isPlain);
        quoted.append(at, plain);
        // Leaves before the loop's own increment could step past the end.
        if ((at = plain) == text.end()) break;
        const char letter = *at;
        if (const std::size_t index = special.find(letter); index != special.npos) {
            quoted += {'\\', escapes[index]};
        } else {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        }
    }
    quoted += '"';
    return quoted;
}

template <class T>
const T& Json::As(const char* kind) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const { return As<bool>("true or false"); }
std::int64_t Json::AsInteger() const { return As<std::int64_t>("a whole number"); }
// Takes integers too, so content may write 3 for 3.0. Beyond 2^53 the conversion can round.
double Json::AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number"); }
const std::string& Json::AsString() const { return As<std::string>("a string"); }
const Json::Array& Json::Items() const { return As<Array>("an array"); }
const Json::Object& Json::Members() const { return As<Object>("an object"); }

const Json* Json::Find(std::string_view name) const {
    // Checked first because `Members` would throw for another kind.
    if (!IsObject()) return nullptr;
    for (const JsonMember& member : Members()) {
        if (member.Name == name) return &member.Value;
    }
    return nullptr;
}

} // namespace Furrow
