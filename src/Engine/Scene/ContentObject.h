#pragma once

#include <memory>

namespace Furrow {

class FieldVisitor;

/// Anything that content can name by its type: a component, an asset, or a polymorphic piece of one.
class ContentObject {
public:
    using Factory = std::unique_ptr<ContentObject> (*)();

    virtual ~ContentObject() = default;

    /// Lists what content may set, the base class's fields included. The one list serves loading, copying and
    /// reference fix-up, so it must name the same fields every time. See `Engine/Content/Fields.h`.
    virtual void Fields(FieldVisitor&) {}

    /// Makes a T that can later make more of its kind.
    template <class T>
    static std::unique_ptr<T> Make() {
        auto made = std::make_unique<T>();
        static_cast<ContentObject&>(*made)._factory = &MakeAny<T>;
        return made;
    }

    template <class T>
    static std::unique_ptr<ContentObject> MakeAny() {
        return Make<T>();
    }

    /// A new object of the same type, with its defaults. Throws for an object that did not come from `Make`.
    std::unique_ptr<ContentObject> MakeAnother() const;

private:
    Factory _factory = nullptr;
};

} // namespace Furrow
