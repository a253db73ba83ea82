#pragma once

#include "Engine/Base/Random.h"
#include "playtest/Bot/Survey.h"
#include "playtest/Player.h"

namespace Furrow::Playtest {

/// The single jobs of the farm, done by fingers, with the pauses that a person makes. Each walks to where it is done,
/// and throws `Failure` when it does not come off, as when a popup opens on the way.
class Chores {
public:
    /// The slowness multiplies every pause.
    Chores(Simulation& game, const Survey& farm, float slowness);

    /// The look and the walk that the first two tutorials ask for.
    void TryTheSticks();
    void ReadPopups();
    /// Puts away whatever a failed job left open.
    void StepBack();
    void Linger();

    /// A ripe plant or bush.
    void Harvest(PackedEntity thing);
    /// A weed or a spent bush.
    void Uproot(PackedEntity thing);
    void Sow(PackedEntity bed, const PlantConfig& seed);
    void Stock(PackedEntity stand, const ProductConfig& product);
    void Collect(PackedEntity stand);
    /// So many packets of each seed.
    void BuySeeds(const std::vector<std::pair<const PlantConfig*, int>>& list);
    void Build(const IBuildingShopItemConfig& item, Vec3 place);

private:
    void Approach(PackedEntity thing);
    /// Takes it from the bag, unless the hint shows that it would be used anyway.
    void Choose(const std::string& id, const std::string& hint);
    void WorkUntil(const std::function<bool()>& isDone, const std::string& what);
    /// For about so long.
    void Pause(float seconds);

    Simulation& _game;
    const Survey& _farm;
    Player _player;
    RandomSource _random;
    float _slowness;
};

} // namespace Furrow::Playtest
