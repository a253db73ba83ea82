#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Base/Names.h"
#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/ValueReader.h"

/// How a type tells content about its fields. Include this from source files only.
///
///     void WindmillComponent::Fields(FieldVisitor& field) {
///         field("Sails", _sails);
///         field("Gearing", _gearing);
///         field.Require(_gearing > 0, "Gearing must be above 0");
///     }
///
/// A field that the file leaves out keeps its value. docs/content.md shows how each kind of field is written.
namespace Furrow {

/// Reads and copies one kind of field. The general form takes enumerations, maps, records with a `Fields` function,
/// and types that read themselves with `void Read(const ValueReader&)`.
template <class T>
struct Codec;

class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Access access{
            [](const ValueReader& reader, void* to) { Codec<T>::Read(reader, *static_cast<T*>(to)); },
            [](void* to, void* from) { Codec<T>::Copy(*static_cast<T*>(to), *static_cast<T*>(from)); }};
        Visit(name, &value, access);
    }

    /// Makes it a content error when the fields listed so far do not meet the condition. Assets may refer to each
    /// other in a circle, so do not look inside one here.
    virtual void Require(bool /*condition*/, std::string_view /*reason*/) {}

protected:
    struct Access {
        void (*Read)(const ValueReader& reader, void* to);
        void (*Copy)(void* to, void* from);
    };

    ~FieldVisitor() = default;
    virtual void Visit(std::string_view name, void* value, const Access& access) = 0;
};

namespace Detail {

using ListFields = void (*)(void* record, FieldVisitor& visitor);

template <class T>
void ListFieldsOf(void* record, FieldVisitor& visitor) {
    static_cast<T*>(record)->Fields(visitor);
}

/// `ignored` is a member that the caller has already dealt with.
void ReadRecord(const ValueReader& reader, void* record, ListFields list, std::string_view ignored);
void CopyRecord(void* to, void* from, ListFields list);
int ReadEnumerator(const ValueReader& reader, std::string_view name, const std::vector<std::string>& names);

template <class T>
constexpr ContentObject::Factory FactoryIfConcrete() {
    if constexpr (std::is_default_constructible_v<T>) {
        return &ContentObject::MakeAny<T>;
    } else {
        return nullptr;
    }
}

template <class T>
concept HasFields = requires(T& record, FieldVisitor& visitor) {
    record.Fields(visitor);
};
template <class T>
concept ReadsItself = requires(T& value, const ValueReader& reader) {
    value.Read(reader);
};
template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};

} // namespace Detail

/// Reads a JSON object into a record's listed fields; a member that is not listed is an error.
template <class T>
void ReadFields(const ValueReader& reader, T& record) {
    Detail::ReadRecord(reader, &record, &Detail::ListFieldsOf<T>, std::is_base_of_v<ContentObject, T> ? "Type" : "");
}

template <class T>
void CopyFields(T& to, T& from) {
    Detail::CopyRecord(&to, &from, &Detail::ListFieldsOf<T>);
}

void ReadValue(const ValueReader& reader, bool& value);
void ReadValue(const ValueReader& reader, int& value);
void ReadValue(const ValueReader& reader, std::int64_t& value);
void ReadValue(const ValueReader& reader, float& value);
void ReadValue(const ValueReader& reader, double& value);
void ReadValue(const ValueReader& reader, std::string& value);
void ReadValue(const ValueReader& reader, Vec2& value);
void ReadValue(const ValueReader& reader, Vec3& value);
void ReadValue(const ValueReader& reader, Vec4& value);
void ReadValue(const ValueReader& reader, Vec2Int& value);
void ReadValue(const ValueReader& reader, Quat& value);
void ReadValue(const ValueReader& reader, Color& value);

template <class T>
struct Codec {
    static void Read(const ValueReader& reader, T& value) {
        if constexpr (Detail::ReadsItself<T>) {
            value.Read(reader);
        } else if constexpr (Detail::HasFields<T>) {
            ReadFields(reader, value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Detail::ReadEnumerator(reader, reader.String(), EnumNames<T>()));
        } else if constexpr (Detail::IsMap<T>) {
            ReadMap(reader, value);
        } else {
            ReadValue(reader, value);
        }
    }

    static void Copy(T& to, T& from) {
        if constexpr (Detail::HasFields<T>) {
            CopyFields(to, from);
        } else if constexpr (Detail::IsMap<T>) {
            to.clear();
            for (const auto& entry : from) Codec<typename T::mapped_type>::Copy(to[entry.first], from.at(entry.first));
        } else {
            to = from;
        }
    }

private:
    static void ReadMap(const ValueReader& reader, T& map) {
        using Key = typename T::key_type;
        for (const JsonMember& member : reader.Members()) {
            const ValueReader entry = reader.Member(member);
            if constexpr (std::is_enum_v<Key>) {
                const auto key = static_cast<Key>(Detail::ReadEnumerator(entry, member.Name, EnumNames<Key>()));
                Codec<typename T::mapped_type>::Read(entry, map[key]);
            } else {
                Codec<typename T::mapped_type>::Read(entry, map[member.Name]);
            }
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const ValueReader& reader, std::vector<T>& list) {
        list = std::vector<T>(reader.ItemCount());
        for (std::size_t index = 0; index < list.size(); ++index) Codec<T>::Read(reader.Item(index), list[index]);
    }

    static void Copy(std::vector<T>& to, std::vector<T>& from) {
        to = std::vector<T>(from.size());
        for (std::size_t index = 0; index < to.size(); ++index) Codec<T>::Copy(to[index], from[index]);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const ValueReader& reader, std::optional<T>& value) {
        if (reader.Value().IsNull()) return value.reset();
        if (!value) value = T{};
        Codec<T>::Read(reader, *value);
    }

    static void Copy(std::optional<T>& to, std::optional<T>& from) {
        if (!from) return to.reset();
        to = T{};
        Codec<T>::Copy(*to, *from);
    }
};

/// A polymorphic piece that its holder owns.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const ValueReader& reader, std::unique_ptr<T>& value) {
        if (reader.Value().IsNull()) return value.reset();
        // An override that names no type changes the piece that is there.
        if (!value || reader.Value().Find("Type")) {
            auto made = reader.MakeObject(Detail::FactoryIfConcrete<T>());
            if (!dynamic_cast<T*>(made.get())) reader.FailForType(typeid(T));
            value.reset(static_cast<T*>(made.release()));
        }
        ReadFields<ContentObject>(reader, *value);
    }

    static void Copy(std::unique_ptr<T>& to, std::unique_ptr<T>& from) {
        to.reset(from ? static_cast<T*>(from->MakeAnother().release()) : nullptr);
        if (to) CopyFields<ContentObject>(*to, *from);
    }
};

/// An asset, or an interface that one implements.
template <class T>
struct Codec<const T*> {
    static void Read(const ValueReader& reader, const T*& asset) {
        asset = nullptr;
        if (reader.Value().IsNull()) return;
        if constexpr (std::is_base_of_v<Asset, T>) {
            asset = dynamic_cast<const T*>(&reader.FindAsset(Detail::FactoryIfConcrete<T>()));
        } else {
            asset = dynamic_cast<const T*>(&reader.FindAsset(nullptr));
        }
        if (!asset) reader.FailForType(typeid(T));
    }

    static void Copy(const T*& to, const T*& from) { to = from; }
};

template <class T>
struct Codec<Prefab<T>> {
    static void Read(const ValueReader& reader, Prefab<T>& prefab) {
        prefab = {};
        if (reader.Value().IsNull()) return;
        if constexpr (std::is_same_v<T, Node>) {
            prefab = Prefab<T>(&reader.FindTemplate());
        } else {
            prefab = Prefab<T>(reader.FindTemplate().template GetComponent<T>());
        }
        if (!prefab) reader.FailForType(typeid(T));
    }

    static void Copy(Prefab<T>& to, Prefab<T>& from) { to = from; }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const ValueReader& reader, Ref<T>& reference) {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        reference = reader.Value().IsNull() ? nullptr : static_cast<T*>(&reader.FindReferent(accepts, typeid(T)));
    }

    static void Copy(Ref<T>& to, Ref<T>& from) { to = from ? static_cast<T*>(from->Counterpart()) : nullptr; }
};

} // namespace Furrow
