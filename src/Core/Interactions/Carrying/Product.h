#pragma once

namespace Furrow {

class ProductConfig;

/// A product as an object that can be carried in hand.
struct Product {
    const ProductConfig* Config = nullptr;
};

} // namespace Furrow
