/*
 * Follows each finger or bound key from down to up as a press, and passes its events to the
 * controls of one node. Begin finds the node and Grab tells its controls; Move sends drags and may
 * hand the press to an ancestor; End removes the press and decides whether it was a click. While a
 * press has controls, its node is closed to other fingers.
 */
#include "Engine/Ui/PointerRouter.h"

#include <algorithm>
#include <limits>

#include "Engine/Ui/CanvasSystem.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {
namespace {

/// How far, in units, a finger may roll off a control and still have tapped it.
constexpr float TapSlop = 16;

bool Answers(const Control* control) { return control && control->IsActiveAndEnabled() && control->Interactable(); }

} // namespace

PointerRouter::PointerRouter(CanvasSystem& canvases) : _canvases(canvases) {
    // The handlers use the presses through this; the subscriptions are the last member and so are
    // destroyed before the presses.
    _subscriptions += Input::Current().OnPointer.Connect([this](const PointerEvent& event) { OnPointer(event); });
    _subscriptions += Input::Current().OnKey.Connect([this](const KeyEvent& event) { OnKey(event); });
    _subscriptions += Runtime::Current().On(Phase::Input).Connect([this] { DropHiddenControls(); });
    _subscriptions += Runtime::Current().OnFocusChanged.Connect([this](bool focused) {
        if (!focused) CancelAll();
    });
    _subscriptions += Runtime::Current().OnPauseChanged.Connect([this](bool paused) {
        if (paused) CancelAll();
    });
}

void PointerRouter::OnPointer(const PointerEvent& event) {
    if (event.Phase == PointerPhase::Down) return Begin(event.Finger, event.Position);
    Press* press = Find(event.Finger);
    // An Up event moves the press first, so that End judges the click by the place of release.
    if (press && event.Phase != PointerPhase::Cancel) Move(*press, event.Position);
    if (event.Phase != PointerPhase::Move) End(event.Finger, event.Phase == PointerPhase::Up);
}

void PointerRouter::OnKey(const KeyEvent& event) {
    if (event.Key == Key::None) return;
    // A key poses as a finger with an id at the very bottom of the int range, so a key of value 5
    // becomes -2147483643.
    const int finger = std::numeric_limits<int>::min() + static_cast<int>(event.Key);
    if (!event.Down) return End(finger, true);
    std::vector<RectTransform*> bound;
    for (const PlacedElement& placed : _canvases.Collect(CanvasSpace::Screen)) {
        const auto* control = dynamic_cast<const Control*>(placed.Element);
        if (control && control->BoundKey() == event.Key) bound.push_back(placed.Frame);
    }
    for (auto frame = bound.rbegin(); frame != bound.rend(); ++frame) {
        const Vec2 middle = (*frame)->LaidOutScreenRect().Center();
        // A key works only where a finger on the middle of its control would, so a control that is
        // covered there gets nothing.
        if (FreeTargetAt(middle) == &(*frame)->SceneNode()) return Begin(finger, middle);
    }
}

void PointerRouter::Begin(int finger, Vec2 position) {
    Node* target = FreeTargetAt(position);
    if (!target) return;
    // A target with no control that answers still makes a press, which an ancestor may take over
    // during a drag.
    _presses.push_back({finger, nullptr, {}, position, position, false});
    Grab(_presses.back(), *target);
}

void PointerRouter::Move(Press& press, Vec2 position) {
    const Pointer pointer{position, position - press.Last};
    if (pointer.Delta == Vec2()) return;
    press.Last = position;
    if (Node* thief = Thief(press)) {
        // A press changes hands at most once. LetGo must come before Grab because it empties the
        // list that Grab fills.
        press.WasStolen = true;
        LetGo(press, false);
        Grab(press, *thief);
    }
    for (const Ref<Control>& control : press.Controls) {
        if (Answers(control)) control->OnDrag(pointer);
    }
}

void PointerRouter::End(int finger, bool mayClick) {
    Press* found = Find(finger);
    if (!found) return;
    Press press = std::move(*found);
    // The press leaves the list before the hit tests below, or its own target would count as held
    // and never be clicked.
    _presses.erase(_presses.begin() + (found - _presses.data()));
    const bool stayed = glm::distance(press.Start, press.Last) < TapSlop * PixelsPerUnit();
    const auto reaches = [&](Vec2 point) { return FreeTargetAt(point) == press.Target.Get(); };
    // The release must be over the target, or close enough to a start that still is: at 2 pixels
    // per unit, less than 32 pixels away.
    LetGo(press, mayClick && (reaches(press.Last) || (stayed && reaches(press.Start))));
}

void PointerRouter::CancelAll() {
    while (!_presses.empty()) End(_presses.back().Finger, false);
}

void PointerRouter::Grab(Press& press, Node& target) {
    press.Target = target;
    for (Control* control : target.GetComponents<Control>()) {
        if (Answers(control)) press.Controls.emplace_back(control);
    }
    for (const Ref<Control>& control : press.Controls) {
        // This asks again because the handler of an earlier control may have switched this one
        // off.
        if (Answers(control)) control->OnPointerDown({press.Last, {}});
    }
}

void PointerRouter::LetGo(Press& press, bool click) {
    for (const Ref<Control>& control : press.Controls) {
        // Every control that still exists hears the release, even a disabled one; the click needs
        // one that answers after that.
        if (control) control->OnPointerUp({press.Last, {}});
        if (click && Answers(control)) control->OnPointerClick();
    }
    press.Controls.clear();
}

void PointerRouter::DropHiddenControls() {
    for (Press& press : _presses) {
        const bool allAnswer = std::all_of(press.Controls.begin(), press.Controls.end(), Answers);
        // One control that stops answering ends the press for all of them. The press itself stays,
        // without controls, until its finger lifts, so that lift clicks nothing.
        if (!allAnswer) LetGo(press, false);
    }
}

Node* PointerRouter::Thief(const Press& press) const {
    if (press.WasStolen || !press.Target) return nullptr;
    // The search starts above the target and the nearest willing ancestor wins, judged by the
    // whole movement since the start and not by the last step.
    for (Node* node = press.Target->Parent(); node; node = node->Parent()) {
        const auto* control = node->GetComponent<Control>();
        if (Answers(control) && control->StealsDrag(press.Last - press.Start) && !IsHeld(*node)) return node;
    }
    return nullptr;
}

Node* PointerRouter::FreeTargetAt(Vec2 point) const {
    const PlacedElement* hit = _canvases.HitTest(point);
    // Only the front hit counts: if it is disabled or held, nothing behind it is tried.
    if (!hit || !hit->Style.Interactable || IsHeld(hit->Frame->SceneNode())) return nullptr;
    return &hit->Frame->SceneNode();
}

bool PointerRouter::IsHeld(const Node& node) const {
    return std::any_of(_presses.begin(), _presses.end(),
                       [&](const Press& press) { return press.Target.Get() == &node && !press.Controls.empty(); });
}

PointerRouter::Press* PointerRouter::Find(int finger) {
    const auto found =
        std::find_if(_presses.begin(), _presses.end(), [&](const Press& press) { return press.Finger == finger; });
    return found == _presses.end() ? nullptr : &*found;
}

} // namespace Furrow::Ui
