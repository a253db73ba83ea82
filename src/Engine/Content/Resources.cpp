/*
 * Loads a folder of JSON files into assets and templates, and looks them up by path. The
 * constructor parses every text first, then reads each file in order of path, and last drops the
 * texts and readers that only loading needs. Reading one file may pull in another ahead of its
 * turn, so ReadAsset and BuildTemplate return what is already made. The run keeps a plain pointer
 * to the resources in use.
 */
#include "Engine/Content/Resources.h"

#include <filesystem>
#include <fstream>

#include "Engine/Content/Fields.h"
#include "Engine/Content/TemplateReader.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {
namespace {

struct ResourcesOfRun final : RuntimeModule {
    // Not owned. Null until UseInThisRun is called in this run.
    const Resources* Used = nullptr;
};

} // namespace

ContentFiles ReadContentFolder(const std::string& folder) {
    ContentFiles files;
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".json" || !entry.is_regular_file()) continue;
            std::string text(static_cast<std::size_t>(entry.file_size()), '\0');
            std::ifstream stream(entry.path(), std::ios::binary);
            if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
                throw ContentError(entry.path().string() + " cannot be read");
            }
            // The key is relative, has no ending and uses forward slashes on every platform:
            // Items/carrot.json under the folder becomes "Items/carrot".
            files[entry.path().lexically_relative(folder).replace_extension().generic_string()] = std::move(text);
        }
    } catch (const std::filesystem::filesystem_error& failure) {
        throw ContentError(fmt::format("The content folder {} cannot be read: {}", folder, failure.code().message()));
    }
    return files;
}

Resources::Resources(TypeRegistry types, const ContentFiles& files) : _types(std::move(types)) {
    for (const auto& [name, text] : files) {
        try {
            // All files need their entry before any is read, since a field may name a file that
            // comes later.
            _files[name] = File{name, Json::Parse(text), nullptr, nullptr};
        } catch (const JsonError& failure) {
            throw ContentError(fmt::format("{}.json: {}", name, failure.what()));
        }
    }
    for (auto& [name, file] : _files) {
        if (file.IsAsset()) {
            ReadAsset(file);
        } else {
            BuildTemplate(file);
            // Does nothing if a template that nests this one has already had its components read.
            file.Reader->ReadComponents();
        }
    }
    _readers.clear();
    for (auto& [name, file] : _files) {
        file.Reader = nullptr;
        file.Text = {};
    }
}

// Defined here because deleting a TemplateReader needs the full type, which the header only
// declares.
Resources::~Resources() = default;

const Resources& Resources::Current() {
    const Resources* resources = Runtime::Current().Module<ResourcesOfRun>().Used;
    if (resources) return *resources;
    static const Resources none({}, {});
    return none;
}

// Stores the address alone, so these resources must outlive their use in the run.
void Resources::UseInThisRun() const { Runtime::Current().Module<ResourcesOfRun>().Used = this; }

const Asset* Resources::FindAsset(std::string_view path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? nullptr : found->second.Asset.get();
}

const Node* Resources::FindTemplate(std::string_view path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? nullptr : found->second.Template.get();
}

std::vector<const Asset*> Resources::AssetsUnder(std::string_view folder) const {
    // The slash keeps "Items" from matching "ItemsOld/carrot". As the map is sorted, all paths
    // with the prefix lie side by side and the loop can stop at the first that lacks it.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<const Asset*> assets;
    for (auto file = _files.lower_bound(prefix); file != _files.end() && file->first.starts_with(prefix); ++file) {
        if (file->second.Asset) assets.push_back(file->second.Asset.get());
    }
    return assets;
}

Resources::File& Resources::NamedFile(const ValueReader& path, bool asset) {
    const auto found = _files.find(path.String());
    if (found == _files.end()) path.Fail(fmt::format("there is no file \"{}\"", path.String()));
    if (found->second.IsAsset() != asset) {
        path.Fail(fmt::format("\"{}\" is not {}", path.String(), asset ? "an asset" : "a template"));
    }
    return found->second;
}

const Asset& Resources::ReadAsset(File& file) {
    // Also true while the asset's fields are still being read, which is what ends a circle of
    // references.
    if (file.Asset) return *file.Asset;
    return ReadAsset(ValueReader(*this, file.Name, file.Text), file.Name, nullptr, file.Asset);
}

const Asset& Resources::ReadAsset(const ValueReader& reader, std::string path, ContentObject::Factory fallback,
                                  std::unique_ptr<Asset>& home) {
    auto made = reader.MakeObject(fallback);
    if (!dynamic_cast<Asset*>(made.get())) reader.FailForType(typeid(Asset));
    // It is in its place before its fields are read, so that they may lead back to it.
    home.reset(static_cast<Asset*>(made.release()));
    home->_path = std::move(path);
    ReadFields(reader, *home);
    return *home;
}

Node& Resources::BuildTemplate(File& file) {
    if (!file.Reader) {
        file.Reader = _readers.emplace_back(std::make_unique<TemplateReader>(*this, file.Name, file.Text)).get();
        file.Template = file.Reader->Build();
    }
    // The reader is set before Build and the template only after it. A reader without a template
    // therefore means that this call came from within the file's own Build.
    if (!file.Template) throw ContentError(file.Name + ".json: /: the template nests itself");
    return *file.Template;
}

} // namespace Furrow
