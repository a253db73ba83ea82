#pragma once

#include <functional>
#include <vector>

#include "Engine/Base/Signal.h"

namespace Furrow::Services {

/// Lets a stand-in answer as a real service does: at the start of a later frame, whether or not the game is paused.
class DelayedReplies {
public:
    void After(double realSeconds, std::function<void()> reply);

private:
    struct Reply {
        double Due;
        std::function<void()> Send;
    };

    void SendDue();

    std::vector<Reply> _replies;
    Subscription _frames;
};

} // namespace Furrow::Services
