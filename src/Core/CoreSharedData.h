#pragma once

#include "Common/Ecs/SharedData.h"
#include "Core/Input/InputData.h"

namespace Furrow {

/// The farm's shared data, which adds the frame's input.
class CoreSharedData final : public SharedData, public IInputDataHolder {
public:
    Furrow::InputData& InputData() override { return _inputData; }

private:
    Furrow::InputData _inputData;
};

} // namespace Furrow
