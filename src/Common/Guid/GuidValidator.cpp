/*
 * Checks that objects and assets have an id, and holds a list of exceptions. The validating
 * functions do not consult that list, so a caller asks `NeedExclude` itself.
 */
#include "Common/Guid/GuidValidator.h"

#include <algorithm>

#include "Common/Guid/Guid.h"
#include "Common/Guid/GuidAsset.h"
#include "Engine/Base/Log.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

bool GuidValidator::Validate(const Guid* guid, std::string_view name, std::string_view info) {
    // A null guid is treated as an empty id and logs the same error. The temporary string made
    // here lives until the call returns, so the view of it holds.
    return ValidateGuid(guid ? guid->Id() : "", name, info);
}

bool GuidValidator::Validate(const GuidAsset* asset, std::string_view name, std::string_view info) {
    return ValidateGuid(asset ? asset->Id() : "", name, info);
}

bool GuidValidator::ValidateGuid(std::string_view id, std::string_view name, std::string_view info) {
    if (id.empty()) Log::Error("Not found guid! sceneNodeName = {}. {}", name, info);
    return !id.empty();
}

void CheckGuidAssetData::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("Guid", Guid);
}

bool CheckGuidAsset::NeedExclude(const GuidAsset& asset) const { return Lists(asset.Id(), asset.Name()); }

bool CheckGuidAsset::NeedExclude(const Guid& guid) const { return Lists(guid.Id(), guid.Name()); }

bool CheckGuidAsset::Lists(std::string_view id, std::string_view name) const {
    // Both must match, so an excluded object that is renamed or gets a new id is no longer
    // excluded.
    return std::any_of(ExcludeList.begin(), ExcludeList.end(),
                       [&](const CheckGuidAssetData& entry) { return entry.Guid == id && entry.Name == name; });
}

void CheckGuidAsset::Fields(FieldVisitor& field) { field("ExcludeList", ExcludeList); }

} // namespace Furrow
