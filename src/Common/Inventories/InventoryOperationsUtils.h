#pragma once

#include <optional>
#include <span>

#include "Common/Inventories/ItemData.h"
#include "Common/Save/ItemCounts.h"

namespace Furrow {

/// The arithmetic of every inventory. Nothing is clamped and no id is ever removed.
namespace InventoryOperationsUtils {

void AddToItem(ItemCounts& counts, const std::string& id, double count);
void AddToItem(ItemCounts& counts, const ItemData& item);
void AddToItem(ItemCounts& counts, std::span<const ItemData> items);

void Withdraw(ItemCounts& counts, const std::string& id, double count);
void Withdraw(ItemCounts& counts, const ItemData& item);
void Withdraw(ItemCounts& counts, std::span<const ItemData> items);

double GetItemCount(const ItemCounts& counts, const std::string& id);

bool HasEnough(const ItemCounts& counts, const std::string& id, double count);
bool HasEnough(const ItemCounts& counts, const ItemData& item);
bool HasEnough(const ItemCounts& counts, std::span<const ItemData> items);

/// As much of the need as is held; nothing when less than one is.
std::optional<double> TryGetMaxEnough(const ItemCounts& counts, const std::string& id, double needCount);

} // namespace InventoryOperationsUtils

} // namespace Furrow
