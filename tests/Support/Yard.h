#pragma once

#include "Support/GameTest.h"

namespace Furrow {

/// The shipped content with tests/Fixtures/Yard laid over it: the scene "Yard" shows each part of the engine's
/// screen, and none of the game runs.
const Resources& YardContent();

class YardTest : public GameTest {
protected:
    YardTest() : GameTest(YardContent()) {}
};

} // namespace Furrow
