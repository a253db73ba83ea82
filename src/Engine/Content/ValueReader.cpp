#include "Engine/Content/ValueReader.h"

#include <fmt/core.h>

#include "Engine/Content/Resources.h"

namespace Furrow {

std::string ValueReader::Place() const {
    if (!_outer) return fmt::format("{}.json: ", _file);
    return _outer->Place() + '/' + (_outer->_value->IsArray() ? std::to_string(_index) : std::string(_name));
}

void ValueReader::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}{}: {}", Place(), _outer ? "" : "/", reason));
}

void ValueReader::FailForType(const std::type_info& wanted) const { Fail("this is no " + TypeName(wanted)); }

bool ValueReader::Bool() const {
    if (!_value->IsBool()) Fail("expected true or false");
    return _value->AsBool();
}

double ValueReader::Number() const {
    if (!_value->IsNumber()) Fail("expected a number");
    return _value->AsNumber();
}

const std::string& ValueReader::String() const {
    if (!_value->IsString()) Fail("expected a string");
    return _value->AsString();
}

std::size_t ValueReader::ItemCount() const {
    if (!_value->IsArray()) Fail("expected an array");
    return _value->Items().size();
}

ValueReader ValueReader::Item(std::size_t index) const {
    if (index >= ItemCount()) Fail(fmt::format("expected at least {} items", index + 1));
    ValueReader item(*_resources, _file, _value->Items()[index], _scope);
    item._outer = this;
    item._index = index;
    return item;
}

const Json::Object& ValueReader::Members() const {
    if (!_value->IsObject()) Fail("expected an object");
    return _value->Members();
}

ValueReader ValueReader::Member(const JsonMember& member) const {
    ValueReader reader(*_resources, _file, member.Value, _scope);
    reader._outer = this;
    reader._name = member.Name;
    return reader;
}

std::unique_ptr<ContentObject> ValueReader::MakeObject(ContentObject::Factory fallback) const {
    for (const JsonMember& member : Members()) {
        if (member.Name != "Type") continue;
        const ValueReader type = Member(member);
        const auto factory = _resources->Types().Find(type.String());
        if (!factory) type.Fail(fmt::format("unknown type \"{}\"", type.String()));
        return factory();
    }
    if (!fallback) Fail("\"Type\" is missing");
    return fallback();
}

const Asset& ValueReader::FindAsset(ContentObject::Factory fallback) const {
    if (!_value->IsObject()) return _resources->ReadAsset(_resources->NamedFile(*this, true));
    // An asset is shared by every copy of the template, so it cannot refer to the nodes of one.
    ValueReader unscoped = *this;
    unscoped._scope = nullptr;
    std::unique_ptr<Asset> asset;
    _resources->ReadAsset(unscoped, Place(), fallback, asset);
    return *_resources->_assetsInPlace.emplace_back(std::move(asset));
}

Node& ValueReader::FindTemplate() const { return _resources->BuildTemplate(_resources->NamedFile(*this, false)); }

Node& ValueReader::FindNode(Node& from, std::string_view path) const {
    if (Node* node = path == "." ? &from : from.Find(path)) return *node;
    std::vector<Node*> nodes = from.FindByPathEnd(path, Inactive::Include);
    if (nodes.empty()) Fail(fmt::format("there is no node \"{}\"", path));
    if (nodes.size() > 1) Fail(fmt::format("\"{}\" could be {} or {}", path, nodes[0]->Path(), nodes[1]->Path()));
    return *nodes.front();
}

Object& ValueReader::FindReferent(bool (*accepts)(Object&), const std::type_info& wanted) const {
    if (!_scope) Fail("only a template can refer to a node");
    Node& node = FindNode(*_scope, String());
    if (accepts(node)) return node;
    for (const auto& component : node.Components()) {
        if (accepts(*component)) return *component;
    }
    Fail(fmt::format("\"{}\" has no {}", String(), TypeName(wanted)));
}

} // namespace Furrow
