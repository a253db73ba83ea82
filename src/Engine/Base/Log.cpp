/*
 * Hands each message to the newest living `Listener`, or writes it to standard error when there is
 * none, with the program's own call stack if the level asks for it. Listeners add themselves to a
 * shared list when constructed and leave it when destroyed; `Capture` is built on one. The list
 * and the trace settings are created on first use, so logging also works while other statics are
 * being initialised.
 */
#include "Engine/Base/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if __has_include(<execinfo.h>) && __has_include(<cxxabi.h>) && !defined(__EMSCRIPTEN__)
#include <cxxabi.h>
#include <execinfo.h>
#define FURROW_WALKS_THE_STACK 1
#endif

namespace Furrow::Log {
namespace {

std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}

std::array<StackTrace, 3>& StackTraces() {
    // One slot per `Level`, indexed by its value. A new level needs a new slot, or `at` throws.
    static std::array<StackTrace, 3> traces{StackTrace::None, StackTrace::None, StackTrace::None};
    return traces;
}

#ifdef FURROW_WALKS_THE_STACK
// A frame reads "module(symbol+offset) [address]"; the symbol is empty unless the program exports it.
struct Frame {
    std::string_view Module;
    std::string_view Symbol;
    std::string_view Offset;
};

// Splits "game(run+0x1a) [...]" into "game", "run" and "+0x1a". A text without the brackets
// becomes the module as a whole. The parts are views into `text` and must not outlive it.
Frame Parse(std::string_view text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return {text, {}, {}};
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    const std::size_t plus = inside.rfind('+');
    // Without a plus sign `plus` is the largest value, and the minimum then takes all of `inside`
    // as the symbol.
    return {text.substr(0, open), inside.substr(0, std::min(plus, inside.size())),
            plus == std::string_view::npos ? std::string_view{} : inside.substr(plus)};
}

std::string Demangled(std::string_view symbol) {
    const std::string mangled(symbol);
    int status = 0;
    // The demangler allocates its result with `malloc`, hence `free`. A name it cannot read, such
    // as that of a C function, is returned as it was.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : mangled;
}
#endif

} // namespace

void Write(Level level, std::string_view message) {
    if (Listeners().empty()) return WriteToConsole(level, message);
    // Only the newest listener receives the message; older ones wait until it is gone.
    Listeners().back()->_receive(level, message);
}

void SetStackTrace(Level level, StackTrace trace) { StackTraces().at(static_cast<std::size_t>(level)) = trace; }

StackTrace StackTraceOf(Level level) { return StackTraces().at(static_cast<std::size_t>(level)); }

void WriteToConsole(Level level, std::string_view message) {
    const char* label = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    std::string line = fmt::format("[{}] {}\n", label, message);
    if (StackTraceOf(level) == StackTrace::OwnCode) line += OwnCallStack();
    // The line and its call stack go out in a single write, which helps to keep them together.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string OwnCallStack() {
    std::string lines;
#ifdef FURROW_WALKS_THE_STACK
    std::array<void*, 48> addresses{};
    const int count = backtrace(addresses.data(), static_cast<int>(addresses.size()));
    // A single allocation holds the array and its texts, so one `free` releases both. `program`
    // and the frames are views into it.
    const std::unique_ptr<char*, decltype(&std::free)> texts(backtrace_symbols(addresses.data(), count), &std::free);
    if (!texts || count < 1) return lines;
    // The first frame is this function, so its module is the program; frames of the libraries it runs on are left out.
    const std::string_view program = Parse(texts.get()[0]).Module;
    for (int i = 1; i < count; ++i) {
        const Frame frame = Parse(texts.get()[i]);
        if (frame.Module != program) continue;
        const std::string name = frame.Symbol.empty() ? std::string(frame.Offset) : Demangled(frame.Symbol);
        // Leaves out the log's own frames. The name is cut at its parameter list, so that a
        // function that merely takes a `Furrow::Log` type is kept.
        if (name.substr(0, name.find('(')).find("Furrow::Log::") != std::string::npos) continue;
        lines += fmt::format("  at {}\n", name);
    }
#endif
    return lines;
}

Listener::Listener(std::function<void(Level, std::string_view)> receive) : _receive(std::move(receive)) {
    Listeners().push_back(this);
}

// Removes itself by address and not from the end, so listeners may be destroyed in any order.
Listener::~Listener() { std::erase(Listeners(), this); }

// The listener is declared after the three lists, so it is destroyed before them and cannot write
// to a list that is gone.
Capture::Capture()
    : _listener([this](Level level, std::string_view message) {
          (level == Level::Error ? Errors : level == Level::Warning ? Warnings : Infos).emplace_back(message);
      }) {}

} // namespace Furrow::Log
