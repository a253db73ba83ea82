#pragma once

#include <type_traits>
#include <typeinfo>

namespace Furrow::Di {

class Container;

template <class T>
struct ServiceKey {};

/// What a service is found by, also where it is only declared. A pointer's type would not do: with libc++, that of a
/// pointer to an incomplete class differs from file to file.
template <class T>
const std::type_info& KeyOf() {
    return typeid(ServiceKey<std::remove_cv_t<T>>);
}

void* ResolveByType(Container& container, const std::type_info& type);

/// A dependency that is resolved when it is first used, which opens a circle of constructors. Take it by value.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& operator*() const {
        if (!_service) _service = static_cast<T*>(ResolveByType(*_container, KeyOf<T>()));
        return *_service;
    }
    T* operator->() const { return &**this; }

private:
    Container* _container;
    mutable T* _service = nullptr;
};

} // namespace Furrow::Di
