#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Content/Prefab.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

namespace Di {
class Container;
}
class IInventoryCounter;
class ItemConfig;
class UIMainService;

/// The HUD's counters by item, with a template for those that it lacks.
class InventoryCountersHud final : public Component {
public:
    /// The nodes that carry the counters.
    std::map<std::string, Ref<Node>> CounterByItemId;

    bool WasInit() const { return _container != nullptr; }
    void Init(Di::Container& container);
    /// Null when there is none and none can be made.
    IInventoryCounter* GetOrCreateCounter(const ItemConfig& config);
    IInventoryCounter* CreateCounter(const ItemConfig& config);

    void Fields(FieldVisitor& field) override;

private:
    std::vector<Ref<Node>> _counterGos;
    Prefab<> _counterPrefab;
    Ref<Node> _counterContainer;
    Di::Container* _container = nullptr;
};

class IInventoryCountersHudHolder {
public:
    virtual ~IInventoryCountersHudHolder() = default;
    virtual Furrow::InventoryCountersHud* InventoryCountersHud() const = 0;

    /// That of the first open window that holds one.
    static Furrow::InventoryCountersHud* FindHud(const UIMainService& windows);
};

/// Gives the counters their services, once the HUD is open.
class InventoryCountersHudSystem final : public Ecs::IRunSystem {
public:
    InventoryCountersHudSystem(Di::Container& container, UIMainService& windows)
        : _container(container), _windows(windows) {}

    void Run() override;

private:
    Di::Container& _container;
    UIMainService& _windows;
};

} // namespace Furrow
