/*
 * Each link is stored twice, as EcsParent on the child and as an entry in the parent's EcsChilds,
 * and the functions here change both sides together.
 */
#include "Common/Ecs/EcsParentFactory.h"

namespace Furrow::EcsParentFactory {

void SetParent(PackedEntity entity, PackedEntity parent) {
    // Leaving the old parent first keeps the entity in one list at most; setting the same parent
    // again moves it to the end.
    Unparent(entity);
    entity.GetOrCreate<EcsParent>().Entity = parent;
    parent.GetOrCreate<EcsChilds>().Childs.push_back(entity);
}

void Unparent(PackedEntity entity) {
    const auto* parent = entity.Find<EcsParent>();
    if (!parent) return;
    if (auto* siblings = parent->Entity.Find<EcsChilds>()) std::erase(siblings->Childs, entity);
    entity.Del<EcsParent>();
}

std::vector<PackedEntity> GetChilds(PackedEntity entity, bool recursive) {
    const auto* direct = entity.Find<EcsChilds>();
    if (!direct) return {};
    std::vector<PackedEntity> found = direct->Childs;
    if (!recursive) return found;
    for (const PackedEntity child : direct->Childs) {
        // Whole branches follow the direct children: with children A and B, C under A and D under
        // B, the result is A, B, C, D.
        const auto below = GetChilds(child, true);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace Furrow::EcsParentFactory
