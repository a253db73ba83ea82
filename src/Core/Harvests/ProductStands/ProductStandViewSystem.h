#pragma once

#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
} // namespace Ui

/// A stand's price board. Any of its parts may be missing.
struct ProductStandView {
    Ref<Ui::Label> ProductPriceText;
    Ref<Ui::Image> ProductSprite;
    Ref<Node> ProductPriceView;
    /// What the board was last written for.
    const ProductConfig* ShownProduct = nullptr;
};

/// Shows what each stand sells, and for how much.
class ProductStandViewSystem final : public Ecs::IRunSystem {
public:
    explicit ProductStandViewSystem(Ecs::World& world) : _stands(world) {}

    void Run() override;

private:
    Ecs::Filter<Inc<ProductStand, ProductStandView>> _stands;
};

} // namespace Furrow
