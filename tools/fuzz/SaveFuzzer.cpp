// The save reader refuses a text or takes it, and what it has taken can be written and read again unchanged.
#include <cstdlib>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveWriter.h"
#include "fuzz/JsonMutation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Furrow;
    GameState state;
    try {
        state = SaveReader::FromText(std::string(bytes, bytes + size));
    } catch (const JsonError&) {
        return 0;
    }
    const std::string written = SaveWriter::ToText(state);
    if (SaveWriter::ToText(SaveReader::FromText(written)) != written) std::abort();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return Furrow::Safety::MutateInPlace(bytes, size, maxSize, seed, 0.5f);
}
