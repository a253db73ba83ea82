/*
 * Takes a check to its condition along with the container whose services the condition may use.
 * ConditionService is handed the container on each call, while ContainerConditionService fixes one
 * at construction, so that callers of IConditionService needn't pass any. The two final classes at
 * the end differ in type alone.
 */
#pragma once

#include "Common/Conditions/IConditionService.h"

namespace Furrow {

class AssetProvider;

/// Checks a condition against the services of a container. One that is missing counts as met.
class ConditionService {
public:
    explicit ConditionService(AssetProvider& assets) : _assets(assets) {}

    bool CheckCondition(const Condition* condition, const CheckConditionData& data, Di::Container& container) const;
    bool CheckCondition(const ConditionData& condition, const CheckConditionData& data, Di::Container& container) const;

private:
    AssetProvider& _assets;
};

/// Lets conditions see the container that it is bound in.
class ContainerConditionService : public IConditionService {
public:
    // Both are kept by reference and have to outlive this object.
    ContainerConditionService(ConditionService& conditions, Di::Container& container)
        : _conditions(conditions), _container(container) {}

    // Final, so a derived service can't answer differently; only the container given to it makes a
    // difference.
    bool CheckCondition(const Condition* condition, const CheckConditionData& data) const final {
        return _conditions.CheckCondition(condition, data, _container);
    }
    bool CheckCondition(const ConditionData& condition, const CheckConditionData& data) const final {
        return _conditions.CheckCondition(condition, data, _container);
    }

private:
    ConditionService& _conditions;
    Di::Container& _container;
};

class ProjectConditionService final : public ContainerConditionService {
public:
    using ContainerConditionService::ContainerConditionService;
};

class SceneConditionService final : public ContainerConditionService {
public:
    using ContainerConditionService::ContainerConditionService;
};

} // namespace Furrow
