/*
 * Offers free functions for showing, finding and reordering nodes, for turning values into text,
 * and for timed callbacks. Lookups by name, tag and path share one breadth-first search, and the
 * timed routines share one loop that differs only in its clock. The Safe functions skip a missing
 * node, component or button, while a failed path lookup or number parse throws.
 */
#include "Common/Utils/Helper.h"

#include <charconv>
#include <stdexcept>

#include "Engine/Base/Text.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Button.h"

namespace Furrow::Helper {
namespace {

template <class Matches>
Node* FindBreadthFirst(Node& root, const Matches& matches) {
    std::vector<Node*> queue{&root};
    // The queue grows while it is walked, so it goes by index: push_back may invalidate iterators.
    // The match nearest to the root wins.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (matches(*queue[next])) return queue[next];
        for (const auto& child : queue[next]->Children()) queue.push_back(child.get());
    }
    return nullptr;
}

// A duration of 1 with frames of 0.4 reports 0, 0.4, 0.8 and then 1. One of 0 or less reports just
// 1.
Routine ReportProgress(float duration, std::function<void(float)> callback, float (*frameTime)()) {
    for (float elapsed = 0; elapsed < duration;) {
        callback(elapsed / duration);
        elapsed += frameTime();
        co_await NextFrame{};
    }
    callback(1);
}

} // namespace

void SafeSetActive(Node* node, bool active) {
    // A node already in that state gets no second call.
    if (node && node->ActiveSelf() != active) node->SetActive(active);
}

void SafeSetActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (Node* node : nodes) SafeSetActive(node, active);
}

void SafeSetActive(const Component* component, bool active) {
    if (component) SafeSetActive(&component->SceneNode(), active);
}

Subscription SafeOnClickAddListener(Ui::Button* button, std::function<void()> action) {
    return button ? button->OnClick.Connect(std::move(action)) : Subscription();
}

Node* FindRecursive(Node& root, std::string_view name) {
    return FindBreadthFirst(root, [&](const Node& node) { return node.Name() == name; });
}

Node* FindRecursiveByTag(Node& root, std::string_view tag) {
    return FindBreadthFirst(root, [&](const Node& node) { return node.Tag() == tag; });
}

std::string GetPathInScene(const Node& node) { return "/" + node.Path(); }

Node& GetSceneNodeByPathIsScene(std::string_view path, std::string_view tag) {
    const auto matches = [&](const Node& node) {
        // The path is compared last, since it builds a string for the node.
        return (tag.empty() || (node.Tag() == tag && node.ActiveInHierarchy())) && GetPathInScene(node) == path;
    };
    for (const auto& scene : Runtime::Current().Scenes()) {
        for (const auto& top : scene->Root().Children()) {
            if (Node* found = FindBreadthFirst(*top, matches)) return *found;
        }
    }
    throw std::invalid_argument("No node has the path " + std::string(path));
}

Node& Clear(Node& parent, int remainItem) {
    while (parent.ChildCount() > std::max(remainItem, 0)) {
        Node& last = parent.Child(parent.ChildCount() - 1);
        // Detaching comes first, so that the child count drops at once and the loop ends, whenever
        // Destroy takes effect.
        last.SetParent(nullptr);
        last.Destroy();
    }
    return parent;
}

void Reverse(Node& parent) {
    const int last = parent.ChildCount() - 1;
    // Takes the last child each time and puts it behind those already moved: a b c becomes c a b,
    // then c b a.
    for (int index = 0; index < last; ++index) parent.Child(last).SetSiblingIndex(index);
}

LayerMask CalculateLayerMask(int objectLayer, bool ignoreRaycast) {
    const Layers& layers = Layers::Current();
    return layers.CollidingWith(objectLayer) & ~(ignoreRaycast ? MaskOf(layers.Index("Ignore Raycast")) : 0);
}

std::optional<Quat> TryGetTargetRotation(const Node& target, Vec3 point) {
    const Vec3 direction = Math::Normalized(point - target.Position());
    if (direction == Vec3(0)) return std::nullopt;
    return Math::LookRotation({direction.x, 0, direction.z});
}

int ToInt(std::string_view text, int fallback) {
    if (text.empty()) return fallback;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a" and "12 " throw, as does a number too big for an
    // int.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::invalid_argument("Not a whole number: " + std::string(text));
    }
    return value;
}

std::string FormatTime(double seconds) {
    const std::int64_t whole = Math::ToInt64(seconds);
    const std::int64_t minutes = whole / 60;
    const std::int64_t hours = minutes / 60;
    // Shows the two largest units and drops the rest: 97200 seconds are 27 hours, so "1d:3h".
    if (hours >= 24) return Text::Format("{0}d:{1}h", hours / 24, hours % 24);
    if (hours > 0) return Text::Format("{0}h:{1}m", hours, minutes % 60);
    return Text::Format("{0}m:{1}s", minutes, whole % 60);
}

std::string AsTime(double seconds, std::string_view format) {
    // 61.5 seconds are 61500 milliseconds, which gives 1, 1 and 500.
    const std::int64_t milliseconds = Math::ToInt64(seconds * 1000);
    return Text::Format(format, milliseconds / 60'000, milliseconds / 1000 % 60, milliseconds % 1000);
}

std::string AddColor(std::string_view text, const Color& color) {
    return fmt::format("<color=#{}>{}</color>", Text::ToHex(color), text);
}

float GetLerpDelta(float value, float min, float max) { return (Math::Clamp(value, min, max) - min) / (max - min); }

// A dx of 1 turns a width of 10 into 8; a negative one enlarges.
Rect Inflate(const Rect& rect, float dx, float dy) {
    return {rect.Min + Vec2(dx, dy), rect.Size - 2.0f * Vec2(dx, dy)};
}

bool IsNear(Vec2Int first, Vec2Int second) {
    // The sum is 0 for the cell itself and 2 for a diagonal one, so neither is near. Widening to
    // 64 bits keeps cells that are far apart from overflowing.
    return std::abs(std::int64_t{first.x} - second.x) + std::abs(std::int64_t{first.y} - second.y) == 1;
}

Routine TimeCoroutine(float duration, std::function<void(float)> callback) {
    return ReportProgress(duration, std::move(callback), &Time::DeltaTime);
}

Routine UnscaledTimeCoroutine(float duration, std::function<void(float)> callback) {
    return ReportProgress(duration, std::move(callback), &Time::UnscaledDeltaTime);
}

Routine Crt(float duration, std::function<void(float)> callback) {
    return TimeCoroutine(duration, std::move(callback));
}

} // namespace Furrow::Helper
