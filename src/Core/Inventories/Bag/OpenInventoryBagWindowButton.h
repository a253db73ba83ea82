#pragma once

#include "Common/UI/Widgets/HudButton.h"

namespace Furrow {

/// Opens the bag with no target, to look through all of it.
class OpenInventoryBagWindowButton final : public HudButton {};

class IOpenInventoryBagWindowButtonHolder {
public:
    virtual ~IOpenInventoryBagWindowButtonHolder() = default;
    virtual Furrow::OpenInventoryBagWindowButton* OpenInventoryBagWindowButton() const = 0;
};

} // namespace Furrow
