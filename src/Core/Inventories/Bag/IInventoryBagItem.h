#pragma once

#include <string>

namespace Furrow {

namespace Ui {
class Sprite;
} // namespace Ui
struct InventoryBagContext;

enum class InventoryBagTabType { None = 0, Seeds = 1, Products = 2, Decor = 3 };

/// An item config that has a cell in the bag.
class IInventoryBagItem {
public:
    virtual ~IInventoryBagItem() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const Ui::Sprite* Sprite() const = 0;
    virtual InventoryBagTabType TabType() const = 0;
    virtual int OrderInTab() const = 0;
};

/// An item config that suits some beds or stands.
class IInventoryBagItemContextMatcher {
public:
    static constexpr int ExactMatchScore = 10;

    virtual ~IInventoryBagItemContextMatcher() = default;
    /// 0 for a target that it does not suit, or for none.
    virtual int GetMatchScore(const InventoryBagContext* context) const = 0;
};

} // namespace Furrow
