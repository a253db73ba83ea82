#pragma once

#include <string>
#include <string_view>

#include "Engine/Base/Signal.h"

namespace Furrow::Services {

struct Platform;

/// What the stand-ins for outside services were asked to do on a device: a line of JSON a call, added to
/// `services.jsonl` in the data folder. Keys, ad units and receipts are never given to it.
class ServiceJournal {
public:
    static constexpr std::string_view FileName = "services.jsonl";

    explicit ServiceJournal(const Platform& platform) : _platform(platform) {}

    /// `subject` and `json` are left out of the line when they are empty.
    void Write(std::string_view service, std::string_view call, std::string_view subject = {},
               std::string_view json = {});

    Signal<const std::string&> OnLine;

private:
    const Platform& _platform;
    bool _hasWarned = false;
};

} // namespace Furrow::Services
