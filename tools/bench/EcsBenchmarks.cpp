/*
 * Times adding a velocity to each of 100,000 positions, once through an ECS filter and once over
 * two plain arrays, which serve as the yardstick for the filter. Both fill their data before the
 * timed loop, so only the pass itself is measured.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "Engine/Base/Math.h"
#include "Engine/Ecs/Filter.h"

namespace Furrow::Bench {
namespace {

constexpr std::size_t MoverCount = 100'000;

struct Position {
    Vec3 Value;
};
struct Velocity {
    Vec3 Value{1, 2, 3};
};

void OverFilter(benchmark::State& state) {
    Ecs::World world;
    const Ecs::Filter<Inc<Position, Velocity>> movers(world);
    for (std::size_t index = 0; index < MoverCount; ++index) {
        const Ecs::Entity entity = world.NewEntity();
        world.Add<Position>(entity);
        world.Add<Velocity>(entity);
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (auto [entity, position, velocity] : movers) position.Value += velocity.Value;
        // Makes the compiler treat the new positions as read, so it cannot drop or merge passes.
        benchmark::ClobberMemory();
    }
}

void OverArrays(benchmark::State& state) {
    std::vector<Position> positions(MoverCount);
    std::vector<Velocity> velocities(MoverCount);
    // Lets the arrays' addresses escape; otherwise the compiler could assume that `ClobberMemory`
    // does not touch them.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t index = 0; index < MoverCount; ++index) positions[index].Value += velocities[index].Value;
        benchmark::ClobberMemory();
    }
}

BENCHMARK(OverFilter)->Name("Ecs/Filter");
BENCHMARK(OverArrays)->Name("Ecs/Array");

} // namespace
} // namespace Furrow::Bench
