#pragma once

#include <iostream>

#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "playtest/Script.h"

namespace Furrow {

/// The shipped content, read once for all tests.
const Resources& GameContent();

/// The real game on the shipped content and a store in memory. A test calls `Game.Start()`, after it has filled the
/// store if it needs to, and then plays through `Player` or calls services. An error in the log fails the test,
/// unless the test has taken it.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const Resources& content = GameContent()) : Game(content, Store) {}
    void TearDown() override;

    /// A service of the scene or the project. After a restart it is a new one.
    template <class T>
    T& Resolve() {
        return Game.Run().Resolve<T>();
    }

    /// The one active object with that name, or whose path ends in it.
    static Node& Find(std::string_view name) {
        const auto found = Playtest::FindActive(name);
        if (found.size() != 1) throw Playtest::Failure(fmt::format("{} objects are named {}", found.size(), name));
        return *found.front();
    }
    /// The player's saved count.
    double Count(std::string_view itemId) const { return Playtest::ItemCount(Game, itemId); }
    /// Runs playtest commands, one a line.
    void Play(std::string_view script) { Playtest::Script(script).Run(Game, std::cout); }
    std::vector<std::string> TakeErrors() { return std::exchange(Logged.Errors, {}); }

    Log::Capture Logged;
    Services::MemoryKeyValueStore Store;
    Playtest::Simulation Game;
    Playtest::Player Player{Game};
};

} // namespace Furrow
