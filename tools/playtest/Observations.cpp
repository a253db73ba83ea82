/*
 * Looks up nodes, texts, item counts and the player in the running game, for a script's
 * expectations and for its printed state. Each call asks the game afresh and keeps nothing, so an
 * answer describes only the moment of the call. `FindActive` is the lookup by name that
 * `IsVisible` and `ShortestName` build on, and `DescribeState` puts its line of JSON together from
 * the small describing functions through `JoinDescribed`.
 */
#include "playtest/Observations.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Inventories/ItemConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/UI/UIMainService.h"
#include "Core/Characters/Character.h"
#include "Core/Characters/CharacterProvider.h"
#include "Engine/Ui/Queries.h"
#include "playtest/Simulation.h"

namespace Furrow::Playtest {
namespace {

const ItemCounts& SavedCounts(const Simulation& game) {
    return game.Run().Resolve<GameStateProvider>().State().InventoryState.ItemsByIds;
}

PackedEntity PlayerEntity(const Simulation& game) { return game.Run().Resolve<CharacterProvider>().Entity(); }

/// To a thousandth, which is plenty for metres, pixels and counts.
std::string JsonNumber(double value) {
    // JSON has no infinity or NaN, hence `null`. Below 1e12 the value is rounded, so 1.23456 gives
    // 1.235. Adding 0.0 turns a negative zero, such as -0.0001 rounds to, into a plain 0.
    return std::isfinite(value)
               ? fmt::format("{}", std::abs(value) < 1e12 ? std::round(value * 1000) / 1000 + 0.0 : value)
               : "null";
}

template <class Items, class Describe>
std::string JoinDescribed(const Items& items, Describe describe) {
    std::string text;
    // The comma depends on the text so far being empty, so `describe` must not return an empty
    // string.
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + describe(item);
    return text;
}

std::string JsonNumbers(std::initializer_list<float> values) { return "[" + JoinDescribed(values, JsonNumber) + "]"; }

/// The shortest end of the node's path that a script can name it by.
std::string ShortestName(const Node& node) {
    std::string name = node.Name();
    // Puts parents in front while several active nodes answer to the name: with two `Close`
    // buttons, one may become `Shop/Close`. At the top of the tree it stops, even if the name is
    // still shared.
    for (const Node* above = node.Parent(); above && FindActive(name).size() > 1; above = above->Parent()) {
        name.insert(0, above->Name() + "/");
    }
    return name;
}

std::string DescribeControl(const Ui::ControlInfo& control) {
    const Rect& rect = control.Rect;
    return fmt::format(R"({{"name": {}, "rect": {}, "enabled": {}}})", Json::Quote(ShortestName(*control.Node)),
                       JsonNumbers({rect.Min.x, rect.Min.y, rect.Size.x, rect.Size.y}), control.Enabled);
}

std::string DescribeLabel(const Ui::LabelInfo& label) {
    const Rect& rect = label.Rect;
    return fmt::format(R"({{"text": {}, "rect": {}, "size": {}}})", Json::Quote(label.Text),
                       JsonNumbers({rect.Min.x, rect.Min.y, rect.Size.x, rect.Size.y}), JsonNumber(label.Size));
}

// Leaves out the node itself, so the total in `DescribeState` has no scene roots in it.
int CountNodesUnder(const Node& node) {
    int count = node.ChildCount();
    for (const auto& child : node.Children()) count += CountNodesUnder(*child);
    return count;
}

} // namespace

std::vector<Node*> FindActive(std::string_view name) {
    std::vector<Node*> found;
    for (const auto& scene : Runtime::Current().Scenes()) {
        for (Node* node : scene->Root().FindByPathEnd(name, Inactive::Skip)) {
            if (node != &scene->Root()) found.push_back(node);
        }
    }
    return found;
}

bool IsVisible(std::string_view name) { return !FindActive(name).empty(); }

bool SeesText(std::string_view part) {
    const auto texts = Ui::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return text.find(part) != text.npos; });
}

double ItemCount(const Simulation& game, std::string_view id) {
    const ItemCounts& counts = SavedCounts(game);
    // An item missing from the save counts as 0 if the content knows its id. An id found in
    // neither place throws, so that a typing mistake cannot pass for an item the player has none
    // of.
    if (const auto held = counts.find(std::string(id)); held != counts.end()) return held->second;
    for (const ItemConfig* item : game.Content().LoadAll<ItemConfig>("Items")) {
        if (item->Id() == id) return 0;
    }
    throw Failure(fmt::format("no item has the id {}", id));
}

Node* PlayerBody(const Simulation& game) { return EcsFactory::NodeOf(PlayerEntity(game)); }

bool IsBeingTurned(const Simulation& game) { return PlayerEntity(game).Has<IsDuringForceCameraRotation>(); }

Node* TopPopup(const Simulation& game) {
    Node* top = nullptr;
    for (const auto& window : game.Run().Resolve<UIMainService>().OpenUI()) {
        // Keeps overwriting, so the last popup in the list wins. Empty entries are passed over.
        if (window && window->IsPopup()) top = &window->SceneNode();
    }
    return top;
}

std::string DescribeTexts() { return "[" + JoinDescribed(Ui::VisibleTexts(), Json::Quote) + "]"; }

std::string DescribeState(const Simulation& game) {
    const Node* body = PlayerBody(game);
    // The zero vector is a mere filler: without a body the position is written as `null`.
    const Vec3 at = body ? body->Position() : Vec3();
    const auto describeCount = [](const auto& item) {
        return Json::Quote(item.first) + ": " + JsonNumber(item.second);
    };
    int nodes = 0;
    for (const auto& scene : game.Run().Runtime().Scenes()) nodes += CountNodesUnder(scene->Root());
    // Doubled braces come out as single ones, so `{{{}}}` is a JSON object around the joined
    // items.
    return fmt::format(
        R"({{"position": {}, "items": {{{}}}, "texts": {}, "labels": [{}], "controls": [{}], "entities": {}, "nodes": {}}})",
        body ? JsonNumbers({at.x, at.y, at.z}) : "null", JoinDescribed(SavedCounts(game), describeCount),
        DescribeTexts(), JoinDescribed(Ui::VisibleLabels(), DescribeLabel),
        JoinDescribed(Ui::Controls(), DescribeControl), game.Run().Resolve<Ecs::World>().EntityCount(), nodes);
}

} // namespace Furrow::Playtest
