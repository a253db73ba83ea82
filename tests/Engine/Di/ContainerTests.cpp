/*
 * Checks which container makes and owns a service, in what order services live and die, and what
 * is said when one cannot be made. Small classes take their dependencies through their
 * constructors, and the tests compare addresses to see which object was handed over. Lifetimes are
 * followed through a shared diary, to which constructors, role methods and destructors add a word
 * as they run.
 */
#include <gmock/gmock.h>

#include "Engine/Di/Container.h"

namespace Furrow::Di {
namespace {

struct Diary {
    std::string Text;
};

struct IWater {
    virtual ~IWater() = default;
};
struct Well final : IWater {};
struct Rain final : IWater {};

struct Gardener {
    // Asks for the container too, so that Home shows which one supplied the arguments.
    Gardener(const IWater& water, Container& container) : Water(water), Home(container) {}

    const IWater& Water;
    Container& Home;
};

TEST(Container, AChildShadowsItsParentOnlyForItsOwnServices) {
    Container project;
    project.BindAs<IWater, Well>();
    project.Bind<Gardener>();
    Container scene(&project);
    scene.Bind<Rain>().WithInterfaces<IWater>();

    // Gardener is bound in the project, so the scene hands on the project's instance. That
    // instance keeps the project's water, although the scene binds an IWater of its own.
    EXPECT_EQ(&scene.Resolve<Gardener>(), &project.Resolve<Gardener>());
    EXPECT_EQ(&scene.Resolve<Gardener>().Water, &project.Resolve<IWater>());
    // Create makes a new object out of what the scene itself resolves, hence Rain for water and
    // the scene as Home.
    const auto hired = scene.Create<Gardener>();
    EXPECT_EQ(&hired->Water, &scene.Resolve<Rain>());
    EXPECT_EQ(&hired->Home, &scene);
    // BindAs offers the Well as IWater alone, so asking for the class itself fails.
    EXPECT_THROW(project.Resolve<Well>(), CompositionError);
}

template <char Letter>
struct Worker final : IInitializable, ITickable, IDisposable {
    explicit Worker(Diary& diary) : Notes(diary.Text) { Note("new"); }
    ~Worker() override { Note("delete"); }

    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    // The braces make a string of two characters, the letter and a space, as in "newA ".
    // Parentheses would choose the constructor that takes a count and a character.
    void Note(const char* what) { Notes += what + std::string{Letter, ' '}; }

    std::string& Notes;
};

/// Only listens, so nothing would ever ask for it.
struct Closer final : IDisposable {
    explicit Closer(Diary& diary) : Notes(diary.Text) { Notes += "newD "; }
    ~Closer() override { Notes += "deleteD "; }

    void Dispose() override { Notes += "disposeD "; }

    std::string& Notes;
};

TEST(Container, RolesRunInTheOrderOfBindingAfterAllAreMade) {
    // Stands outside the block because the destructors of the services still write to it when the
    // container goes.
    Diary diary;
    {
        Container container;
        container.BindInstance(diary);
        container.Bind<Worker<'A'>>().WithInterfaces();
        container.Bind<Worker<'B'>>().WithInterfaces();
        container.Bind<Worker<'C'>>();
        container.Bind<Closer>().WithInterfaces();
        // Makes B before its turn, so "newB" comes first. The roles still run A before B, as they
        // were bound.
        container.Resolve<Worker<'B'>>();
        // Comes before Initialize and so leaves no "tick" in the diary.
        container.Tick();
        container.Initialize();
        container.Tick();
    }
    // Dispose follows the order of binding, deletion the reverse order of making: B, A, D were
    // made, so D, A, B are deleted. C has no interfaces bound and is not asked for, so it is never
    // made.
    EXPECT_EQ(diary.Text, "newB newA newD initA initB tickA tickB disposeA disposeB disposeD deleteD deleteA deleteB ");
}

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct Seed;
struct Flower {
    // Stores the Lazy without opening it. Opening it here would ask for the Seed while its Flower
    // is still being made.
    explicit Flower(Lazy<Seed> seed) : Bears(seed) {}
    Lazy<Seed> Bears;
};
struct Seed {
    explicit Seed(Flower&) {}
};

TEST(Container, NamesTheChainThatFailsAndOpensACircleLazily) {
    Container container;
    container.Bind<Hen>();
    container.Bind<Egg>();
    container.Bind<Gardener>();
    container.Bind<Flower>();
    container.Bind<Seed>();

    using testing::ThrowsMessage;
    EXPECT_THAT([&] { container.Resolve<Hen>(); },
                ThrowsMessage<CompositionError>(testing::StrEq("A circle of dependencies: Hen -> Egg -> Hen")));
    EXPECT_THAT([&] { container.Resolve<Gardener>(); },
                ThrowsMessage<CompositionError>(testing::StrEq("Not bound: Gardener -> IWater")));
    // Opening the Lazy after the Flower is finished gives the same Seed that the container
    // resolves.
    EXPECT_EQ(&*container.Resolve<Flower>().Bears, &container.Resolve<Seed>());
}

} // namespace
} // namespace Furrow::Di
