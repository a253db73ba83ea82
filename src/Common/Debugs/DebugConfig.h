#pragma once

#include "Engine/Content/Asset.h"

namespace Furrow {

/// Switches for developers.
class DebugConfig final : public Asset {
public:
    bool IsOftenSave = true;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
