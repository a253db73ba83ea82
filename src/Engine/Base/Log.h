#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Furrow::Log {

enum class Level { Info, Warning, Error };

/// Goes to the newest `Listener`, or to standard error when there is none.
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// How much of the call stack a message carries to the console.
enum class StackTrace { None, OwnCode };

/// Every level starts with `StackTrace::None`.
void SetStackTrace(Level level, StackTrace trace);
StackTrace StackTraceOf(Level level);

/// Writes one line, followed by the call stack when the level asks for it.
void WriteToConsole(Level level, std::string_view message);

/// The frames of this program that lead to the caller, innermost first, one "  at ..." line each; empty where the
/// platform cannot walk the stack.
std::string OwnCallStack();

/// Runs one callback so that its failure is logged and does not take the frame with it.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Write(Level::Error, failure.what());
    }
}

/// Takes over the log while it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> receive);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level level, std::string_view message);

    std::function<void(Level, std::string_view)> _receive;
};

/// Keeps what is logged while it lives.
class Capture {
public:
    Capture();

    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    Listener _listener;
};

} // namespace Furrow::Log
