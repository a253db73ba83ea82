#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/Price.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

/// Which of the player's items goes to each type of bed or stand: the one picked in the bag while the player has
/// some, else the dearest that the player has. A pick is not saved.
template <class Config, class Type>
class ItemChoice {
public:
    ItemChoice(const AssetProvider& assets, CharacterGameInventoryService& inventory, Type Config::*type,
               Price Config::*price)
        : _inventory(inventory), _type(type) {
        for (const auto& [id, item] : assets.ItemConfigs()) {
            if (const auto* config = dynamic_cast<const Config*>(item)) _dearestFirst.push_back(config);
        }
        std::stable_sort(_dearestFirst.begin(), _dearestFirst.end(), [price](const Config* a, const Config* b) {
            return (a->*price).FirstCount() > (b->*price).FirstCount();
        });
    }

    void Pick(const Config& config, Type type) { _pickedByTypes[type] = &config; }

    /// Null when the player has nothing for that type. A pick that has run out is forgotten.
    const Config* For(Type type) {
        if (const auto picked = _pickedByTypes.find(type); picked != _pickedByTypes.end()) {
            if (IsOwned(*picked->second)) return picked->second;
            _pickedByTypes.erase(picked);
        }
        for (const Config* config : _dearestFirst) {
            if (config->*_type == type && IsOwned(*config)) return config;
        }
        return nullptr;
    }

private:
    bool IsOwned(const Config& config) const { return _inventory.GetItemCount(config.Id()) > 0; }

    CharacterGameInventoryService& _inventory;
    Type Config::*_type;
    std::vector<const Config*> _dearestFirst;
    std::map<Type, const Config*> _pickedByTypes;
};

} // namespace Furrow
