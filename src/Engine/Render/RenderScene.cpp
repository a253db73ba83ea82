/*
 * Keeps the list of enabled drawables, which join in OnEnable and leave in OnDisable, and lets the
 * last virtual camera lead the last camera twice a frame.
 */
#include "Engine/Render/RenderScene.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawListBuilder.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Render {

RenderScene::RenderScene() : _builder(std::make_unique<DrawListBuilder>()) {
    Runtime& runtime = Runtime::Current();
    // Once so that late updates see this frame's view, and again in case one of them has moved it.
    _subscriptions += runtime.On(Phase::LateTick).Connect([this] { MoveMainCamera(Time::DeltaTime()); });
    // Zero seconds, so that one frame's time is not counted twice.
    _subscriptions += runtime.On(Phase::Layout).Connect([this] { MoveMainCamera(0); });
}

RenderScene::~RenderScene() = default;

RenderScene& RenderScene::Current() { return Runtime::Current().Module<RenderScene>(); }

void RenderScene::Add(Drawable& drawable) {
    drawable._slot = _drawables.size();
    _drawables.push_back(&drawable);
}

void RenderScene::Remove(Drawable& drawable) {
    // The last drawable fills the gap, so removal needs no search but changes the order: taking A
    // from A, B, C leaves C, B. The drawable must be in the list.
    _drawables[drawable._slot] = _drawables.back();
    _drawables.back()->_slot = drawable._slot;
    _drawables.pop_back();
}

void RenderScene::MoveMainCamera(float seconds) {
    if (Cameras.empty() || VirtualCameras.empty()) return;
    VirtualCameras.back()->AdvanceNoise(seconds);
    VirtualCameras.back()->Lead(*Cameras.back());
}

void Drawable::OnEnable() { RenderScene::Current().Add(*this); }

void Drawable::OnDisable() { RenderScene::Current().Remove(*this); }

} // namespace Furrow::Render
