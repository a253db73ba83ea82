#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

class CoreFactory;
class Node;
class ProductConfig;

/// Makes products to carry.
class ProductsFactory {
public:
    explicit ProductsFactory(CoreFactory& coreFactory) : _coreFactory(coreFactory) {}

    /// The object stands still, under the dummy.
    PackedEntity Create(const ProductConfig& product, Node& dummy);

private:
    CoreFactory& _coreFactory;
};

} // namespace Furrow
