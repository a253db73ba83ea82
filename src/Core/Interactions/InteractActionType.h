#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Furrow {

/// The kinds of thing that the player can do to an object.
enum class InteractActionType {
    None,
    ShowInfo,
    Mining,
    PlantingGardenBed,
    AddProductToStand,
    CollectProductStandProfit,
    PlaceableObject,
    Demolition,
    OpenBagInventoryWindow = 100,
    OpenSeedShopWindow,
    OpenBuildingShopWindow,
};

/// How a trigger fires: never, once it has been in view for its hold time, or once a button has been held that long.
enum class InteractionLogicType { None, Immediately, Button };

/// A map from the kinds of interaction that never allocates, since some are filled and dropped every frame.
template <class T>
class ByActionType {
public:
    /// Empty for a kind that has no entry.
    std::optional<T>& operator[](InteractActionType type) { return _entries.at(SlotOf(type)); }
    const std::optional<T>& operator[](InteractActionType type) const { return _entries.at(SlotOf(type)); }

private:
    static constexpr auto FirstWindow = static_cast<std::size_t>(InteractActionType::OpenBagInventoryWindow);
    static constexpr auto ActionCount = static_cast<std::size_t>(InteractActionType::Demolition) + 1;

    static constexpr std::size_t SlotOf(InteractActionType type) {
        const auto value = static_cast<std::size_t>(type);
        return value < FirstWindow ? value : value - FirstWindow + ActionCount;
    }

    std::array<std::optional<T>, SlotOf(InteractActionType::OpenBuildingShopWindow) + 1> _entries;
};

} // namespace Furrow
