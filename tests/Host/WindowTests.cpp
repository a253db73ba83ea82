/*
 * Plays the game in real X11 windows on a private Xvfb server and works it from outside with
 * xdotool commands, signals and a second process. The fixture starts the server and puts its
 * display number in the environment, so that must happen before a window or child process is made.
 * One test runs the window loop in this process, feeding it steps between frames. The others start
 * the furrow program, wait for its window, end it in some way, and then read its exit status, its
 * output and the save in its data folder.
 */
#include <chrono>
#include <csignal>
#include <ctime>
#include <deque>
#include <thread>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"
#include "Host/Presenter.h"
#include "Host/Sdl/SdlWindow.h"
#include "Host/Sdl/WindowLoop.h"
#include "Host/Sqlite/SqliteStore.h"
#include "Support/Mishaps.h"
#include "Support/Process.h"
#include "Support/Yard.h"

namespace Furrow::Host {
namespace {

using testing::HasSubstr;

/// Only so that a fault ends the test: a busy machine may take its time.
auto Deadline() { return std::chrono::steady_clock::now() + std::chrono::seconds(90); }

// The condition is tested before the clock, so it is tried at least once, and then about every 20
// ms until it holds or the deadline passes.
bool Eventually(const std::function<bool()>& holds) {
    for (const auto deadline = Deadline(); !holds(); std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

/// Real windows, on an X server of the test's own.
class SlowWindowTest : public YardTest {
protected:
    void SetUp() override {
        // The server writes its display number and then a newline. Without waiting for the
        // newline, a number such as 12 could be read as 1.
        ASSERT_TRUE(Eventually([&] { return _server.Output().ends_with('\n'); }));
        // stoi stops at the newline, so "99\n" gives ":99". Children started later find the server
        // through this variable.
        setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.Output()))).c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // Override priority makes this win over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    }

    // The search blocks until a visible window of exactly this title exists, and later actions can
    // call that window %1. With no actions the command is just a wait for the window, which
    // callers bound with timeout.
    static std::string OnWindow(const std::string& actions) {
        return "xdotool search --sync --onlyvisible --name '^Furrow$' " + actions;
    }

    // The screen's y grows upwards and X's grows downwards: at a height of 360, a centre at y =
    // 100 becomes 260. The trailing space lets the next action be appended.
    static std::string MouseTo(std::string_view name) {
        const Vec2Int point = Find(name).GetComponent<Ui::RectTransform>()->ScreenRect().Center();
        return fmt::format("mousemove --window %1 {} {} ", point.x, Screen::Current().Size.y - point.y);
    }

    /// As when the machine's session ends, or a remote display's connection breaks.
    void StopServer() {
        // SIGKILL leaves the server no chance to take leave of its clients, and the wait makes
        // sure it is gone before the test goes on.
        _server.Signal(SIGKILL);
        _server.Wait();
    }

private:
    // The server picks a free display itself, so concurrent runs do not collide. Its error stream
    // is dropped to leave nothing but the number in the output, and -noreset keeps it from
    // resetting when its last client leaves.
    Process _server{"Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null"};
};

/// Something to do to the window from outside, and what must come of it.
struct WindowStep {
    const char* Name;
    // Built only when the step's turn comes, so positions are those of the current layout and
    // window size.
    std::function<std::string()> Command;
    std::function<bool()> IsDone;
};

/// Runs the window's own loop, taking the steps one after the other between its frames, and then closes the window.
void RunSteps(SdlWindow& window, Runtime& runtime, std::deque<WindowStep> steps) {
    Presenter presenter;
    std::optional<Process> command;
    const auto deadline = Deadline();
    RunWindowLoop(window, runtime, [&] {
        // Drawn before the steps are looked at, so a check that reads pixels sees this frame.
        presenter.Draw(runtime.Screen);
        // Running out of time closes the window too. The steps left over then fail the expectation
        // after the loop.
        if (steps.empty() || std::chrono::steady_clock::now() > deadline) {
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        } else if (!command) {
            command.emplace(steps.front().Command());
        } else if (steps.front().IsDone()) {
            // Waited for only once the effect has shown: waiting earlier would stop the very
            // frames that have to bring it about.
            EXPECT_EQ(command->Wait(), 0) << command->Output();
            command.reset();
            steps.pop_front();
        }
    });
    // The message is evaluated only on failure, so front() is not called on an empty queue.
    EXPECT_TRUE(steps.empty()) << "Nothing came of: " << steps.front().Name << "\n"
                               << (command ? command->Output() : "");
}

// Compares the first pixel with the last, at four bytes a pixel. The margins allow for shading: a
// sky of 100, 150, 200 passes because 200 > 120.
bool ShowsSkyOverGrass(Vec2Int size) {
    const Picture picture = Picture::Read(size);
    const std::uint8_t* sky = &picture.Pixels[0];
    const std::uint8_t* grass = &picture.Pixels[picture.Pixels.size() - 4];
    return sky[2] > sky[0] + 20 && grass[1] > grass[2] + 40;
}

TEST_F(SlowWindowTest, TheYardAnswersARealPointerAndKeysAndSleepsWhileHidden) {
    SdlWindow window({640, 360}, WindowMode::Windowed);
    Game.Start({.Size = window.SizeInPixels(), .Scene = "Yard"});
    Runtime& runtime = Game.Run().Runtime();

    int rings = 0;
    // std::clock counts this process's processor time, not time on the wall, so a loop that sleeps
    // while hidden adds almost nothing.
    std::clock_t hiddenAt = 0;
    std::optional<double> busyWhileHidden;
    Subscriptions listening;
    // The subscriptions are declared after the variables their lambdas write to, and so are
    // destroyed before them.
    listening += Find("Bell").GetComponent<Ui::Button>()->OnClick.Connect([&] { ++rings; });
    listening += runtime.OnPauseChanged.Connect([&](bool paused) {
        if (paused) hiddenAt = std::clock();
        if (!paused) busyWhileHidden = static_cast<double>(std::clock() - hiddenAt) / CLOCKS_PER_SEC;
    });
    const auto& list = *Find("List").GetComponent<Ui::ScrollView>();
    // Two moves of 40 pixels up with the button held. The -- keeps -40 from being read as an
    // option.
    const char* dragUp = "mousedown 1 mousemove_relative -- 0 -40 mousemove_relative -- 0 -40 mouseup 1";

    // The ring count runs on through the steps: click 1, key 2, click after resizing 3. The key
    // goes to whichever window has the focus, hence the windowfocus before it.
    RunSteps(window, runtime,
             {{"a click", [] { return OnWindow(MouseTo("Bell") + "click 1"); }, [&] { return rings == 1; }},
              {"a key", [] { return OnWindow("windowfocus --sync") + " sleep 0.2 key --window 0 e"; },
               [&] { return rings == 2; }},
              {"a drag", [&] { return OnWindow(MouseTo("Rows/tomato") + dragUp); },
               [&] { return list.VerticalNormalizedPosition() < 0.95f; }},
              {"a new size", [] { return OnWindow("windowsize %1 500 300"); },
               [&] {
                   return runtime.Screen.Size == Vec2Int(500, 300) && ShowsSkyOverGrass({500, 300});
               }},
              {"a click after that", [] { return OnWindow(MouseTo("Bell") + "click 1"); }, [&] { return rings == 3; }},
              {"hiding", [] { return OnWindow("windowunmap --sync sleep 3 windowmap"); },
               [&] { return busyWhileHidden.has_value(); }}});

    // Less than 0.3 s of work in about 3 s of hiding. If the value is missing, RunSteps has
    // already failed on that step.
    EXPECT_LT(busyWhileHidden.value_or(0), 0.3);
    EXPECT_FALSE(Playtest::IsVisible("Picked"));
    EXPECT_TRUE(runtime.HasQuit());
    Game.Quit();
}

TEST_F(SlowWindowTest, TheGameSavesOnASignalAndKeepsASecondCopyOut) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A fresh folder for each signal, so the save from SIGINT cannot pass for the one from
        // SIGTERM.
        const Playtest::TemporaryFolder data;
        const std::string command = "furrow --size 320x200 --data-dir " + data.Path().string();
        Process game(command);
        ASSERT_EQ(Process("timeout 90 " + OnWindow("")).Wait(), 0) << game.Output();

        // The same command means the same data folder, which the first copy is still using.
        Process second(command);
        EXPECT_EQ(second.Wait(), 1);
        EXPECT_THAT(second.Output(), HasSubstr("Another copy of Furrow"));

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        EXPECT_TRUE(SqliteStore(data.Path()).Has("game_state_save"));
    }
}

TEST_F(SlowWindowTest, TheGameSavesWhenItsDisplayGoesAway) {
    const Playtest::TemporaryFolder data;
    // A new game has no reason to save in its first seconds, nor on the period for minutes.
    Process game("furrow --size 320x200 --data-dir " + data.Path().string());
    ASSERT_EQ(Process("timeout 90 " + OnWindow("")).Wait(), 0) << game.Output();
    StopServer();
    // Losing the display counts as a failed run, yet the save must be there.
    EXPECT_EQ(game.Wait(), 1) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("The display has gone"));
    EXPECT_TRUE(SqliteStore(data.Path()).Has("game_state_save")) << game.Output();
}

TEST_F(SlowWindowTest, TheLastSaveWaitsForAProgramThatHoldsTheStoreAndSaysWhenInVain) {
    // How long another program holds the store after the game is told to end: it lets go in time, or never.
    for (const int seconds : {3, 15}) {
        const Playtest::TemporaryFolder data;
        Process game("furrow --size 320x200 --data-dir " + data.Path().string());
        ASSERT_EQ(Process("timeout 90 " + OnWindow("")).Wait(), 0) << game.Output();

        auto other = std::make_unique<RawDatabase>(data.Path() / SqliteStore::FileName);
        other->Run("BEGIN EXCLUSIVE");
        // No ASSERT may stand between here and the join: returning early would destroy a joinable
        // thread, which terminates the program.
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::seconds(seconds));
            other.reset();
        });
        game.Signal(SIGTERM);
        const int status = game.Wait();
        // In the 15 s round the game gives up after about 10 s while the lock is still held, so
        // the store is opened only after the thread has released it.
        letGo.join();
        const bool isSaved = SqliteStore(data.Path()).Has("game_state_save");
        if (seconds < 10) {
            EXPECT_EQ(status, 0) << game.Output();
            EXPECT_TRUE(isSaved) << game.Output();
        } else {
            // A last save that failed is a failed run.
            EXPECT_EQ(status, 1) << game.Output();
            EXPECT_FALSE(isSaved);
            EXPECT_THAT(game.Output(), HasSubstr("has been held by another program for 10 s")) << game.Output();
        }
    }
}

} // namespace
} // namespace Furrow::Host
