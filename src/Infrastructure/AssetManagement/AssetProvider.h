#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/GameSettings.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Content/Resources.h"

namespace Furrow {

class ItemConfig;

/// The settings root, and the item configs by id.
class AssetProvider {
public:
    static constexpr std::string_view GameSettingsPath = "GameSettings";
    static constexpr std::string_view ItemConfigsPath = "Items";

    template <class T>
    using ConfigsById = OrderedMap<std::string, const T*>;

    explicit AssetProvider(const Resources& resources) : _resources(resources) {}

    /// Throws `ContentError` when the content has none.
    const GameSettings& Settings() const;
    /// In the order of their paths.
    const ConfigsById<ItemConfig>& ItemConfigs() const;
    /// Logs an error and gives null for an unknown id.
    const ItemConfig* TryGetItemConfig(const std::string& id) const;
    /// The same without the error, for the ids of a save, which may name items that the game no longer has.
    const ItemConfig* FindItemConfig(const std::string& id) const;

    template <class T>
    const T* Load(std::string_view path) const {
        return _resources.Load<T>(path);
    }

    template <class T>
    std::vector<const T*> LoadAll(std::string_view path) const {
        return _resources.LoadAll<T>(path);
    }

    /// Of two with one id, the first stays, and the error names both.
    template <class T>
    ConfigsById<T> LoadConfigs(std::string_view path) const {
        ConfigsById<T> configs;
        for (const T* config : LoadAll<T>(path)) {
            const auto [held, added] = configs.try_emplace(std::string(config->GetId()), config);
            if (added) continue;
            Log::Error("Same id = {}. Config1 = {}; Config2 = {}", held->first, config->Name(), held->second->Name());
        }
        return configs;
    }

private:
    const Resources& _resources;
    mutable const GameSettings* _settings = nullptr;
    mutable std::optional<ConfigsById<ItemConfig>> _itemConfigs;
};

} // namespace Furrow
