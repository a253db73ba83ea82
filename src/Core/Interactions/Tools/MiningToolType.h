/*
 * Numbers the kinds of mining tool explicitly, so that reordering them changes no value.
 */
#pragma once

namespace Furrow {

enum class MiningToolType {
    None = 0,
    Axe = 1,
    Sickle = 2,
    WeedKiller = 3,
    LowPlantHarvest = 4,
    TreeHarvest = 5,
    Hoe = 6
};

} // namespace Furrow
