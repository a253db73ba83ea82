#pragma once

#include <typeinfo>

namespace Furrow::Di {

class Container;

void* ResolveByType(Container& container, const std::type_info& type);

/// A dependency that is resolved when it is first used, which opens a circle of constructors. Take it by value.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& operator*() const {
        if (!_service) _service = static_cast<T*>(ResolveByType(*_container, typeid(T)));
        return *_service;
    }
    T* operator->() const { return &**this; }

private:
    Container* _container;
    mutable T* _service = nullptr;
};

} // namespace Furrow::Di
