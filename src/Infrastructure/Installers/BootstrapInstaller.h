#pragma once

#include "Engine/Di/Installer.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

/// Fills the project container. The order of binding is the order in which the game starts and ticks.
class BootstrapInstaller final : public Di::Installer, public Di::IInitializable {
public:
    void InstallBindings(Di::Container& container) override;
    void Initialize() override {}

private:
    static void BindSaveServices(Di::Container& container);
    void BindInfrastructureServices(Di::Container& container);
    static void BindAssetManagementServices(Di::Container& container);
    static void BindCommonServices(Di::Container& container);
    static void BindTimeServices(Di::Container& container);
    static void BindInventoryServices(Di::Container& container);
    static void BindAdsServices(Di::Container& container);
    static void BindPurchaseServices(Di::Container& container);
    static void BindAnalyticsServices(Di::Container& container);
};

} // namespace Furrow
