// Takes the fuzzer's bytes as the stored save. Whatever it says, the game must start on it, play, and save.
#include <cstdlib>

#include "App/CommandLine.h"
#include "Common/Save/SaveReader.h"
#include "Infrastructure/GameRun.h"
#include "fuzz/JsonMutation.h"
#include "safety/Saves.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Furrow;
    static const auto content = LoadGameContent(ReadContentFolder(ContentBesideProgram()));
    const std::string text(bytes, bytes + size);
    try {
        SaveReader::FromText(text);
    } catch (const JsonError&) {
        // Every unreadable text starts the same new game, which is not worth the time.
        return 0;
    }
    const Safety::Faults faults = Safety::PlayDamagedSave(*content, text, 1);
    for (const std::string& fault : faults) Log::Error("{}", fault);
    if (!faults.empty()) std::abort();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return Furrow::Safety::MutateInPlace(bytes, size, maxSize, seed, 0.1f);
}
