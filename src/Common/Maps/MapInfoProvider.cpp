/*
 * Looks up the active scene's map config and saved state on first use and keeps both pointers from
 * then on.
 */
#include "Common/Maps/MapInfoProvider.h"

#include "Common/Maps/MapsConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

const MapConfig* MapInfoProvider::MapConfig() const {
    // A null result is not remembered, so an unlisted scene is searched for again, and logged
    // again, at each call.
    if (!_mapConfig) _mapConfig = _assets.Settings().MapsConfig->GetCurrentMapConfig();
    return _mapConfig;
}

MapState& MapInfoProvider::MapState() const {
    if (!_mapState) {
        const Furrow::MapConfig* config = MapConfig();
        if (!config) throw ContentError("A scene that keeps saved objects has to be listed in MapsConfig.Maps");
        // The address is kept, so the record has to stay in place for as long as this object is
        // used.
        _mapState = &_gameState.State().MapsState.GetOrCreate(config->SceneName);
    }
    return *_mapState;
}

} // namespace Furrow
