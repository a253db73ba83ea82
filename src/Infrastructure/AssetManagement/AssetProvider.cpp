/*
 * Finds the settings and the item configs in the content on first use and keeps them for later
 * calls, in mutable members that the const getters fill.
 */
#include "Infrastructure/AssetManagement/AssetProvider.h"

#include "Common/Inventories/ItemConfig.h"

namespace Furrow {

const GameSettings& AssetProvider::Settings() const {
    // After a failed load the pointer stays null, so the next call tries again.
    if (!_settings) _settings = Load<GameSettings>(GameSettingsPath);
    if (!_settings) throw ContentError("GameSettings.json: the settings root is missing");
    return *_settings;
}

const AssetProvider::ConfigsById<ItemConfig>& AssetProvider::ItemConfigs() const {
    // The optional marks the load as done even when no item was found.
    if (!_itemConfigs) _itemConfigs = LoadConfigs<ItemConfig>(ItemConfigsPath);
    return *_itemConfigs;
}

const ItemConfig* AssetProvider::TryGetItemConfig(const std::string& id) const {
    const ItemConfig* config = FindItemConfig(id);
    if (!config) Log::Error("ItemConfig is null for itemId = {}", id);
    return config;
}

const ItemConfig* AssetProvider::FindItemConfig(const std::string& id) const {
    const auto found = ItemConfigs().find(id);
    return found == ItemConfigs().end() ? nullptr : found->second;
}

} // namespace Furrow
