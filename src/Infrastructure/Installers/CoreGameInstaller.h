/*
 * Declares the farm scene's installer. The base class makes, runs and ends the world, while this
 * class supplies the shared data, the services and the systems at the points where the base class
 * or InstallBindings asks for them.
 */
#pragma once

#include "Infrastructure/Installers/GameInstaller.h"

namespace Furrow {

class CoreSceneData;

/// Fills the farm scene's container. The order of binding is the order in which its services start and tick.
class CoreGameInstaller final : public GameInstaller {
public:
    void InstallBindings(Di::Container& container) override;
    void Fields(FieldVisitor& field) override;

private:
    // CreateWorld calls this in the middle of InstallBindings, so `_sceneData` must already be set
    // by then.
    std::shared_ptr<SharedData> CreateSharedData(Ecs::World& world) override;
    void SetupSystems(Di::Container& container) override;
    // Not static like the Bind methods below, because it reads `_sceneData`.
    void BindSharedData(Di::Container& container);

    // The static methods touch nothing but the container passed in, so what they depend on is the
    // order of their calls.
    static void BindCommonServices(Di::Container& container);
    static void BindAdsServices(Di::Container& container);
    static void BindPurchaseServices(Di::Container& container);
    static void BindEntitiesServices(Di::Container& container);
    static void BindMapServices(Di::Container& container);
    static void BindInventoryServices(Di::Container& container);
    static void BingInventoryBagServices(Di::Container& container);
    static void BindLevelServices(Di::Container& container);
    static void BindCharacterServices(Di::Container& container);
    static void BindAIServices(Di::Container& container);
    static void BindInteractionsServices(Di::Container& container);
    static void BindObjectPlacementServices(Di::Container& container);
    static void BindLootServices(Di::Container& container);
    static void BindDamageServices(Di::Container& container);
    static void BindDemolitionServices(Di::Container& container);
    static void BindHarvestServices(Di::Container& container);
    static void BindMetaServices(Di::Container& container);
    static void BindFlightItemsServices(Di::Container& container);
    static void BindUIServices(Di::Container& container);
    static void BindRewardHintServices(Di::Container& container);
    static void BindTutorialServices(Di::Container& container);

    // Filled by Fields, which insists on it, and then handed on to CoreSharedData.
    Ref<CoreSceneData> _sceneData;
};

} // namespace Furrow
