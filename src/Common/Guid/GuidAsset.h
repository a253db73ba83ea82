#pragma once

#include <string>
#include <utility>

#include "Common/IId.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

/// A config that saves and other configs know by its id.
class GuidAsset : public Asset, public IId {
public:
    const std::string& GetId() const override { return _id; }
    virtual void SetId(std::string id) { _id = std::move(id); }
    virtual const std::string& Id() const { return _id; }

    void Fields(FieldVisitor& field) override;

private:
    std::string _id;
};

} // namespace Furrow
