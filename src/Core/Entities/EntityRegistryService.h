#pragma once

#include <string>
#include <unordered_map>

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

/// Finds living entities by their GUID.
class EntityRegistryService {
public:
    /// The first entity under a GUID stays.
    void AddEntity(const std::string& guid, PackedEntity entity) { _entitiesByIds.try_emplace(guid, entity); }
    void RemoveEntity(const std::string& guid) { _entitiesByIds.erase(guid); }

    /// Empty for an unknown GUID, and for an object that was destroyed.
    PackedEntity Find(const std::string& guid) const {
        const auto found = _entitiesByIds.find(guid);
        return found == _entitiesByIds.end() ? PackedEntity() : found->second;
    }

    const std::unordered_map<std::string, PackedEntity>& EntitiesByIds() const { return _entitiesByIds; }

private:
    std::unordered_map<std::string, PackedEntity> _entitiesByIds;
};

} // namespace Furrow
