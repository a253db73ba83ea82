/*
 * Turns analytics values into plain text and property lists into a JSON object, choosing the form
 * by the type that each variant holds.
 */
#include "Engine/Services/AnalyticsSdks.h"

#include <cmath>

#include <fmt/core.h>

#include "Engine/Base/Json.h"

namespace Furrow::Services {
namespace {

struct AnalyticsValueToJson {
    std::string operator()(const std::string& text) const { return Json::Quote(text); }
    std::string operator()(auto number) const { return std::isfinite(number) ? ToText(number) : "null"; }
};

} // namespace

std::string ToText(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string ToJson(const AnalyticsProperties& properties) {
    std::string json;
    for (const auto& [key, value] : properties) {
        // Empty only before the first pair: a level of 3 and a ratio of NaN give
        // {"level":3,"ratio":null}.
        if (!json.empty()) json += ',';
        json += Json::Quote(key) + ':' + std::visit(AnalyticsValueToJson(), value);
    }
    return '{' + json + '}';
}

} // namespace Furrow::Services
