/*
 * Resolves spot indices to nodes, and finds the spots that no saved weed has claimed.
 */
#include "Core/Harvests/Weeds/WeedsHolder.h"

#include <algorithm>
#include <stdexcept>

#include "Common/Utils/RandomUtils.h"

namespace Furrow {

Node& WeedsHolder::GetDummy(int index) const {
    if (Dummies.empty()) throw std::logic_error("The weed holder has no spots");
    // With 4 spots, index 5 gives spot 1. The cast keeps a negative index in range as well.
    return *Dummies[static_cast<unsigned>(index) % Dummies.size()];
}

std::optional<int> WeedsHolder::GetRandomDummyIndex() const {
    std::vector<int> free;
    for (int index = 0; index < static_cast<int>(Dummies.size()); ++index) {
        const auto standsThere = [index](const WeedsHolderWeedState& weed) { return weed.DummyIndex == index; };
        // Goes by the saved entries, not by the live entities.
        if (std::none_of(State->WeedStates.begin(), State->WeedStates.end(), standsThere)) free.push_back(index);
    }
    return free.empty() ? std::nullopt : std::optional(RandomUtils::Random(free));
}

} // namespace Furrow
