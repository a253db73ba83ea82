#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Content/Layers.h"
#include "Engine/Scene/Node.h"

namespace Furrow {
class Routine;
}

namespace Furrow::Ui {
class Button;
}

/// Small operations on nodes, numbers and text. Those on lists are in `ListHelper.h`, and those that need a camera,
/// an image or an animator in `ViewHelper.h`.
namespace Furrow::Helper {

/// Does nothing for a missing node.
void SafeSetActive(Node* node, bool active);
void SafeSetActive(const std::vector<Ref<Node>>& nodes, bool active);
/// The same for a component's node.
void SafeSetActive(const Component* component, bool active);

/// The listener stays for as long as the subscription is kept. Does nothing for a missing button.
Subscription SafeOnClickAddListener(Ui::Button* button, std::function<void()> action);
inline void SafeOnClickRemoveListener(Subscription& listener) { listener.Reset(); }

template <class T>
T& GetOrAddComponent(Node& node) {
    T* found = node.GetComponent<T>();
    return found ? *found : node.AddComponent<T>();
}

template <class T>
T& GetOrAddComponent(const Component& neighbour) {
    return GetOrAddComponent<T>(neighbour.SceneNode());
}

template <class T>
T* GetComponentInParentRecursive(const Node& node) {
    return node.GetComponentInParent<T>();
}

template <class T>
T* GetInterfaceInParentRecursive(const Node& node) {
    return node.GetComponentInParent<T>();
}

template <class T>
std::vector<T*> GetInterfaces(const Node& node) {
    return node.GetComponents<T>();
}

template <class T>
std::vector<T*> GetInterfacesInChildren(const Node& node, Inactive inactive = Inactive::Skip) {
    return node.GetComponentsInChildren<T>(inactive);
}

/// True also for the node itself.
inline bool IsParent(const Node& possibleParent, const Node& node) { return node.IsUnder(possibleParent); }
/// Both search breadth first, from the root itself.
Node* FindRecursive(Node& root, std::string_view name);
Node* FindRecursiveByTag(Node& root, std::string_view tag);
/// "/Root/Panel/Button".
std::string GetPathInScene(const Node& node);
/// Looks among the active nodes with that tag or, given none, among all. Throws when there is no match.
Node& GetSceneNodeByPathIsScene(std::string_view path, std::string_view tag = {});
/// Destroys all children but the first few. They are out of the list at once.
Node& Clear(Node& parent, int remainItem = 0);
/// Reverses the order of the children.
void Reverse(Node& parent);

/// The layers that collide with this one.
LayerMask CalculateLayerMask(int objectLayer, bool ignoreRaycast);
/// The level rotation that faces the point; nothing when the node stands on it.
std::optional<Quat> TryGetTargetRotation(const Node& target, Vec3 point);

/// Throws for a text that is neither empty nor a whole number.
int ToInt(std::string_view text, int fallback = 0);
/// "1d:3h", "2h:5m" or "0m:59s".
std::string FormatTime(double seconds);
/// Fills {0} with the minutes, {1} with the seconds and {2} with the milliseconds.
std::string AsTime(double seconds, std::string_view format);
std::string AddColor(std::string_view text, const Color& color);
float GetLerpDelta(float value, float min, float max);
/// Moves each side inward.
Rect Inflate(const Rect& rect, float dx, float dy);
inline Vec3 ToVector3(Vec2 point) { return {point.x, 0, point.y}; }
/// Whether two cells share a side.
bool IsNear(Vec2Int first, Vec2Int second);

/// Reports the share of the duration that has passed, every frame, and last of all 1.
Routine TimeCoroutine(float duration, std::function<void(float)> callback);
Routine UnscaledTimeCoroutine(float duration, std::function<void(float)> callback);
Routine Crt(float duration, std::function<void(float)> callback);

} // namespace Furrow::Helper

namespace Furrow::TransformUtils {

inline Vec2 PositionXZ(const Node& node) { return {node.Position().x, node.Position().z}; }

} // namespace Furrow::TransformUtils
