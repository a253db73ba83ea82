#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Content/ValueReader.h"

namespace Furrow {

class TemplateReader;

/// JSON texts by their path without the ending: "Items/carrot".
using ContentFiles = std::map<std::string, std::string, std::less<>>;

/// Every .json file under the folder. Throws `ContentError` when it cannot be read.
ContentFiles ReadContentFolder(const std::string& folder);

/// The resource folder, read whole. A file with a "Type" is an asset; any other is a template, as a scene is too.
/// It needs no runtime and does not change, so one can serve any number of runs.
class Resources {
public:
    /// Throws `ContentError` for the first fault in any file.
    Resources(TypeRegistry types, const ContentFiles& files);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    /// Those of the running application.
    static const Resources& Current();

    /// Null when there is no such asset, or it is no T.
    template <class T>
    const T* Load(std::string_view path) const {
        return dynamic_cast<const T*>(FindAsset(path));
    }

    /// Every T in the folder and below it, sorted by path. An empty folder means all.
    template <class T>
    std::vector<const T*> LoadAll(std::string_view folder) const {
        std::vector<const T*> found;
        for (const Asset* asset : AssetsUnder(folder)) {
            if (const T* match = dynamic_cast<const T*>(asset)) found.push_back(match);
        }
        return found;
    }

    /// Empty when there is no such template, or its root carries no T.
    template <class T = Node>
    Prefab<T> LoadPrefab(std::string_view path) const {
        const Node* root = FindTemplate(path);
        if constexpr (std::is_same_v<T, Node>) {
            return Prefab<T>(root);
        } else {
            return Prefab<T>(root ? root->GetComponent<T>() : nullptr);
        }
    }

    const TypeRegistry& Types() const { return _types; }

    /// Makes these the current resources for the rest of the current run.
    void UseInThisRun() const;

private:
    friend class Layers;
    friend class TemplateReader;
    friend class ValueReader;

    struct File {
        std::string Name;
        Json Text;
        std::unique_ptr<Furrow::Asset> Asset;
        std::unique_ptr<Node> Template;
        /// While the folder is being read.
        TemplateReader* Reader = nullptr;

        bool IsAsset() const { return Text.Find("Type") != nullptr; }
    };

    const Asset* FindAsset(std::string_view path) const;
    const Node* FindTemplate(std::string_view path) const;
    std::vector<const Asset*> AssetsUnder(std::string_view folder) const;

    File& NamedFile(const ValueReader& path, bool asset);
    const Asset& ReadAsset(File& file);
    const Asset& ReadAsset(const ValueReader& reader, std::string path, ContentObject::Factory fallback,
                           std::unique_ptr<Asset>& home);
    Node& BuildTemplate(File& file);

    TypeRegistry _types;
    std::map<std::string, File, std::less<>> _files;
    std::vector<std::unique_ptr<Asset>> _assetsInPlace;
    std::vector<std::unique_ptr<TemplateReader>> _readers;
};

} // namespace Furrow
