#pragma once

#include <string>
#include <utility>

namespace Furrow {

/// Lets events, which belong to the project, name the tutorial that runs in the scene.
class TutorialAnalyticsService {
public:
    /// Empty while none runs.
    const std::string& SequenceId() const { return _sequenceId; }
    void SetSequenceId(std::string id) { _sequenceId = std::move(id); }

private:
    std::string _sequenceId;
};

} // namespace Furrow
