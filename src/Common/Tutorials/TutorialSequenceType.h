/*
 * Lists tutorials as enumerators that count up from zero.
 */
#pragma once

namespace Furrow {

enum class TutorialSequenceType {
    UseRotateJoystick,
    UseMoveJoystick,
    FirstHarvest,
    FirstProductSelling,
    FirstBuySeeds
};

} // namespace Furrow
