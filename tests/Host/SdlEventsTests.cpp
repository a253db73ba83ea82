/*
 * Feeds made-up SDL events and clock readings to the host's input and frame timing, with no touch
 * screen and no real waiting. In the first test SdlEvents takes the raw events, and by the end of
 * one frame a listener has them as pointer events. In the second the test itself moves the clock
 * that FramePacer is given.
 */
#include "Host/Sdl/SdlEvents.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "Engine/Scene/Runtime.h"
#include "Host/FramePacer.h"
#include "Host/Sdl/SdlWindow.h"

namespace Furrow::Host {
namespace {

SDL_Event TouchEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y};
    return event;
}

TEST(SdlEvents, FingersAndTheMouseStayApartInPixelsFromTheBottomLeft) {
    const SdlWindow video({64, 64}, WindowMode::Offscreen);
    Runtime runtime;
    runtime.Screen = {.Size = {800, 400}, .PixelsPerPoint = 2};
    std::vector<PointerEvent> seen;
    const auto listening = runtime.Input.OnPointer.Connect([&](const PointerEvent& event) { seen.push_back(event); });

    // These two are the same in their low 32 bits.
    const SDL_FingerID first = 0;
    const SDL_FingerID second = SDL_FingerID{1} << 32;
    SDL_Event click{};
    // The mouse is placed in points counted down from the top: (10, 50) at 2 pixels a point is 20
    // across and 400 - 50 * 2 = 300 up.
    click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 50};
    SdlEvents events(runtime);
    events.Handle(click);
    events.Handle(TouchEvent(SDL_FINGERDOWN, first, 0.25f, 0.75f));
    events.Handle(TouchEvent(SDL_FINGERDOWN, second, 0.5f, 0.5f));
    events.Handle(TouchEvent(SDL_FINGERUP, first, 0.25f, 0.75f));
    events.Handle(TouchEvent(SDL_FINGERMOTION, second, 1, 0));
    runtime.RunFrame(0.01);

    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].Position, Vec2(20, 300));
    EXPECT_EQ(seen[1].Position, Vec2(200, 100));
    EXPECT_EQ(seen[4].Position, Vec2(800, 400));
    EXPECT_EQ(seen[3].Finger, seen[1].Finger);
    EXPECT_EQ(seen[4].Finger, seen[2].Finger);
}

TEST(FramePacer, KeepsTheRateThroughLateWakingAndDoesNotRaceAfterAStall) {
    FramePacer pacer;
    double now = 100;
    pacer.Restart(now);
    for (int frame = 0; frame < 600; ++frame) {
        pacer.BeginFrame(now, 60);
        // Each wake is 2 ms late. If that lateness added up, 600 frames would end 1.2 s past the
        // 10 s that they should take.
        now += pacer.TimeUntilDue(now) + 0.002;
    }
    EXPECT_NEAR(now, 110, 0.01);

    now += 5;
    EXPECT_NEAR(pacer.BeginFrame(now, 60), 5, 0.02);
    pacer.BeginFrame(now, 60);
    // After the stall the next frame is due a whole frame later, not at once to catch up.
    EXPECT_NEAR(pacer.TimeUntilDue(now), 1.0 / 60, 1e-6);
}

} // namespace
} // namespace Furrow::Host
