#pragma once

namespace Furrow {

/// A bed takes only the seeds of its own type.
enum class GardenBedType { None = 0, GardenBed = 1, Field = 2, FlowerBed = 3 };

} // namespace Furrow
