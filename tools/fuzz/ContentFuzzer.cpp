// Takes the fuzzer's bytes as one file among the shipped content. It must load, or be refused with a `ContentError`.
#include <string_view>

#include "App/CommandLine.h"
#include "Engine/Render/Model.h"
#include "Infrastructure/GameRun.h"
#include "fuzz/JsonMutation.h"

namespace Furrow {
namespace {

/// Only the files that the text names, and those that they name: all of the content takes too long to read.
void AddWithNamedFiles(ContentFiles& files, const std::string& path, std::string_view text) {
    static const ContentFiles shipped = ReadContentFolder(ContentBesideProgram());
    if (!files.emplace(path, text).second) return;
    for (const char* always : {"Layers", "Palette"}) AddWithNamedFiles(files, always, shipped.at(always));
    for (std::size_t quote = text.find('"'); quote != text.npos;) {
        const std::size_t next = text.find('"', quote + 1);
        const auto named = shipped.find(text.substr(quote + 1, next - quote - 1));
        if (named != shipped.end()) AddWithNamedFiles(files, named->first, named->second);
        quote = next;
    }
}

} // namespace
} // namespace Furrow

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Furrow;
    ContentFiles files;
    // The mutator makes this name up, so the file comes to refer to itself.
    AddWithNamedFiles(files, "gone", std::string(bytes, bytes + size));
    try {
        const auto content = LoadGameContent(files);
        if (const auto* model = content->Load<Render::Model>("gone")) model->Mesh();
    } catch (const ContentError&) {
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return Furrow::Safety::MutateInPlace(bytes, size, maxSize, seed, 0.2f);
}
