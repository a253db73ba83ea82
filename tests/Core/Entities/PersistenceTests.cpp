/*
 * Makes objects through the factory or ties an entity to an entry by hand, restarts the game, and
 * checks both the live object and its entry in the save. The two are looked up apart by the same
 * guid, since either can exist without the other. Lookups are repeated after a restart, not kept
 * across it.
 */
#include <gmock/gmock.h>

#include "Common/Maps/MapInfoProvider.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Common/LifeTimeStateHolder.h"
#include "Core/Entities/CoreFactory.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/EntityTest.h"

namespace Furrow {

namespace {

class Persistence : public EntityTest {
protected:
    const PrefabData& Lamp() { return *Resolve<AssetProvider>().Settings().PrefabsConfig->GetPrefabData("lamp"); }
    SaveStates<EntityState>& Saved() { return Resolve<MapInfoProvider>().MapState().EntityStates; }
    PackedEntity Object(const std::string& guid) { return Resolve<EntityRegistryService>().Find(guid); }
};

} // namespace

TEST_F(Persistence, WhatWasMadeComesBackUnlessItWasDestroyedOrPrivate) {
    auto& factory = Resolve<CoreFactory>();
    const Quat turn = Math::AngleAxis(90, Axis::Up);
    factory.CreateAndInit(Lamp(), {14, 0, -12}, turn, "kept");
    factory.CreateAndInit(Lamp(), {15, 0, -12}, turn, "destroyed").GetOrCreate<Destroy>();
    factory.CreateAndInit(Lamp(), {16, 0, -12}, turn, "private", {}, true);
    // Writes the entry alone; the object itself appears only when the save is next loaded.
    factory.CreateForSave(Lamp(), {17, 0, -12}, turn, "later");
    EXPECT_FALSE(Object("later").IsValid());
    // Gives the game a frame to act on the Destroy mark before the restart saves.
    Game.Frame();

    Game.Restart();
    ASSERT_TRUE(Object("kept").Has<TemporaryObjectTag>());
    EXPECT_EQ(NodeOf(Object("kept")).Position(), Vec3(14, 0, -12));
    EXPECT_NEAR(Math::Angle(NodeOf(Object("kept")).Rotation(), turn), 0, 0.1);
    EXPECT_TRUE(Object("later").IsValid());
    for (const char* guid : {"destroyed", "private"}) EXPECT_EQ(Saved().TryGetState(guid), nullptr) << guid;
}

TEST_F(Persistence, AnObjectThatCannotBeMadeStaysInTheSave) {
    auto& factory = Resolve<CoreFactory>();
    factory.CreateForSave({"retired_template", {}}, {}, {}, "unknown");
    // An entry without a place: it cannot be put into the world, but must not be dropped for that.
    factory.CreateForSave(Lamp(), {}, {}, "nowhere").TryRemoveState<SavePositionAndRotationState>();
    factory.CreateForSave(Lamp(), {14, 0, -12}, {}, "sound");

    Game.Restart();
    EXPECT_THAT(Logged.Warnings, testing::Contains(testing::HasSubstr("nowhere")));
    // The second restart loads what the first one wrote back, so an entry left out of that save
    // would be missed here.
    Game.Restart();
    EXPECT_TRUE(Object("sound").IsValid());
    for (const char* guid : {"unknown", "nowhere"}) {
        EXPECT_FALSE(Object(guid).IsValid()) << guid;
        EXPECT_NE(Saved().TryGetState(guid), nullptr) << guid;
    }
}

TEST_F(Persistence, AnObjectOfTheSceneKeepsItsEntryAndNotesItsEnd) {
    const PackedEntity barn = Spawn();
    barn.GetOrCreate<GuidHolder>().Id = "barn";
    // Ties the entity to its entry by hand, under the same guid, as the factory did not make it.
    barn.GetOrCreate<EntityStateHolder>().EntityState = Saved().ShareState("barn");
    barn.GetOrCreate<Destroy>();
    Game.Frame();
    Game.Restart();
    ASSERT_NE(Saved().TryGetState("barn"), nullptr);
    // Unlike a made object's entry, this one has to stay: the scene would bring the object back,
    // and the entry is what tells that it is gone.
    EXPECT_TRUE(Saved().TryGetState("barn")->HasState<DestroyState>());
}

TEST_F(Persistence, ASavedLifeTimeRunsOnInItsRecord) {
    const auto giveLifeTime = [](EntityState& state, PackedEntity entity) {
        entity.GetOrCreate<LifeTimeStateHolder>();
        state.GetOrCreateState<LifeTimeState>().TimeLeft = 3;
    };
    Resolve<CoreFactory>().CreateAndInit(Lamp(), {14, 0, -12}, {}, "brief", giveLifeTime);
    Game.Wait(1);
    EXPECT_NEAR(Saved().TryGetState("brief")->TryGetState<LifeTimeState>()->TimeLeft, 2, 0.02);
    // Compared exactly, as the record has to follow the running component, not just start from the
    // same value.
    EXPECT_EQ(Saved().TryGetState("brief")->TryGetState<LifeTimeState>()->TimeLeft,
              Object("brief").Get<LifeTime>().Value);
    // 3.1 seconds in all, just past the 3 given, so the object has ended and its entry has gone
    // with it.
    Game.Wait(2.1);
    EXPECT_EQ(Saved().TryGetState("brief"), nullptr);
}

} // namespace Furrow
