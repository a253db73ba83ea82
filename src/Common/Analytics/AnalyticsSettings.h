#pragma once

#include <string>

#include "Engine/Content/Asset.h"

namespace Furrow {

class AnalyticsSettings final : public Asset {
public:
    bool IsAnalyticsDebugging = false;
    // Neither key may ever reach a log.
    std::string AmplitudeKey;
    std::string AppMetricaKey;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
