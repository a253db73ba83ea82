/*
 * Builds a template's node tree from its JSON in two phases. Build makes nodes and components,
 * copies the structure of nested templates and applies names, poses and overrides, while component
 * fields are only queued. ReadComponents then finishes the nested templates, copies their fields
 * into this tree and reads the queued fields over them. The wait lets fields refer to any part of
 * the finished tree. Components are known by their key in the file, which _keys holds for copied
 * ones too.
 */
#include "Engine/Content/TemplateReader.h"

#include <fmt/core.h>

#include "Engine/Content/Fields.h"
#include "Engine/Content/Layers.h"
#include "Engine/Content/Resources.h"

namespace Furrow {
namespace {

template <class T>
T ValueOf(const ValueReader& reader) {
    T value{};
    ReadValue(reader, value);
    return value;
}

/// Nested templates multiply, so a few short files could ask for more than any machine holds.
constexpr int MaxTemplateNodes = 1'000'000;

int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

} // namespace

TemplateReader::TemplateReader(Resources& resources, std::string_view file, const Json& text) {
    _readers.emplace_back(resources, file, text);
}

std::unique_ptr<Node> TemplateReader::Build() {
    const ValueReader& file = _readers.front();
    auto root = BuildNode(file);
    // Takes the last part of the path: "Items/carrot" gives "carrot". Without a slash, rfind gives
    // npos, adding 1 wraps to 0, and the whole path is the name.
    if (!file.Value().Find("Name")) root->SetName(std::string(file._file.substr(file._file.rfind('/') + 1)));
    _root = root.get();
    return root;
}

void TemplateReader::ReadComponents() {
    // The exchange empties the list, so a second call finds nothing to do. The nested reader must
    // finish first, or CopyFields would copy values that are not yet read.
    for (auto& [reader, copier] : std::exchange(_nested, {})) {
        reader->ReadComponents();
        copier.CopyFields();
    }
    for (ValueReader& reader : _readers) reader._scope = _root;
    for (const auto& [component, fields] : std::exchange(_unread, {})) {
        // A component that a later override removed tests false here. One that was described twice
        // is read twice in that order, so the override wins. "Enabled" was applied in
        // DescribeComponent.
        if (component) Detail::ReadRecord(*fields, component.Get(), &Detail::ListFieldsOf<Component>, "Enabled");
    }
}

std::unique_ptr<Node> TemplateReader::BuildNode(const ValueReader& description) {
    std::unique_ptr<Node> node;
    // Looks for the template before anything else, wherever it stands among the members, because
    // the other members change the copied node.
    for (const JsonMember& member : description.Members()) {
        if (member.Name == "Template" && !node) node = CopyNested(description.Member(member));
    }
    if (!node) node = std::make_unique<Node>("Node");
    Describe(*node, description, false);
    return node;
}

std::unique_ptr<Node> TemplateReader::CopyNested(const ValueReader& path) {
    const Node& original = path.FindTemplate();
    _nestedNodes += CountNodes(original);
    // Checked before the copy is made, so an oversized template fails without taking the memory.
    if (_nestedNodes > MaxTemplateNodes) path.Fail("the template has too many nodes");

    TemplateReader* reader = path.Source().NamedFile(path, false).Reader;
    TreeCopier& copier = _nested.emplace_back(reader, TreeCopier()).second;
    auto node = copier.CopyStructure(original);
    // Carries the keys over, so that this file can name the copied components to change or remove
    // them.
    for (const auto& [component, copy] : copier.Components()) _keys[copy.Get()] = reader->_keys[component];
    return node;
}

void TemplateReader::Describe(Node& node, const ValueReader& description, bool isOverride) {
    for (const JsonMember& member : description.Members()) {
        // BuildNode has dealt with "Template" already. In an override it is passed on and fails as
        // an unknown member, since a node that exists cannot change its template.
        if (member.Name != "Template" || isOverride) Describe(node, member.Name, Keep(description.Member(member)));
    }
}

void TemplateReader::Describe(Node& node, const std::string& member, const ValueReader& value) {
    if (member == "Name") {
        node.SetName(value.String());
    } else if (member == "Tag") {
        node.SetTag(value.String());
    } else if (member == "Layer") {
        node.SetLayer(Layers::ReadIndex(value));
    } else if (member == "Active") {
        node.SetActive(value.Bool());
    } else if (member == "Position") {
        node.SetLocalPosition(ValueOf<Vec3>(value));
    } else if (member == "Rotation") {
        node.SetLocalRotation(ValueOf<Quat>(value));
    } else if (member == "Scale") {
        node.SetLocalScale(ValueOf<Vec3>(value));
    } else if (member == "Components") {
        for (const JsonMember& entry : value.Members()) DescribeComponent(node, entry.Name, Keep(value.Member(entry)));
    } else if (member == "Children") {
        for (std::size_t index = 0; index < value.ItemCount(); ++index) {
            Node::Adopt(BuildNode(Keep(value.Item(index))), &node);
        }
    } else if (member == "Overrides") {
        // Members apply in the order in which they are listed, so an override finds only nodes
        // that exist by then.
        for (const JsonMember& entry : value.Members()) {
            const ValueReader& changes = Keep(value.Member(entry));
            Describe(changes.FindNode(node, entry.Name), changes, true);
        }
    } else {
        value.Fail("a node has no such member");
    }
}

// Changes the component with this key, adds it if there is none, or removes it when the value is
// null.
void TemplateReader::DescribeComponent(Node& node, const std::string& key, const ValueReader& fields) {
    Component* component = nullptr;
    for (const auto& present : node.Components()) {
        if (_keys[present.get()] == key) component = present.get();
    }
    if (fields.Value().IsNull()) {
        if (!component) fields.Fail("there is no such component to remove");
        return node.DestroyNow(*component);
    }
    if (!component) component = &AddComponent(node, key, fields);
    for (const JsonMember& member : fields.Members()) {
        if (member.Name == "Enabled") component->SetEnabled(fields.Member(member).Bool());
    }
    // Keeps the address of the reader, so the caller must pass one that Keep holds on to.
    _unread.emplace_back(component, &fields);
}

Component& TemplateReader::AddComponent(Node& node, const std::string& key, const ValueReader& fields) {
    // What follows "#" only tells components of one type apart: "Collider#2" has the type
    // "Collider". A key without "#" is the type as it stands.
    const std::string type = key.substr(0, key.find('#'));
    const auto factory = fields.Source().Types().Find(type);
    if (!factory) fields.Fail(fmt::format("unknown type \"{}\"", type));
    auto made = factory();
    // Tested while `made` still owns the object, so a wrong type is freed when Fail throws.
    if (!dynamic_cast<Component*>(made.get())) fields.FailForType(typeid(Component));
    Component& component = node.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    _keys[&component] = key;
    return component;
}

} // namespace Furrow
