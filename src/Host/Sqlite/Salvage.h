#pragma once

#include <filesystem>

#include "Engine/Services/KeyValueStore.h"

namespace Furrow::Host {

/// Every row of a damaged store file that can still be read on its own, however much of the rest cannot; a row that
/// cannot is logged as a warning.
Services::IKeyValueStore::Entries ReadEachRow(const std::filesystem::path& file);

} // namespace Furrow::Host
