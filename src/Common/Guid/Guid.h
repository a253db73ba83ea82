#pragma once

#include <string>
#include <utility>

#include "Engine/Scene/Component.h"

namespace Furrow {

/// The lasting identity of an object that is part of a scene, by which it finds its saved records.
class Guid final : public Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// Only when it has none.
    void GenerateGuid();
    void OverwriteGuid();

    void Fields(FieldVisitor& field) override;

private:
    std::string _id;
};

} // namespace Furrow
