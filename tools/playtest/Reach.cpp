/*
 * Works out where a finger has to land on a control, and scrolls lists until it can. `ReachFor`
 * leads: `ScrollToward` swipes until no list hides the control, then `AwaitRest` waits for its
 * middle to stop moving. A point counts only if `Ui::HitTest` there finds the control or something
 * inside it. Swiping and waiting let frames pass, in which nodes may come and go, so the control
 * is looked up by name again after each.
 */
#include "playtest/Reach.h"

#include <algorithm>
#include <array>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Queries.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"
#include "playtest/Finger.h"
#include "playtest/Observations.h"
#include "playtest/Simulation.h"

namespace Furrow::Playtest {
namespace {

/// Longer than any window takes to open.
constexpr double SettleSeconds = 1;
// Ends the search in a `Failure` when swiping never brings the control into view.
constexpr int MostSwipes = 60;

Rect WholeScreen() { return {{}, Vec2(Screen::Current().Size)}; }

Rect RectOnScreen(Node& node) { return node.GetComponent<Ui::RectTransform>()->ScreenRect(); }

bool LandsOn(Vec2 point, const Node& control) {
    const Node* hit = WholeScreen().Contains(point) ? Ui::HitTest(point) : nullptr;
    return hit && hit->IsUnder(control);
}

/// Of several with that name, such as each window's `Close`, the one that can be touched, or else the last.
Node& NamedControl(std::string_view name) {
    std::vector<Node*> found = FindActive(name);
    // Objects without a `RectTransform` may share the name, but have no place on the screen to
    // touch.
    std::erase_if(found, [](Node* node) { return !node->GetComponent<Ui::RectTransform>(); });
    if (found.empty()) throw Failure(fmt::format("{} is hidden, or there is no such control", name));
    const auto touchable = std::find_if(found.begin(), found.end(), [](Node* node) { return TouchPoint(*node); });
    return touchable != found.end() ? **touchable : *found.back();
}

/// One swipe on the outermost list that keeps the control out of sight. False when none does.
bool ScrollToward(Simulation& game, Node& control) {
    const Vec2 middle = RectOnScreen(control).Center();
    std::optional<std::pair<Vec2, Vec2>> swipe;
    for (Node* above = control.Parent(); above; above = above->Parent()) {
        const auto* list = above->GetComponent<Ui::ScrollView>();
        if (!list) continue;
        const Rect view = RectOnScreen(*above);
        // How far the content must move to centre the control, with 0 on an axis the list does not
        // scroll.
        const Vec2 away = (view.Center() - middle) * Vec2(list->Horizontal(), list->Vertical());
        // Above 0 when the middle lies outside the view or within a pixel of its edge. In a view
        // 400 high, a middle 250 from the centre gives 250 - 200 + 1 = 51. The swipe is then cut
        // to 0.45 of the height, 180, which keeps the finger inside the list.
        const Vec2 beyond = glm::abs(away) - view.Size * 0.5f + 1.0f;
        const int axis = beyond.x > beyond.y ? 0 : 1;
        if (beyond[axis] <= 0 || !LandsOn(view.Center(), *above)) continue;
        Vec2 by;
        by[axis] = Math::Clamp(away[axis], view.Size[axis] * -0.45f, view.Size[axis] * 0.45f);
        // Outer lists overwrite inner ones as the climb goes on, since an inner list may itself be
        // out of sight.
        swipe = {view.Center(), by};
    }
    if (swipe) Swipe(game, swipe->first, swipe->second, 0.2, 0.2);
    return swipe.has_value();
}

/// Where to touch it, once its middle has stayed put for a frame.
std::optional<Vec2> AwaitRest(Simulation& game, std::string_view name) {
    std::optional<Vec2> point;
    game.WaitUntil(
        [&] {
            // The first check has no earlier point to compare with, so rest takes two readings
            // less than half a pixel apart.
            const auto before = std::exchange(point, TouchPoint(NamedControl(name)));
            return before && point && glm::distance(*before, *point) < 0.5f;
        },
        SettleSeconds);
    // After a timeout this is the latest reading: a point that may still be moving, or nothing if
    // the control cannot be touched.
    return point;
}

[[noreturn]] void ExplainUnreachable(std::string_view name) {
    const Vec2 middle = RectOnScreen(NamedControl(name)).Center();
    if (!WholeScreen().Contains(middle)) throw Failure(fmt::format("{} is off the screen", name));
    if (const Node* hit = Ui::HitTest(middle)) throw Failure(fmt::format("{} is covered by {}", name, hit->Path()));
    throw Failure(fmt::format("{} takes no finger", name));
}

} // namespace

std::optional<Vec2> TouchPoint(Node& control) {
    if (!control.GetComponent<Ui::RectTransform>()) return std::nullopt;
    const Vec2 middle = RectOnScreen(control).Center();
    return LandsOn(middle, control) ? std::optional(middle) : std::nullopt;
}

std::optional<Vec2> FreeSpotOn(std::string_view name) {
    // Runs from the middle outward, for the rows and again within each row, which makes up to 25
    // points for an area.
    constexpr std::array<float, 5> Shares{0.5f, 0.65f, 0.35f, 0.8f, 0.2f};
    for (Node* area : FindActive(name)) {
        if (!area->GetComponent<Ui::RectTransform>()) continue;
        const Rect rect = RectOnScreen(*area);
        for (const float up : Shares) {
            for (const float across : Shares) {
                const Vec2 point = rect.Min + rect.Size * Vec2(across, up);
                if (LandsOn(point, *area)) return point;
            }
        }
    }
    return std::nullopt;
}

Vec2 ReachFor(Simulation& game, std::string_view name) {
    for (int swipes = 0; swipes < MostSwipes; ++swipes) {
        if (ScrollToward(game, NamedControl(name))) continue;
        if (const auto point = AwaitRest(game, name)) return *point;
        // A list in a window that was still opening can be scrolled only now.
        if (!ScrollToward(game, NamedControl(name))) break;
    }
    ExplainUnreachable(name);
}

void Swipe(Simulation& game, Vec2 from, Vec2 by, double seconds, double restSeconds) {
    Finger finger(1);
    finger.Press(from);
    game.Frame();
    // At least one step, so a swipe of no duration still moves and the division below is never by
    // zero.
    const int frames = std::max(1, Simulation::FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // Reckoned from the start and not added up, so the last step ends at `from + by` without
        // gathered rounding.
        finger.MoveTo(from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
        game.Frame();
    }
    game.Wait(restSeconds);
    finger.Lift();
    game.Frame();
}

} // namespace Furrow::Playtest
