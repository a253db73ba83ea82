#pragma once

#include <string>

#include "Engine/Services/KeyValueStore.h"
#include "safety/Invariants.h"

namespace Furrow {
class Resources;
}

namespace Furrow::Safety {

/// A farm with some of everything on it and in the bag, room to build more, and the tutorials done.
std::string MakeRichSave(const Resources& content);

/// The saved game that a crash at this moment would leave.
std::string StoredSave(const Services::BufferedKeyValueStore& store);
void StoreSave(Services::IKeyValueStore& store, const std::string& text);
/// The text with the two clocks that every save renews left blank.
std::string WithoutClocks(const std::string& text);

/// Starts the game on a save that can be read but may say anything, plays so many turns, and restarts. It is a fault
/// when the game logs an error, writes what it cannot read, or drops an object that was not destroyed.
Faults PlayDamagedSave(const Resources& content, const std::string& text, int turns);

} // namespace Furrow::Safety
