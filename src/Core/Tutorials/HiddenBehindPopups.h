#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

/// Clears its node's canvas group while a popup is open, so that a banner does not peek out from behind the card.
class HiddenBehindPopups final : public Component {
private:
    void LateUpdate() override;
};

} // namespace Furrow
