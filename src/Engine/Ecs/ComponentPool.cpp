#include "Engine/Ecs/ComponentPool.h"

#include <stdexcept>

#include <fmt/core.h>

#include "Engine/Base/Names.h"
#include "Engine/Ecs/EntityList.h"
#include "Engine/Ecs/World.h"

namespace Furrow::Ecs {

void PoolBase::Insert(Entity entity) {
    if (!_world.IsAlive(entity)) Fail(entity, "is gone and cannot take a");
    if (Has(entity)) Fail(entity, "already has a");
    const auto index = static_cast<std::size_t>(entity);
    if (index >= _present.size()) _present.resize(index + 1);
    _present[index] = true;
    ++_world._slots[index].ComponentCount;
    for (EntityList* list : _lists) list->Review(entity);
}

void PoolBase::Remove(Entity entity) {
    const auto index = static_cast<std::size_t>(entity);
    _present[index] = false;
    for (EntityList* list : _lists) list->Review(entity);
    if (--_world._slots[index].ComponentCount == 0) _world.Free(entity);
    Reset(entity);
}

void PoolBase::Fail(Entity entity, const char* problem) const {
    throw std::logic_error(fmt::format("Entity {} {} {}", entity, problem, TypeName(_type)));
}

} // namespace Furrow::Ecs
