/*
 * Supplies the logic of four tutorial steps: harvesting, stocking a stand, opening the seed shop
 * and buying seeds. Each CreateLogic has the container build its step with the services it needs.
 * A step then learns of its completion by polling in DoUpdate, from a purchase signal, or straight
 * from the open windows. Those built on HintedStep also tie a scene marker to Start and Stop.
 */
#include "Core/Tutorials/FarmingSteps.h"

#include <map>

#include "Common/UI/UIMainService.h"
#include "Core/Characters/Character.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/SeedShops/SeedShopService.h"
#include "Core/Harvests/SeedShops/SeedShopWindow.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Tutorials/TutorialHintStatus.h"
#include "Engine/Content/Fields.h"
#include "Engine/Di/Container.h"
#include "Engine/Ecs/Filter.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {
namespace {

/// A step that has a marker in the scene while it is current.
class HintedStep : public TutorialStep {
public:
    // Final, as is Stop, so that a derived step cannot lose the marker by overriding it; its own
    // work goes into DoUpdate and IsCompleted.
    void Start() final { _hints.StartStatus(_hint); }
    void Stop() final { _hints.StopStatus(); }

protected:
    HintedStep(TutorialHintStatusService& hints, TutorialHintStatus hint) : _hints(hints), _hint(hint) {}

private:
    TutorialHintStatusService& _hints;
    TutorialHintStatus _hint;
};

class HarvestStep final : public HintedStep {
public:
    HarvestStep(TutorialHintStatusService& hints, CharacterProvider& character, AssetProvider& assets)
        : HintedStep(hints, TutorialHintStatus::FirstHarvest), _character(character), _assets(assets) {}

    int ProductsCount = 0;

    bool IsCompleted() const override { return _finished; }
    // Once true it stays true, even if the products leave the inventory, and the short circuit
    // spares further scans.
    void DoUpdate(float) override { _finished = _finished || HoldsEnough(); }

private:
    // Adds up the products among the temporary items and stops as soon as the sum passes
    // ProductsCount. A character without an inventory holds nothing. With ProductsCount at 0, one
    // whole product is enough, as 1 > 0.
    bool HoldsEnough() const {
        const auto* inventory = _character.Entity().Find<GameInventory>();
        if (!inventory) return false;
        double sum = 0;
        for (const auto& [id, count] : inventory->TemporaryItemsByIds) {
            if (!IsProduct(id)) continue;
            // Each count is made whole before it is added, so fractions of different products are
            // not joined.
            sum += Math::ToInt(count);
            if (sum > ProductsCount) return true;
        }
        return false;
    }

    /// Remembered, so that an id with no config is logged once and not in every frame.
    bool IsProduct(const std::string& id) const {
        // A new id starts as false, and the next line settles it. Later calls take the stored
        // answer without asking for the config, so a missing one stays false.
        const auto [entry, isNew] = _isProductById.try_emplace(id);
        if (isNew) entry->second = dynamic_cast<const ProductConfig*>(_assets.TryGetItemConfig(id)) != nullptr;
        return entry->second;
    }

    CharacterProvider& _character;
    AssetProvider& _assets;
    mutable std::map<std::string, bool> _isProductById;
    bool _finished = false;
};

// Finishes when the player stops stocking, not when the stocking starts. If four calls of DoUpdate
// see false, true, true and false, only the fourth sets _finished; a player who never stocks
// leaves the step open.
class SellProductsStep final : public HintedStep {
public:
    SellProductsStep(TutorialHintStatusService& hints, Ecs::World& world)
        : HintedStep(hints, TutorialHintStatus::FirstSellingProducts), _standsBeingStocked(world) {}

    bool IsCompleted() const override { return _finished; }

    void DoUpdate(float) override {
        if (_finished) return;
        const bool isStocking = IsPlayerStocking();
        // Needs the flag from the call before, so it must run ahead of the line that overwrites
        // it.
        _finished = _waitEndAddingProducts && !isStocking;
        _waitEndAddingProducts = isStocking;
    }

private:
    bool IsPlayerStocking() const {
        for (auto [stand, adding] : _standsBeingStocked) {
            // Products that come from a giver without a Character component do not count.
            if (adding.GiverEntity.Has<Character>()) return true;
        }
        return false;
    }

    Ecs::Filter<Inc<AddingProducts>> _standsBeingStocked;
    bool _waitEndAddingProducts = false;
    bool _finished = false;
};

class OpenSeedsShopStep final : public HintedStep {
public:
    OpenSeedsShopStep(TutorialHintStatusService& hints, UIMainService& windows)
        : HintedStep(hints, TutorialHintStatus::FirstBuySeeds), _windows(windows) {}

    // Not remembered: it turns false again when the window closes, unlike the _finished flags of
    // the other steps.
    bool IsCompleted() const override { return _windows.IsOpen<SeedShopWindow>(); }

private:
    UIMainService& _windows;
};

// Finished by the first purchase, whatever the item and number. It listens from its construction
// on, so a purchase made before Start counts as well.
class BuySeedsStep final : public TutorialStep {
public:
    BuySeedsStep(SeedShopService& shop, UIMainService& windows)
        : _windows(windows),
          _purchases(shop.OnItemPurchased.Connect([this](const std::string&, int) { _finished = true; })) {}

    // A finished step stays available after the shop closes; an unfinished one needs the window
    // open.
    bool IsAvailable() const override { return _finished || _windows.IsOpen<SeedShopWindow>(); }
    bool IsCompleted() const override { return _finished; }
    void Start() override {}
    void Stop() override {}
    // Ends the subscription, so later purchases no longer reach the handler, which writes to this
    // step. What _finished holds is kept.
    void Clear() override { _purchases.Reset(); }

private:
    UIMainService& _windows;
    Subscription _purchases;
    bool _finished = false;
};

} // namespace

std::unique_ptr<TutorialStep> Harvest::CreateLogic(Di::Container& container) const {
    auto step = container.Create<HarvestStep>();
    // The constructor takes only services, so the configured count has to be handed over here;
    // without this line the step would keep its default of 0.
    step->ProductsCount = ProductsCount;
    return step;
}

void Harvest::Fields(FieldVisitor& field) { field("ProductsCount", ProductsCount); }

std::unique_ptr<TutorialStep> SellProducts::CreateLogic(Di::Container& container) const {
    return container.Create<SellProductsStep>();
}

std::unique_ptr<TutorialStep> OpenSeedsShop::CreateLogic(Di::Container& container) const {
    return container.Create<OpenSeedsShopStep>();
}

std::unique_ptr<TutorialStep> BuySeeds::CreateLogic(Di::Container& container) const {
    return container.Create<BuySeedsStep>();
}

} // namespace Furrow
