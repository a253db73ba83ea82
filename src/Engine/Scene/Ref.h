#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "Engine/Scene/ContentObject.h"

namespace Furrow {

class Object;

namespace Detail {

/// Shared by an object and its references, and freed by the last of them.
struct Link {
    Object* Target;
    int Holders;
};

inline Link* Hold(Link* link) {
    if (link) ++link->Holders;
    return link;
}

void Release(Link* link);
[[noreturn]] void ThrowEmptyReference();

} // namespace Detail

/// What a `Ref` can point to: the base of nodes and components.
class Object : public ContentObject {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// While a tree is being copied, this object's counterpart in the copy; otherwise the object itself.
    Object* Counterpart() { return _counterpart; }

private:
    template <class>
    friend class Ref;
    friend class TreeCopier;

    Detail::Link* SharedLink() const;

    mutable Detail::Link* _link = nullptr;
    Object* _counterpart = this;
};

/// A weak reference to a node or a component, which reads as empty once its target is gone. Following an empty one
/// throws. T may be incomplete where the reference is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _link(target ? Detail::Hold(static_cast<const Object*>(target)->SharedLink()) : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}
    Ref(const Ref& other) : _link(Detail::Hold(other._link)) {}
    Ref(Ref&& other) noexcept : _link(std::exchange(other._link, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_link, other._link);
        return *this;
    }
    ~Ref() {
        if (_link) Detail::Release(_link);
    }

    explicit operator bool() const { return _link && _link->Target; }
    T* Get() const { return _link ? static_cast<T*>(_link->Target) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) Detail::ThrowEmptyReference();
        return *Get();
    }

private:
    Detail::Link* _link = nullptr;
};

} // namespace Furrow
