// Any bytes can be parsed as rich text and set in lines, which between them hold each piece once.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "App/CommandLine.h"
#include "Engine/Base/Log.h"
#include "Engine/Ui/RichText.h"
#include "Infrastructure/GameRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Furrow;
    static const auto content = LoadGameContent(ReadContentFolder(ContentBesideProgram()));
    const Application application(*content);
    const Log::Capture unknownSprites;
    Ui::RichText text;
    text.Parse({reinterpret_cast<const char*>(bytes), size});
    if (text.Plain().size() > size) std::abort();
    for (const float width : {0.0f, 7.0f, INFINITY}) {
        for (std::size_t start = 0; text.HasLineAt(start);) {
            const Ui::RichText::Line line = text.LineAt(start, width);
            // A line's end takes one blank or break with it.
            if (line.Next != start + line.Pieces.size() + 1 || !std::isfinite(line.Width)) std::abort();
            start = line.Next;
        }
        text.Measure(width);
    }
    return 0;
}
