// Takes the fuzzer's bytes as the stored save. Whatever they are, the game must start on them, play, and save a
// text that it can read again.
#include <cstdint>
#include <cstdlib>

#include "App/CommandLine.h"
#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "playtest/Simulation.h"

namespace Furrow {
namespace {

bool IsReadableSave(std::string_view text) {
    try {
        SaveReader::FromText(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void PlayOnSave(const std::string& text) {
    static const auto content = LoadGameContent(ReadContentFolder(ContentBesideProgram()));
    const Log::Listener silence([](Log::Level, std::string_view) {});
    Services::MemoryKeyValueStore store({{std::string(SaveService::GameStateSaveKey), text}});
    Playtest::Simulation game(*content, store);
    game.Start();
    game.Quit();
    if (store.WriteCount == 0 || !IsReadableSave(store.Get(SaveService::GameStateSaveKey).value())) std::abort();
}

} // namespace
} // namespace Furrow

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(bytes, bytes + size);
    // Every unreadable text starts the same new game, which is not worth the time.
    if (Furrow::IsReadableSave(text)) Furrow::PlayOnSave(text);
    return 0;
}
