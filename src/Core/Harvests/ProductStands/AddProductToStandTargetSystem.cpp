/*
 * Finds the stand that a user aims at, decides whether it can be stocked, and either starts the
 * stocking or shows why not. Run picks the product, FindRefusal judges it, and the result drives
 * the outline, the hint and the call to TryInteract. The goods themselves are handed over by
 * ProxyProductStandService, which is called once the input check passes.
 */
#include "Core/Harvests/ProductStands/AddProductToStandTargetSystem.h"

#include "Core/Harvests/ProductStands/AddProductToStandService.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/ProductStands/ProxyProductStandService.h"
#include "Core/Interactions/InteractTriggersConfig.h"
#include "Core/Interactions/ProxyInteractionService.h"
#include "Core/Inventories/GameInventory.h"

namespace Furrow {

void AddProductToStandTargetSystem::Run() {
    for (auto [entity, user] : _userFilter) {
        if (!MayLookForTarget(user, true)) continue;
        auto& action = FindCurrentOrNearestTarget<ProductStand>(user, AnyTarget);
        if (!action.TargetInfo) return;

        const auto& stand = action.TargetInfo->Target.Get<ProductStand>();
        // A stand that sells something already takes more of the same; the choice service is asked
        // only when the stand is empty.
        const ProductConfig* product = stand.SelectProduct ? stand.SelectProduct : _choice.GetProductConfig(stand.Type);
        const Refusal refusal = FindRefusal(_world.Pack(entity), stand, product);
        UpdateOutline(action, refusal == Refusal::None, true);
        // None guarantees a product: on an empty stand FindRefusal returns it only for a non-null
        // one, and otherwise the product is the stand's own. That makes the dereference valid.
        if (refusal == Refusal::None) return TryInteract(_world.Pack(entity), action, *product);

        const auto& texts = _proxyInteractionService.InteractTriggersConfig();
        Refuse(user,
               refusal == Refusal::StandFull ? texts.ProductStandFullHintText : texts.HasNotProductsInInventoryHintText,
               _proxyInteractionService.DefaultCanNotInteractHintIcon());
    }
}

AddProductToStandTargetSystem::Refusal
AddProductToStandTargetSystem::FindRefusal(PackedEntity user, const ProductStand& stand, const ProductConfig* product) {
    // This must come first: ProductItemData and MaxProducts are nullopt on an empty stand, and
    // both are dereferenced below.
    if (!stand.SelectProduct) return product ? Refusal::None : Refusal::HasNotInventoryItems;
    // One unit is enough to go on. A user without the product gets this refusal even when the
    // stand is full as well.
    if (!user.Get<GameInventory>().HasEnough(*stand.ProductItemData())) return Refusal::NoProduct;
    return stand.InputEntity.Get<GameInventory>().HasSaveEnough(*stand.MaxProducts()) ? Refusal::StandFull
                                                                                      : Refusal::None;
}

void AddProductToStandTargetSystem::TryInteract(PackedEntity user, InteractionUserActionInfo& action,
                                                const ProductConfig& product) {
    const PackedEntity stand = action.TargetInfo->Target;
    // While earlier goods are still waiting to be sent, input is not checked and no second
    // stocking starts, but the hint below still shows.
    if (!stand.Has<AddingProducts>() && CheckInputAndStartInteract(user, action, true)) {
        _stands.StartAddingProducts(stand, user, product);
    }
    _proxyInteractionService.SetHint({}, product.Sprite(), true);
    _proxyInteractionService.SetHintText(_proxyInteractionService.InteractTriggersConfig().CanSellingHintText,
                                         product.Title(), true);
}

} // namespace Furrow
