#pragma once

#include <string>

#include "Common/Guid/GuidAsset.h"
#include "Engine/Base/Math.h"

namespace Furrow {

/// One kind of thing that the player can own.
class ItemConfig : public GuidAsset {
public:
    /// The name of the item's inline sprite in rich text.
    virtual const std::string& TextSpriteName() const { return _textSpriteName; }
    /// The largest count that one piece in the world stands for.
    virtual int MaxSplitItemValue() const { return _maxSplitItemValue; }
    /// Euler angles for the objects spawned for this item.
    virtual Vec3 SpawnRotation() const { return _spawnRotation; }

    /// The rich-text tag that shows the item's icon; empty when it has none.
    std::string GetIconString() const;

    void Fields(FieldVisitor& field) override;

private:
    std::string _textSpriteName;
    int _maxSplitItemValue = 1;
    Vec3 _spawnRotation;
};

} // namespace Furrow
