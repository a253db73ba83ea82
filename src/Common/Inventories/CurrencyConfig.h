#pragma once

#include "Common/Inventories/TangibleItemConfig.h"

namespace Furrow {

/// Coins and gems, and also the experience and the level, which are counted the same way.
class CurrencyConfig final : public TangibleItemConfig {};

} // namespace Furrow
