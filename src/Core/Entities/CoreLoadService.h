#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class CoreEntityLoader;
class EntityLoadService;

/// Restores the map, before any system starts.
class CoreLoadService final : public Di::IInitializable {
public:
    CoreLoadService(EntityLoadService& entities, CoreEntityLoader& loader) : _entities(entities), _loader(loader) {}
    void Initialize() override;

private:
    EntityLoadService& _entities;
    CoreEntityLoader& _loader;
};

} // namespace Furrow
