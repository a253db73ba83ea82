#include <benchmark/benchmark.h>

#include "Engine/Base/Log.h"

int main(int argc, char** argv) {
    using namespace Furrow;

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    // A game that is failing may well be fast, so its figures must not pass for good ones.
    bool failed = false;
    const Log::Listener listener([&failed](Log::Level level, std::string_view message) {
        failed |= level == Log::Level::Error;
        if (level != Log::Level::Info) Log::WriteToConsole(level, message);
    });
    benchmark::RunSpecifiedBenchmarks();
    return failed ? 1 : 0;
}
