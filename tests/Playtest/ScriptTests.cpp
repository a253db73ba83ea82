/*
 * Tests playtest scripts at three depths: commands run against the yard scene, the parser alone,
 * and the finished programs started as separate processes. The fixture starts the yard on a screen
 * of fixed size, so that what is scrolled out of view or off the screen stays the same between
 * runs. Failures are checked by their text as well as their type, because the line and the reason
 * are what a script's author has to go by.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Engine/Navigation/PathAgent.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/Process.h"
#include "Support/Yard.h"

namespace Furrow {
namespace {

using testing::HasSubstr;

class ScriptTest : public YardTest {
protected:
    void SetUp() override { Game.Start({.Size = {844, 390}, .Scene = "Yard"}); }
};

TEST_F(ScriptTest, TheYardComesToRestAndIsPhotographedWithNoDisplay) {
    Node& walker = Find("Walker");
    walker.GetComponent<Navigation::PathAgent>()->SetDestination({3.5f, 0, 2});
    ASSERT_TRUE(Game.WaitUntil([&] { return walker.Position().x > 2; }, 5));
    // The goal lies at z = 2, so being more than 1.5 away from that line while passing x = 2 shows
    // a detour.
    EXPECT_GT(std::abs(walker.Position().z - 2), 1.5f) << "It went through the wall";

    const Playtest::TemporaryFolder folder;
    const auto picture = folder.Path() / "the yard.png";
    // The file name holds a space, so the path needs its quotes; the rest of the first line after
    // the # is a comment.
    Play(fmt::format("wait 3 # for the crates\nscreenshot \"{}\"", picture.string()));
    EXPECT_NEAR(walker.Position().x, 3.5f, 0.2f);
    EXPECT_NEAR(Find("HighCrate").Position().y, 0.7f, 0.05f);
    // A blank picture packs into a few thousand bytes.
    EXPECT_GT(std::filesystem::file_size(picture), 50'000u);
}

TEST_F(ScriptTest, ATapScrollsItsListAndTouchesNothingElse) {
    Play(R"(expect-text "Fresh carrots"
            expect-no-text Pumpkin
            tap pumpkin
            expect-visible pumpkin/Picked
            expect-no-text Cabbage
            tap Rows/carrot
            expect-visible carrot/Picked)");
    // One mark for the pumpkin and one for the carrot. A third would mean that a tap also landed
    // on another row.
    EXPECT_EQ(Playtest::FindActive("Picked").size(), 2u);
}

TEST_F(ScriptTest, ACommandThatAPlayerCouldNotCarryOutFailsWithItsLineAndTheReason) {
    const auto expectFailure = [&](const std::string& command, const char* reason) {
        EXPECT_THAT([&] { Play("\n" + command); },
                    testing::ThrowsMessage<Playtest::Failure>(
                        testing::AllOf(HasSubstr("line 2: " + command), HasSubstr(reason), HasSubstr("\"Ring\""))));
    };
    expectFailure("tap carrot/Picked", "is hidden");
    expectFailure("within 0.5 expect-text Turnip", "no text has");
    expectFailure("expect-no-text carrots", "a text has");
    expectFailure("expect-hidden Bell", "is active");
    expectFailure("expect-visible Picked", "is not active");
    expectFailure("screenshot /nowhere/yard.png", "/nowhere/yard.png");

    // The order matters from here on: the card is first pushed aside to put its row off the
    // screen, then stretched over its whole parent so that it lies over the bell.
    Find("Card").GetComponent<Ui::RectTransform>()->SetAnchoredPosition({500, 0});
    expectFailure("tap Rows/carrot", "off the screen");
    Find("Card").GetComponent<Ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    Find("Card").GetComponent<Ui::RectTransform>()->SetAnchoredPosition({});
    expectFailure("tap Bell", "is covered by Hud/Card");
}

TEST(Script, ABadLineIsFoundBeforeAnythingRuns) {
    for (const char* line : {"jump", "wait", "wait -1", "wait nan", "wait 1s", "wait 1 2", "tap \"Close", "tap \"\"",
                             "key F13 1", "look-at 1 2", "expect-item coin == 3", "within 1 tap Close"}) {
        // The script is built and never played, so the error must come from parsing. The first
        // line is valid, and the message has to name the second.
        EXPECT_THAT([&] { Playtest::Script(std::string("wait 1\n") + line); },
                    testing::ThrowsMessage<Playtest::ScriptError>(HasSubstr("line 2")))
            << line;
    }
}

TEST(Programs, SayWhatIsWrongAndExitWithItsStatus) {
    const Playtest::TemporaryFolder folder;
    const std::string here = folder.Path();
    // Two bad files for different cases: the broken content is met through --content, the file
    // that is no database through --data-dir. The folder itself also stands in for a script that
    // cannot be read.
    std::ofstream(here + "/Broken.json") << R"({"Type": "Nothing"})";
    std::ofstream(here + "/store.db") << "no database";
    const auto play = [](const std::string& options, const char* script) {
        // The lone dash makes the program read its script from standard input, which the shell
        // fills from the lines up to END.
        return fmt::format("furrow-playtest {} - <<END\n{}\nEND", options, script);
    };
    // In these cases 0 means that the script ran through, 1 that something failed once the input
    // was accepted, and 2 that the options, script or content were refused.
    const std::tuple<std::string, int, const char*> cases[] = {
        {play("", "print-state"), 0, R"("controls": [)"},
        {play("", "expect-item turnip = 0"), 1, "no item has the id turnip"},
        {play("", "expect-count Bed1 > 1"), 1, "1 objects are named Bed1"},
        {play("--data-dir " + here, "wait 1"), 1, "the game logged an error"},
        {play("--allow-errors --data-dir /dev/null/farm", "wait 1"), 0, "cannot be saved"},
        {"env SDL_VIDEO_EGL_DRIVER=/nowhere " + play("", "screenshot /dev/null"), 1, "OpenGL ES 3.0"},
        {play("", "dance"), 2, "line 1: dance"},
        {play("--size 0x0", ""), 2, "--size"},
        {"furrow-playtest " + here, 2, "cannot be read"},
        {play("--content " + here, ""), 2, "Broken"},
        {"furrow --data-dir /dev/null/farm --content " + here, 2, "Broken"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nowhere furrow --data-dir " + here, 1, "display"},
    };
    for (const auto& [command, status, text] : cases) {
        Process program(command);
        EXPECT_EQ(program.Wait(), status) << command;
        EXPECT_THAT(program.Output(), HasSubstr(text)) << command;
    }
}

} // namespace
} // namespace Furrow
