// The save reader refuses a text or takes it, and what it has taken can be written and read again unchanged.
#include <cstdlib>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveWriter.h"
#include "fuzz/JsonMutation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Furrow;
    const std::string text(bytes, bytes + size);
    // A text that is all there is left of a farm is read with its damaged names mended, and what that gives is the
    // earlier generation at the next save: it has to read back unchanged too, and without mending.
    for (const auto names : {SaveReader::DamagedNames::Refuse, SaveReader::DamagedNames::Mend}) {
        GameState state;
        try {
            state = SaveReader::FromText(text, names);
        } catch (const JsonError&) {
            continue;
        }
        const std::string written = SaveWriter::ToText(state);
        if (SaveWriter::ToText(SaveReader::FromText(written)) != written) std::abort();
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return Furrow::Safety::MutateInPlace(bytes, size, maxSize, seed, 0.5f);
}
