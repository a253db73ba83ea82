#pragma once

#include <string>

#include "Engine/Base/Text.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

/// A way to write a number, for content to choose.
class FormatTextRuleData : public ContentObject {
public:
    virtual std::string GetText(float value) const = 0;
};

class DefaultTextRuleData final : public FormatTextRuleData {
public:
    std::string GetText(float value) const override { return Text::Format("{0:0.##}", value); }
};

class PercentTextRuleData final : public FormatTextRuleData {
public:
    std::string GetText(float value) const override { return Text::Format("{0:0.##}%", value * 100); }
};

} // namespace Furrow
