#pragma once

#include "Engine/Services/KeyValueStore.h"

namespace Furrow::Host {

/// The store in the browser's `localStorage`. Storage that is full or refused makes flushes fail.
class LocalStorageStore final : public Services::BufferedKeyValueStore {
public:
    LocalStorageStore();

    /// The page says so in its own markup, where it also tells of storage that the browser refuses from the start.
    std::optional<std::string> WhyNotKept() const override { return std::nullopt; }

private:
    Services::FlushResult Write(const Entries& changes) override;
};

} // namespace Furrow::Host
