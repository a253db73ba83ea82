#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Furrow {

class Guid;
class GuidAsset;

/// For checking content. Each logs an error that names the object when it gives false.
namespace GuidValidator {

bool Validate(const Guid* guid, std::string_view name, std::string_view info);
bool Validate(const GuidAsset* asset, std::string_view name, std::string_view info);
bool ValidateGuid(std::string_view id, std::string_view name, std::string_view info);

} // namespace GuidValidator

struct CheckGuidAssetData {
    std::string Name;
    std::string Guid;

    void Fields(FieldVisitor& field);
};

/// The objects that a check of the GUIDs passes over.
class CheckGuidAsset final : public Asset {
public:
    std::vector<CheckGuidAssetData> ExcludeList;

    bool NeedExclude(const GuidAsset& asset) const;
    bool NeedExclude(const Guid& guid) const;

    void Fields(FieldVisitor& field) override;

private:
    bool Lists(std::string_view id, std::string_view name) const;
};

} // namespace Furrow
