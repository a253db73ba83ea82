/*
 * Turns a command line into one PNG of models. The content folder is read and cut down to what
 * models need, the engine's types are registered, and both go into the resources from which models
 * are chosen by how their paths start. The chosen ones are drawn as a sheet with the given tile,
 * columns and angles. Any standard exception on the way ends as one line on stderr and exit code
 * 1.
 */
#include <algorithm>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "ContactSheet.h"
#include "Engine/Application/EngineTypes.h"
#include "Engine/Content/Resources.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model.h"

namespace Furrow {
namespace {

/// Only what models need, so that the game's own types and its other content stay out of it.
ContentFiles ReadModelFiles(const std::string& folder) {
    ContentFiles files = ReadContentFolder(folder);
    // The palette must match by its whole name, the other two by folder.
    std::erase_if(files, [](const auto& file) {
        return file.first != "Palette" && !file.first.starts_with("Models/") && !file.first.starts_with("Materials/");
    });
    return files;
}

std::vector<const Render::Model*> ModelsStartingWith(const Resources& resources,
                                                     const std::vector<std::string>& starts) {
    std::vector<const Render::Model*> chosen;
    for (const std::string& start : starts) {
        // The size before each start shows whether that start added anything, so a misspelt one
        // fails even when others match. A model that fits two starts is listed twice.
        const std::size_t before = chosen.size();
        for (const Render::Model* model : resources.LoadAll<Render::Model>("")) {
            // Both forms work: "Models/Crops/carrot" fits directly, while "Tools" fits as
            // "Models/Tools".
            if (model->Path().starts_with(start) || model->Path().starts_with("Models/" + start))
                chosen.push_back(model);
        }
        if (chosen.size() == before) throw std::runtime_error("No model's path starts with " + start);
    }
    return chosen;
}

} // namespace
} // namespace Furrow

// NOLINTNEXTLINE(bugprone-exception-escape): outside the `try`, only an ill-declared option throws.
int main(int argc, char** argv) {
    using namespace Furrow;
    // Stands unless paths are given, and then every model under that folder is drawn.
    std::vector<std::string> starts{"Models/"};
    std::string content = "content";
    std::string output = "models.png";
    SheetOptions options;
    CLI::App arguments("Draws models, each with its icon and its triangle count, on one sheet. Needs no display.");
    arguments.add_option("models", starts, "How the models' paths start: Models/Crops/carrot, Tools");
    arguments.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
    arguments.add_option("--content", content, "The content folder")->capture_default_str();
    arguments.add_option("--tile", options.Tile, "The side of a picture")
        ->check(CLI::Range(96, 2048))
        ->capture_default_str();
    arguments.add_option("--columns", options.Columns, "Pictures in a row")
        ->check(CLI::Range(1, 32))
        ->capture_default_str();
    arguments.add_option("--yaw", options.Yaw, "Degrees round to the right of the front")->capture_default_str();
    arguments.add_option("--pitch", options.Pitch, "Degrees above the ground")->capture_default_str();
    // Returns from `main` by itself after `--help` or a bad option, so nothing is loaded then.
    CLI11_PARSE(arguments, argc, argv);

    try {
        TypeRegistry types;
        RegisterEngineTypes(types);
        // The chosen models are plain pointers got from here, so this stays in scope until the
        // picture is written.
        const Resources resources(std::move(types), ReadModelFiles(content));
        DrawContactSheet(ModelsStartingWith(resources, starts), options).WritePng(output);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
