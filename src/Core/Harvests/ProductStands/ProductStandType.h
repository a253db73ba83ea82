#pragma once

namespace Furrow {

/// A stand sells only the products of its own type.
enum class ProductStandType { None = 0, Small = 1, Medium = 2, Large = 3 };

} // namespace Furrow
