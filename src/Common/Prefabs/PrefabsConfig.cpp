/*
 * Finds, lists and regroups prefab entries that are stored in named groups. Searches by id walk
 * the groups in order and stop at the first match, while searches by group name share one helper.
 * Pointers to entries lead into the config's own vectors, so moving an entry between groups can
 * invalidate them.
 */
#include "Common/Prefabs/PrefabsConfig.h"

#include <algorithm>

#include "Engine/Content/Fields.h"

namespace Furrow {
namespace {

// Groups is deduced as const or not, so the same search serves the read-only getter and the method
// that changes a group. Null when no name matches.
template <class Groups>
auto* FindPrefabGroup(Groups& groups, std::string_view name) {
    const auto found = std::find_if(groups.begin(), groups.end(), [&](auto& group) { return group.Name == name; });
    return found == groups.end() ? nullptr : &*found;
}

} // namespace

void PrefabData::Fields(FieldVisitor& field) {
    field("Id", Id);
    field("Prefab", Prefab);
    // RequirePrefabData and the other getters hand entries out as they are, so both parts are
    // demanded here, on reading.
    field.Require(!Id.empty() && Prefab, "An entry needs an Id and a Prefab");
}

void PrefabGroup::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("Prefabs", Prefabs);
}

const PrefabData* PrefabsConfig::GetPrefabData(std::string_view id) const {
    for (const PrefabGroup& group : PrefabGroups) {
        for (const PrefabData& entry : group.Prefabs) {
            if (entry.Id == id) return &entry;
        }
    }
    return nullptr;
}

const PrefabData* PrefabsConfig::GetPrefabData(const PrefabDataType& type) const { return GetPrefabData(type.Value()); }

const PrefabData& PrefabsConfig::RequirePrefabData(const PrefabDataType& type) const {
    if (const PrefabData* found = GetPrefabData(type)) return *found;
    // Names the config's file and the id, so that the wrong entry can be traced in the content.
    throw ContentError(Path() + ".json: there is no template with the id " + type.Value());
}

std::vector<const PrefabData*> PrefabsConfig::GetAllPrefabs() const {
    std::vector<const PrefabData*> all;
    for (const PrefabGroup& group : PrefabGroups) {
        for (const PrefabData& entry : group.Prefabs) all.push_back(&entry);
    }
    return all;
}

const std::vector<PrefabData>& PrefabsConfig::GetPrefabsInGroup(std::string_view name) const {
    // Static, so that the reference returned for an unknown group stays valid after the call.
    static const std::vector<PrefabData> none;
    const PrefabGroup* group = FindPrefabGroup(PrefabGroups, name);
    return group ? group->Prefabs : none;
}

void PrefabsConfig::MovePrefabToGroup(PrefabData entry, std::string_view name) {
    for (PrefabGroup& group : PrefabGroups) {
        // Matches the whole entry, Id and Prefab alike, so one with the same Id but another Prefab
        // stays. At most one match is taken out of each group.
        const auto found = std::find(group.Prefabs.begin(), group.Prefabs.end(), entry);
        if (found != group.Prefabs.end()) group.Prefabs.erase(found);
    }
    // Added only after the removal, so an entry already in the target group moves to its end
    // instead of appearing twice.
    if (PrefabGroup* group = FindPrefabGroup(PrefabGroups, name)) group->Prefabs.push_back(std::move(entry));
}

void PrefabsConfig::Fields(FieldVisitor& field) { field("PrefabGroups", PrefabGroups); }

} // namespace Furrow
