#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Base/Json.h"
#include "Engine/Scene/ContentObject.h"

namespace Furrow {

class Asset;
class Node;
class Object;
class Resources;

/// Broken content. The text gives the file, the JSON path and the reason.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a content file, and where it stands. A reader made from another must not outlive it.
class ValueReader {
public:
    /// `scope` is the root that the file's references start from; a file that is no template has none.
    ValueReader(Resources& resources, std::string_view file, const Json& value, Node* scope = nullptr)
        : _resources(&resources), _file(file), _value(&value), _scope(scope) {}

    const Json& Value() const { return *_value; }
    Resources& Source() const { return *_resources; }
    /// "Items/carrot.json: /Price/0".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    // Each of these fails for a value of another kind.
    bool Bool() const;
    double Number() const;
    const std::string& String() const;
    std::size_t ItemCount() const;
    ValueReader Item(std::size_t index) const;
    const Json::Object& Members() const;
    ValueReader Member(const JsonMember& member) const;

    /// Makes an object of the class that the member "Type" names, or with `fallback` when there is no such member.
    std::unique_ptr<ContentObject> MakeObject(ContentObject::Factory fallback) const;
    /// The asset at the path that this value gives, or the one that it describes in place.
    const Asset& FindAsset(ContentObject::Factory fallback) const;
    Node& FindTemplate() const;
    /// The node that this value names, or else the first of its components, that is accepted.
    Object& FindReferent(bool (*accepts)(Object&), const std::type_info& wanted) const;
    [[noreturn]] void FailForType(const std::type_info& wanted) const;

private:
    friend class TemplateReader;

    Node& FindNode(Node& from, std::string_view path) const;

    Resources* _resources;
    std::string_view _file;
    const Json* _value;
    Node* _scope;
    const ValueReader* _outer = nullptr;
    std::string_view _name;
    std::size_t _index = 0;
};

} // namespace Furrow
