/*
 * Runs one start-up sequence over references it doesn't own: entities first, then the loaders that
 * bind records to saved states, then the time away, which works on those bound records.
 */
#pragma once

#include "Engine/Di/Roles.h"

namespace Furrow {

class CoreEntityLoader;
class EntityLoadService;
class OfflineProcessor;

/// Restores the map, before any system starts.
class CoreLoadService final : public Di::IInitializable {
public:
    CoreLoadService(EntityLoadService& entities, CoreEntityLoader& loader, OfflineProcessor& offline)
        : _entities(entities), _loader(loader), _offline(offline) {}
    void Initialize() override;

private:
    EntityLoadService& _entities;
    CoreEntityLoader& _loader;
    OfflineProcessor& _offline;
};

} // namespace Furrow
