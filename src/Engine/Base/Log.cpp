#include "Engine/Base/Log.h"

#include <cstdio>

namespace Furrow::Log {
namespace {

std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}

} // namespace

void Write(Level level, std::string_view message) {
    if (Listeners().empty()) return WriteToConsole(level, message);
    Listeners().back()->_receive(level, message);
}

void WriteToConsole(Level level, std::string_view message) {
    const char* label = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
    const std::string line = fmt::format("[{}] {}\n", label, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Listener::Listener(std::function<void(Level, std::string_view)> receive) : _receive(std::move(receive)) {
    Listeners().push_back(this);
}

Listener::~Listener() { std::erase(Listeners(), this); }

Capture::Capture()
    : _listener([this](Level level, std::string_view message) {
          (level == Level::Error ? Errors : level == Level::Warning ? Warnings : Infos).emplace_back(message);
      }) {}

} // namespace Furrow::Log
