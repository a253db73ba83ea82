/*
 * Binds each analytics setting to the field name under which a FieldVisitor meets it.
 */
#include "Common/Analytics/AnalyticsSettings.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void AnalyticsSettings::Fields(FieldVisitor& field) {
    field("IsAnalyticsDebugging", IsAnalyticsDebugging);
    field("AmplitudeKey", AmplitudeKey);
    field("AppMetricaKey", AppMetricaKey);
}

} // namespace Furrow
