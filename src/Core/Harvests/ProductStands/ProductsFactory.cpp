/*
 * Builds a product object at a dummy, tags it with its config and as droppable, and hangs it under
 * that dummy.
 */
#include "Core/Harvests/ProductStands/ProductsFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Interactions/Carrying/Carrier.h"
#include "Core/Interactions/Carrying/Product.h"
#include "Engine/Physics/Rigidbody.h"

namespace Furrow {

PackedEntity ProductsFactory::Create(const ProductConfig& product, Node& dummy) {
    const PackedEntity entity = _coreFactory.CreateAndInit(*product.Prefab(), dummy.Position(), Quat());
    entity.GetOrCreate<Product>().Config = &product;
    entity.GetOrCreate<CanBeDroppedByButton>();
    Node& node = *EcsFactory::NodeOf(entity);
    // A kinematic body is not moved by forces or gravity, so the product stays where its parent
    // holds it.
    if (auto* body = node.GetComponent<Physics::Rigidbody>()) body->SetKinematic(true);
    node.SetParent(&dummy);
    node.SetLocalRotation(Quat());
    return entity;
}

} // namespace Furrow
