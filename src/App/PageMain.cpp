#include <random>

#include "Engine/Base/Random.h"
#include "Host/Web/LocalStorageStore.h"
#include "Host/Web/Page.h"
#include "Infrastructure/GameRun.h"

int main() {
    using namespace Furrow;

    // The browser runs the frames after this has returned, so all that the game stands on is static.
    Host::StartInPage([] {
        std::random_device entropy;
        GameRandom() = RandomSource(std::uint64_t{entropy()} << 32 | entropy());
        static const auto content = LoadGameContent(Host::DownloadedContent());
        static Host::LocalStorageStore store;
        static GameRun run(*content, store);
        static Host::Page page(run.Runtime());
        run.Start();
    });
}
