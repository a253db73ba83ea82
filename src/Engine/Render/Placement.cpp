/*
 * Reads a placement from a short list of numbers and turns it into a matrix.
 */
#include "Engine/Render/Placement.h"

#include "Engine/Content/Fields.h"

namespace Furrow::Render {

Mat4 Placement::Matrix() const { return Math::Compose(Position, Math::AngleAxis(Yaw, Axis::Up), Vec3(Scale)); }

void Placement::Read(const ValueReader& reader) {
    const std::size_t count = reader.ItemCount();
    if (count < 3 || count > 5) reader.Fail("expected [x, y, z], perhaps with a yaw and a scale");
    // In the order of the list. Items left out keep their value: [1, 0, 2, 90] sets the yaw and
    // leaves Scale alone.
    float* const values[] = {&Position.x, &Position.y, &Position.z, &Yaw, &Scale};
    for (std::size_t index = 0; index < count; ++index) ReadValue(reader.Item(index), *values[index]);
}

} // namespace Furrow::Render
