/*
 * Rebuilds the label list from scratch at every run, one label for each entity with both a debug
 * chance and a transform. With the debug setting off, the list stays empty.
 */
#include "Core/Harvests/Weeds/WeedSpreadingDebuggerSystem.h"

#include "Core/Harvests/HarvestSettings.h"
#include "Engine/Base/Text.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void WeedSpreadingDebuggerSystem::Run() {
    _labels.clear();
    if (!_assets.Settings().HarvestSettings->WeedSpreadingSettings.Debug) return;
    for (auto [entity, debug, place] : _holders) {
        _labels.push_back({place.Transform->Position(), Text::Format("Probability: {0}", debug.Probability)});
    }
}

} // namespace Furrow
