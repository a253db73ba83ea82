/*
 * Passes one string to a named function of the page and copies its answer back.
 */
#include "Host/Web/Browser.h"

#include <cstdlib>
#include <memory>

#include <emscripten.h>

// clang-format off
EM_JS(char*, FurrowCallHost, (const char* name, const char* argument), {
    const answer = Module["host"][UTF8ToString(name)](UTF8ToString(argument));
    return typeof answer == "string" ? allocateUTF8(answer) : 0;
});
// clang-format on

namespace Furrow::Host::Browser {

std::optional<std::string> Call(const char* function, const std::string& argument) {
    // `allocateUTF8` takes its memory from `malloc`, hence `std::free`; `unique_ptr` skips it for
    // null.
    const std::unique_ptr<char, void (*)(void*)> answer(FurrowCallHost(function, argument.c_str()), &std::free);
    // An empty string is still an answer; null alone gives `nullopt`.
    return answer ? std::optional<std::string>(answer.get()) : std::nullopt;
}

} // namespace Furrow::Host::Browser
