#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/ContentObject.h"

namespace Furrow {

/// Shared, unchanging data from the resource folder: a config, a model, a sound. It lives as long as its
/// `Resources`, which may serve several runs, so fields and records hold it as a plain `const T*`.
class Asset : public ContentObject {
public:
    /// "Items/carrot"; for an asset written in place, its file and its JSON path.
    const std::string& Path() const { return _path; }
    /// The last name of the path.
    std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

private:
    friend class Resources;

    std::string _path;
};

} // namespace Furrow
