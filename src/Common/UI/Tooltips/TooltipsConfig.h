#pragma once

#include <string>

#include "Engine/Content/Asset.h"

namespace Furrow {

enum class TooltipType { None = 0, AllSeedsWereUsed = 1 };

/// What the tooltips say.
class TooltipsConfig final : public Asset {
public:
    /// {0} is the seed's title.
    std::string AllSeedsWereUsedTooltipTextFormat = "Out of {0}!";

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
