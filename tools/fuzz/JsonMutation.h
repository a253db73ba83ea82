/*
 * Changes a fuzzer's input as JSON, and falls back on libFuzzer's byte mutation for a share of the
 * calls and for input that does not parse.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "Engine/Base/Json.h"
#include "safety/JsonMutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t maxSize);

namespace Furrow::Safety {

/// For `LLVMFuzzerCustomMutator`: mutates the bytes as JSON, or with the given chance as libFuzzer would.
inline std::size_t MutateInPlace(std::uint8_t* bytes, std::size_t size, std::size_t maxSize, unsigned seed,
                                 float chanceOfBytes) {
    // Seeded by the caller, so the choice and the JSON mutation can be repeated.
    RandomSource random(seed);
    try {
        if (random.Value() < chanceOfBytes) return LLVMFuzzerMutate(bytes, size, maxSize);
        const std::string text = MutateJson(std::string(bytes, bytes + size), random);
        // A result that does not fit is dropped, and the input stays as it was.
        if (text.size() > maxSize) return size;
        std::copy(text.begin(), text.end(), bytes);
        return text.size();
    } catch (const JsonError&) {
        return LLVMFuzzerMutate(bytes, size, maxSize);
    }
}

} // namespace Furrow::Safety
