/*
 * Follows an application from start through a change of scene to its end, and checks the order of
 * the steps. Narrators in the project context and in both scenes add their steps to one shared
 * string, as do the handlers for loading and quitting. Each check takes the string and empties it,
 * so it covers one phase.
 */
#include <gmock/gmock.h>

#include "Engine/Application/Application.h"
#include "Engine/Content/Resources.h"
#include "Engine/Di/Installer.h"

namespace Furrow {
namespace {

// Global because the narrators are made from JSON by their type, which leaves no way to hand them
// a place to write.
std::string story;

class Narrator final : public Di::Installer, public Di::IInitializable, public Di::IDisposable {
public:
    void InstallBindings(Di::Container& container) override {
        Tell("install");
        // WithInterfaces also binds the instance as IInitializable and IDisposable, the two
        // interfaces through which "init" and "dispose" are told.
        container.BindInstance(*this).WithInterfaces();
    }
    void Initialize() override { Tell("init"); }
    void Dispose() override { Tell("dispose"); }

private:
    void OnDestroy() override { Tell("destroy"); }
    void Tell(const char* what) { story += fmt::format("{}:{} ", Name(), what); }
};

TEST(Application, StartsChangesScenesAndEndsInOrder) {
    TypeRegistry types;
    types.Add<Narrator>();
    const Resources resources(types,
                              {{"ProjectContext", R"({"Name": "P", "Components": {"Narrator": {}}})"},
                               {"Scenes/A", R"({"Children": [{"Name": "A", "Components": {"Narrator": {}}}]})"},
                               {"Scenes/B", R"({"Children": [{"Name": "B", "Components": {"Narrator": {}}}]})"}});
    Subscriptions subscriptions;
    {
        Application application(resources);
        subscriptions += application.Runtime().OnSceneLoaded.Connect([](Scene&) { story += "loaded "; });
        subscriptions += application.Runtime().OnQuit.Connect([] { story += "quit "; });
        application.Start("A");
        EXPECT_EQ(std::exchange(story, ""), "P:install P:init A:install loaded A:init ");

        const Ref<Node> left = Node::Create("Left");
        const Ref<Node> kept = Node::Create("Kept");
        kept->KeepAcrossScenes();
        application.LoadScene("B");
        application.Runtime().RunFrame(0.01);
        EXPECT_EQ(std::exchange(story, ""), "A:dispose A:destroy B:install loaded B:init ");
        EXPECT_TRUE(kept && !left);
    }
    // Leaving the block ends the application. Quit is told while everything still stands, then the
    // scene goes before the project it was built upon.
    EXPECT_EQ(story, "quit B:dispose B:destroy P:dispose P:destroy ");
}

} // namespace
} // namespace Furrow
