/*
 * Draws models into one picture, a tile for each, with the model's icon in a corner and its name,
 * triangle count and size as a caption. One studio scene and one off-screen renderer serve all
 * models: for each in turn the scene is posed, captured, captioned and copied into the sheet. The
 * window has to come before the renderer and the icon card, whose GL objects need its context.
 */
#include "ContactSheet.h"

#include <algorithm>

#include <fmt/core.h>
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include "Engine/Content/Resources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/RenderTypes.h"
#include "Host/Gl/GlOverlay.h"
#include "Host/Gl/GlRenderer.h"
#include "Host/Gl/SceneShaders.h"
#include "Host/Sdl/SdlWindow.h"

namespace Furrow {
namespace {

// `Pose` finds the nodes by these names. The model's renderer starts without a model and is given
// one for each tile.
constexpr const char* StudioTemplate = R"({"Children": [
  {"Name": "Camera", "Components": {"Camera": {"FieldOfView": 30, "Near": 0.02}}},
  {"Name": "Light", "Components": {"Environment": {"ShadowRadius": 14}}},
  {"Name": "Model", "Components": {"MeshRenderer": {}}},
  {"Name": "Ground", "Components": {"MeshRenderer": {"CastShadows": false, "Model":
    {"Parts": [{"Terrain": {"Radius": 300, "Light": "#8FC760", "Dark": "#8FC760"}, "Tone": 0}]}}}}
]})";

/// Shows a model's icon on a card in the top right corner.
class IconCard final : public Host::IGlOverlay {
public:
    // Has to be set before each capture, because `Prepare` dereferences it.
    const Render::Model* Model = nullptr;

    void Prepare(Host::IIconAtlas& icons) override {
        _cell = icons.Find(*Model);
        _texture = icons.Texture();
    }

    int DrawInWorld(const Mat4&) override { return 0; }

    int DrawOnScreen(Vec2Int size) override {
        const int side = size.x / 4;
        // GL counts the viewport from the bottom left, so this is the top right corner. On a tile
        // of 400 pixels the card is 100 wide and starts at x = 300.
        glViewport(size.x - side, size.y - side, side, side);
        glUseProgram(_program);
        glUniform4f(glGetUniformLocation(_program, "uCell"), _cell.Min.x, _cell.Min.y, _cell.Size.x, _cell.Size.y);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return 1;
    }

private:
    // The shader takes the icon's colour as already multiplied by its alpha: it adds it whole, and
    // the card's cream fills what the alpha leaves.
    Host::GlProgram _program = Host::LinkProgram(Host::CoverViewportShader, R"(
        uniform sampler2D uAtlas; uniform vec4 uCell; in vec2 vUv; out vec4 oColor;
        void main() {
            vec4 icon = texture(uAtlas, uCell.xy + vUv * uCell.zw);
            oColor = icon + vec4(1.0, 0.965, 0.89, 1.0) * (1.0 - icon.a);
        })");
    Rect _cell;
    GLuint _texture = 0;
};

void Pose(Node& studio, const Render::Model& model, const SheetOptions& options) {
    Node& subject = *studio.Find("Model");
    subject.GetComponent<Render::MeshRenderer>()->SetModel(&model);
    const Bounds& bounds = model.Bounds();
    // Half the diagonal of the bounds. The lower limit keeps the camera away from the centre of a
    // tiny or empty model, at 0.072 or more, beyond the near plane of 0.02.
    const float radius = std::max(glm::length(bounds.Size()) / 2, 0.02f);
    // What hangs well below its origin, such as a tool, is lifted clear; roots and foundations stay in the ground.
    const float floor = bounds.Min.y < -0.15f * bounds.Size().y ? bounds.Min.y : 0;
    // Slightly below the floor, so that a flat underside at that height does not flicker against
    // the ground. A model from -0.5 to 0.5 puts the floor at -0.5; one from -0.1 to 0.9 keeps it
    // at 0.
    studio.Find("Ground")->SetPosition({0, floor - 0.002f, 0});
    const Quat facing = Math::FromEuler({options.Pitch, -options.Yaw, 0});
    // Backs off from the centre of the bounds against the view direction, so the model stays in
    // the middle at any pitch and yaw.
    studio.Find("Camera")->SetPose(bounds.Center() - facing * Axis::Forward * radius * 3.6f, facing);
}

std::uint8_t* PixelAt(Host::Picture& picture, int x, int y) {
    return &picture.Pixels[static_cast<std::size_t>(y * picture.Size.x + x) * 4];
}

void WriteCaption(Host::Picture& tile, std::string text) {
    // The vertex layout that `stb_easy_font_print` writes, 16 bytes each; the order and sizes of
    // the fields must stay.
    struct Corner {
        float X, Y, Z;
        std::uint32_t Color;
    };
    const int scale = tile.Size.x >= 300 ? 2 : 1;
    // Room for 16 quads of four corners per character. The font stops adding quads when the buffer
    // is full.
    std::vector<Corner> corners(text.size() * 64);
    const int quads = stb_easy_font_print(2, 2, text.data(), nullptr, corners.data(),
                                          static_cast<int>(corners.size() * sizeof(Corner)));
    for (std::size_t quad = 0; quad < static_cast<std::size_t>(quads); ++quad) {
        // Corners 0 and 2 of a quad lie opposite each other, so they give its rectangle. Its far
        // end is clipped to the tile, as a long name can run past the edge.
        const Vec2Int from = Vec2Int(corners[4 * quad].X, corners[4 * quad].Y) * scale;
        const Vec2Int to = glm::min(Vec2Int(corners[4 * quad + 2].X, corners[4 * quad + 2].Y) * scale, tile.Size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) std::fill_n(PixelAt(tile, x, y), 3, 30);
        }
    }
}

} // namespace

// Needs at least one model and one column, because the number of rows is found by dividing by the
// columns.
Host::Picture DrawContactSheet(const std::vector<const Render::Model*>& models, const SheetOptions& options) {
    const Vec2Int tileSize(options.Tile);
    const int count = static_cast<int>(models.size());
    const int columns = std::min(options.Columns, count);
    // The rows are rounded up: 7 models in 3 columns give (7 + 2) / 3 = 3 rows.
    Host::Picture sheet{Vec2Int(columns, (count + columns - 1) / columns) * options.Tile, {}};
    // Opaque white, which stays visible in unused places and between the tiles.
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Size.x * sheet.Size.y) * 4, 255);

    TypeRegistry types;
    Render::RegisterRenderTypes(types);
    const Resources resources(std::move(types), {{"Studio", StudioTemplate}});
    const Host::SdlWindow window({64, 64}, Host::WindowMode::Offscreen);
    Host::GlRenderer renderer;
    IconCard card;
    Runtime runtime;
    runtime.Screen.Size = tileSize;
    Node& studio = Instantiate(resources.LoadPrefab("Studio"));
    Render::DrawList list;
    for (int index = 0; index < count; ++index) {
        const Render::Model& model = *models[static_cast<std::size_t>(index)];
        Pose(studio, model, options);
        card.Model = &model;
        Render::BuildDrawList(list);
        Host::Picture tile = renderer.Capture(list, tileSize, tileSize, &card);
        const Vec3 size = model.Bounds().Size();
        WriteCaption(tile, fmt::format("{}\n{}t {:.2g}x{:.2g}x{:.2g}", model.Name(), model.Mesh().TriangleCount(),
                                       size.x, size.y, size.z));
        const Vec2Int corner = Vec2Int(index % columns, index / columns) * options.Tile;
        // Skips the tile's row 0 and its last column, which leaves a white line one pixel wide: of
        // a tile of 200, 199 by 199 pixels are copied.
        for (int y = 1; y < options.Tile; ++y) {
            std::copy_n(PixelAt(tile, 0, y), (options.Tile - 1) * 4, PixelAt(sheet, corner.x, corner.y + y));
        }
    }
    return sheet;
}

} // namespace Furrow
