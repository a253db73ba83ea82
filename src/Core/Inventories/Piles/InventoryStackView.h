/*
 * Picks the view stage of an inventory from its total count, and only in runs where the entity
 * carries the changed tag.
 */
#pragma once

#include "Common/Views/ViewStagesData.h"
#include "Core/Inventories/GameInventory.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Shows the sum of an entity's visible counts through view stages.
struct InventoryStackView {
    ViewStagesData Stages;
};

class InventoryStackViewSystem final : public Ecs::IRunSystem {
public:
    explicit InventoryStackViewSystem(Ecs::World& world) : _changed(world) {}

    void Run() override {
        for (auto [entity, view, inventory] : _changed) {
            const double total = inventory.GetAllItemsCount();
            ViewHelper::UpdateView(view.Stages, total, total);
        }
    }

private:
    // Without the tag an entity is skipped, so its view keeps the stage it last got.
    Ecs::Filter<Inc<InventoryStackView, GameInventory, TemporaryGameInventoryChangedTag>> _changed;
};

} // namespace Furrow
