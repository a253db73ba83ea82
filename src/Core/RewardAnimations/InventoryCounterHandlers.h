#pragma once

#include <optional>
#include <string>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

class CharacterGameInventoryService;
class InventoryService;

/// Feeds the counter on its node with the player's saved count, which it reads again only when told of a change.
class MainInventoryCounterHandler final : public Component, public Di::IInjectable {
public:
    void Construct(Di::Container& container) override;
    void SetAutoUpdate(bool autoUpdate) { _autoUpdate = autoUpdate; }
    float GetValue();

private:
    const InventoryService* _inventoryService = nullptr;
    Ref<Component> _inventoryCounter;
    std::string _itemId;
    bool _inventoryChanged = false;
    std::optional<float> _value;
    bool _autoUpdate = true;
    Subscription _changes;
};

/// Feeds the counter on its node with the player's visible count.
class CharacterInventoryCounterHandler final : public Component, public Di::IInjectable {
public:
    void Construct(Di::Container& container) override;
    float GetValue() const;

private:
    const CharacterGameInventoryService* _characterGameInventoryService = nullptr;
    Ref<Component> _inventoryCounter;
};

} // namespace Furrow
