#pragma once

#include "Engine/Scene/Node.h"

namespace Furrow {

/// The places that the opening tutorials turn the camera to, and the markers they show there.
struct SceneTutorialElementsData {
    Ref<Node> FirstHarvestCameraRotationDummy;
    Ref<Node> FirstProductSellingCameraRotationDummy;
    Ref<Node> FirstBuySeedsCameraRotationDummy;
    Ref<Node> FirstHarvestHintView;
    Ref<Node> FirstSellingProductsHintView;
    Ref<Node> FirstBuySeedsHintView;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("FirstHarvestCameraRotationDummy", FirstHarvestCameraRotationDummy);
        field("FirstProductSellingCameraRotationDummy", FirstProductSellingCameraRotationDummy);
        field("FirstBuySeedsCameraRotationDummy", FirstBuySeedsCameraRotationDummy);
        field("FirstHarvestHintView", FirstHarvestHintView);
        field("FirstSellingProductsHintView", FirstSellingProductsHintView);
        field("FirstBuySeedsHintView", FirstBuySeedsHintView);
    }
};

} // namespace Furrow
