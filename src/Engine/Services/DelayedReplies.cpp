/*
 * Queues callbacks by unscaled time and sends those that are due when the frame's Input phase is
 * raised.
 */
#include "Engine/Services/DelayedReplies.h"

#include <algorithm>

#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Services {

void DelayedReplies::After(double realSeconds, std::function<void()> reply) {
    // Connects on the first request, and again whenever the queue has run empty; the new
    // subscription replaces the old one.
    if (_replies.empty()) _frames = Runtime::Current().On(Phase::Input).Connect([this] { SendDue(); });
    _replies.push_back({Time::UnscaledNow() + realSeconds, std::move(reply)});
}

void DelayedReplies::SendDue() {
    const auto isDue = [](const Reply& reply) { return reply.Due <= Time::UnscaledNow(); };
    // A reply may ask for another, which then waits for the next frame.
    std::vector<Reply> due;
    // Due replies leave the queue before any is sent, because a reply that calls After changes
    // _replies.
    std::copy_if(_replies.begin(), _replies.end(), std::back_inserter(due), isDue);
    std::erase_if(_replies, isDue);
    for (const Reply& reply : due) Log::Guard(reply.Send);
}

} // namespace Furrow::Services
