#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Utils/EnumValue.h"
#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

/// Names a `PrefabData` in a config.
struct PrefabDataType : EnumValue {
    using EnumValue::EnumValue;
};

struct PrefabData {
    /// What a save calls the template, so it must not change once the game is out.
    std::string Id;
    Furrow::Prefab<> Prefab;

    void Fields(FieldVisitor& field);
    friend bool operator==(const PrefabData&, const PrefabData&) = default;
};

struct PrefabGroup {
    std::string Name;
    std::vector<PrefabData> Prefabs;

    void Fields(FieldVisitor& field);
};

/// The templates that objects are made from during play, and made from again when a save is loaded.
class PrefabsConfig final : public Asset {
public:
    static constexpr std::string_view FullPrefabsConfigPath = "Assets/Data/PrefabsConfig.asset";

    std::vector<PrefabGroup> PrefabGroups;

    /// The first with that id, or null.
    const PrefabData* GetPrefabData(std::string_view id) const;
    const PrefabData* GetPrefabData(const PrefabDataType& type) const;
    /// For a template that a config names: throws when it is not registered.
    const PrefabData& RequirePrefabData(const PrefabDataType& type) const;
    std::vector<const PrefabData*> GetAllPrefabs() const;
    /// Empty when there is no such group.
    const std::vector<PrefabData>& GetPrefabsInGroup(std::string_view name) const;
    /// With no such group the entry ends in none.
    void MovePrefabToGroup(PrefabData entry, std::string_view name);

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
