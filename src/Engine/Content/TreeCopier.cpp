#include "Engine/Content/TreeCopier.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

std::unique_ptr<Node> TreeCopier::CopyStructure(const Node& original) {
    auto copy = std::make_unique<Node>(original.Name());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.ActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    _nodes.emplace_back(const_cast<Node*>(&original), copy.get());

    for (const auto& component : original.Components()) {
        if (component->IsDoomed()) continue;
        std::unique_ptr<Component> another(static_cast<Component*>(component->MakeAnother().release()));
        another->SetEnabled(component->Enabled());
        _components.emplace_back(component.get(), copy->AddComponent(std::move(another)));
    }
    for (const auto& child : original.Children()) Node::Adopt(CopyStructure(*child), copy.get());
    return copy;
}

void TreeCopier::CopyFields() {
    struct Counterparts {
        TreeCopier& Of;

        ~Counterparts() {
            for (const auto& [original, copy] : Of._nodes) original->_counterpart = original;
            for (const auto& [original, copy] : Of._components) original->_counterpart = original;
        }
    };

    const Counterparts untilReturn{*this};
    for (const auto& [original, copy] : _nodes) original->_counterpart = copy;
    for (const auto& [original, copy] : _components) original->_counterpart = copy.Get();
    for (const auto& [original, copy] : _components) {
        if (copy) Furrow::CopyFields(*copy, *original);
    }
}

void InstantiateChildren(const Node& original, Node& parent) {
    TreeCopier copier;
    std::vector<std::unique_ptr<Node>> copies;
    for (const auto& child : original.Children()) copies.push_back(copier.CopyStructure(*child));
    copier.CopyFields();

    // They wake together, so that each can find the others.
    parent.SetActive(false);
    for (auto& copy : copies) Node::Adopt(std::move(copy), &parent);
    parent.SetActive(true);
}

} // namespace Furrow
