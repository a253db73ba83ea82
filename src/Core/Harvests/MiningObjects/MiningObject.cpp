/*
 * Keeps count of what a harvest has already given, so that each hit yields just the difference.
 */
#include "Core/Harvests/MiningObjects/MiningObject.h"

namespace Furrow {

int MiningObject::TakeDue(const ItemData& product, float healthLeft) {
    const auto given = GivenItemCountByIds.find(product.Id());
    // With 10 units, half the health left and 2 given, 10 * 0.5 - 2 makes 3 due.
    const int due =
        Math::ToInt(product.Count * (1 - healthLeft) - (given == GivenItemCountByIds.end() ? 0 : given->second));
    if (due <= 0) return 0;
    GivenItemCountByIds[product.Id()] += due;
    return due;
}

void MiningObject::Respawn() {
    State->LastHealth.reset();
    GivenItemCountByIds.clear();
}

} // namespace Furrow
