#pragma once

#include "Engine/Services/KeyValueStore.h"

namespace Furrow::Host {

/// The store in the browser's `localStorage`. Storage that is full or refused makes flushes fail.
class LocalStorageStore final : public Services::BufferedKeyValueStore {
public:
    LocalStorageStore();

private:
    Services::FlushResult Write(const Entries& changes) override;
};

} // namespace Furrow::Host
