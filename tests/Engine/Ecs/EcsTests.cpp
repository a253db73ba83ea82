/*
 * Checks the lifetime of entities and components, and what happens to a filter's walk when the
 * world changes under it. The fixture holds one world and a filter for entities that have a Weight
 * but no RipeTag. Tests grow weighted entities, change them directly or through a SystemGroup, and
 * read the result from the filter or the entity count.
 */
#include <gmock/gmock.h>

#include "Engine/Base/Log.h"
#include "Engine/Ecs/SystemGroup.h"

namespace Furrow::Ecs {
namespace {

using testing::ElementsAre;

struct Weight {
    int Value = 0;
};
struct RipeTag {};

class EcsTest : public testing::Test {
protected:
    Entity Grow(int weight) {
        const Entity entity = Field.NewEntity();
        Field.Add(entity, Weight{weight});
        return entity;
    }

    std::vector<int> UnripeWeights() {
        std::vector<int> weights;
        for (auto [entity, weight] : Unripe) weights.push_back(weight.Value);
        return weights;
    }

    World Field;
    // Is built from Field, so it has to be declared after it.
    Filter<Inc<Weight>, Exc<RipeTag>> Unripe{Field};
};

TEST_F(EcsTest, AnEntityGoesWithItsLastComponentAndItsHandleNeverComesBack) {
    const Handle first = Field.Pack(Grow(1));
    Field.Del<Weight>(first.Id);
    // Weight was the only component, so removing it ended the entity, and its bare id is refused
    // from then on.
    EXPECT_THROW(Field.Add<Weight>(first.Id), std::logic_error);
    EXPECT_THROW(Field.Get<Weight>(first.Id), std::logic_error);
    // Every round deletes its entity before the next is made, so ids can be used again. The count
    // is above 65,536, enough to take a 16-bit counter once round.
    for (int reuse = 0; reuse < 70'000; ++reuse) {
        const Entity entity = Grow(2);
        ASSERT_FALSE(first.IsAlive());
        Field.Delete(entity);
    }
    EXPECT_EQ(Field.EntityCount(), 0);

    const Handle last = Field.Pack(Grow(3));
    Field.Destroy();
    EXPECT_FALSE(last.IsAlive());
}

TEST_F(EcsTest, ReferencesStayValidWhileOthersComeAndGo) {
    const Entity other = Grow(1);
    // Holds a plain reference while another entity goes and 5000 more come, so stored components
    // must not move in memory.
    const Weight& kept = Field.Get<Weight>(Grow(7));
    Field.Delete(other);
    for (int more = 0; more < 5000; ++more) Grow(0);
    EXPECT_EQ(kept.Value, 7);
}

TEST_F(EcsTest, ChangesDuringAWalkApplyWhenItEnds) {
    const Entity entities[] = {Grow(1), Grow(2), Grow(3), Grow(4)};
    std::vector<int> seen;
    // The first step tags 3, deletes 2 and grows 5 and 6. The walk skips 2 and 3 at once, but 5
    // and 6 show up only in a walk begun later, so it sees 1 and 4.
    for (auto [entity, weight] : Unripe) {
        seen.push_back(weight.Value);
        if (entity != entities[0]) continue;
        Field.Add<RipeTag>(entities[2]);
        Field.Delete(entities[1]);
        Grow(5);
        Grow(6);
    }
    EXPECT_THAT(seen, ElementsAre(1, 4));
    EXPECT_THAT(UnripeWeights(), testing::UnorderedElementsAre(1, 4, 5, 6));
    // A filter made after the changes also finds entities that matched before it existed.
    EXPECT_EQ((Filter<Inc<RipeTag, Weight>>(Field)[0]), entities[2]);
}

struct FailingSystem final : IInitSystem, IRunSystem, IDestroySystem {
    FailingSystem(World& world, std::string& calls) : Unripe(world), Calls(calls) {}

    void Init() override { Calls += "init "; }
    void Destroy() override { Calls += "destroy "; }
    void Run() override {
        for (const Entity entity : Unripe.Entities()) {
            Unripe.World().Add<RipeTag>(entity);
            // Leaves the loop with a change made in mid-walk, so the world has to close the walk
            // while the exception passes through.
            throw std::runtime_error("broken");
        }
    }

    Filter<Inc<Weight>, Exc<RipeTag>> Unripe;
    std::string& Calls;
};

TEST_F(EcsTest, AGroupGoesOnAfterASystemFailsInTheMiddleOfAWalk) {
    const Log::Capture log;
    std::string calls;
    SystemGroup group(Field, calls);
    // DelHere comes after the failing system, so its work shows that the group went on.
    group.Add(std::make_unique<FailingSystem>(Field, *group.Shared<std::string>())).DelHere<Weight>();
    Grow(1);
    Grow(2);

    group.Init();
    group.Run();
    group.Destroy();

    EXPECT_EQ(calls, "init destroy ");
    EXPECT_THAT(log.Errors, ElementsAre("FailingSystem: broken"));
    EXPECT_TRUE(Unripe.IsEmpty());
    // The first entity lost its Weight but lives on by its RipeTag. The second had nothing else
    // and went with its Weight.
    EXPECT_EQ(Field.EntityCount(), 1);
}

} // namespace
} // namespace Furrow::Ecs
