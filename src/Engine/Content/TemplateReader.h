#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Content/TreeCopier.h"
#include "Engine/Content/ValueReader.h"

namespace Furrow {

/// Turns one file into a template, in two steps. The nodes and components come first and need only the templates
/// that this one nests; so fields, which come second, are free to refer to any template, in a circle too.
class TemplateReader {
public:
    TemplateReader(Resources& resources, std::string_view file, const Json& text);

    std::unique_ptr<Node> Build();
    /// Does nothing the second time.
    void ReadComponents();

private:
    /// Keeps the reader, as it is the outer one of readers that are used in the second step.
    const ValueReader& Keep(const ValueReader& reader) { return _readers.emplace_back(reader); }

    std::unique_ptr<Node> BuildNode(const ValueReader& description);
    std::unique_ptr<Node> CopyNested(const ValueReader& path);
    void Describe(Node& node, const ValueReader& description, bool isOverride);
    void Describe(Node& node, const std::string& member, const ValueReader& value);
    void DescribeComponent(Node& node, const std::string& key, const ValueReader& fields);
    Component& AddComponent(Node& node, const std::string& key, const ValueReader& fields);

    std::deque<ValueReader> _readers;
    std::vector<std::pair<TemplateReader*, TreeCopier>> _nested;
    std::vector<std::pair<Ref<Component>, const ValueReader*>> _unread;
    std::map<const Component*, std::string> _keys;
    Node* _root = nullptr;
    int _nestedNodes = 0;
};

} // namespace Furrow
