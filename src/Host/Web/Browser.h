#pragma once

#include <optional>
#include <string>

/// Calls into page.js.
namespace Furrow::Host::Browser {

/// Calls the function of that name on the page's `host` object, and gives the string that it returns, if any.
std::optional<std::string> Call(const char* function, const std::string& argument = {});

} // namespace Furrow::Host::Browser
