/*
 * Fills a `DrawList` for one frame. `Build` sets up the light and the two frustums, then has the
 * drawables submit themselves through `AddRenderer`, `AddOutline` or `AddLoose`, which drop what
 * is out of sight and file the rest by how it is drawn. `Flush` turns each list of items into
 * batches and appends their instances to the one array that the batches index. The methods share
 * `_list` and the build number, so submitting makes sense only while `Build` runs.
 */
#include "Engine/Render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Modelling/MeshBuilder.h"
#include "Engine/Render/RenderScene.h"
#include "Engine/Scene/Time.h"

namespace Furrow::Render {
namespace {

/// Wind and water repeat after this many seconds, which keeps the time small enough for a float.
constexpr double WindPeriod = 200 * 3.14159265358979;

/// Beyond so many metres a model of natural size is drawn with its far mesh.
constexpr float FarRange = 9;
constexpr float SmallCasterSize = 0.45f;
constexpr float SmallCasterRange = 6;
/// A few texels of the shadow map, in clip space, so that rounding a patch to whole texels loses no caster.
constexpr float PatchMargin = 0.004f;

/// Whether faces of this area look so small from this distance that the edge of a shadow across one is not missed.
bool LooksSmall(float faceArea, float distance) { return std::sqrt(faceArea) < std::max(0.2f, distance * 0.06f); }

// Items with equal keys can share a draw call. `First` and `Count` are left out, since they
// describe the finished run and not the item.
auto BatchKey(const Batch& batch) {
    return std::tuple(batch.Mesh->Id, batch.Water, batch.CoarseShadows, batch.Mirrored, batch.Ghost,
                      batch.TextureOffset.x, batch.TextureOffset.y);
}

// Compares by bits, so it suits only types without padding, whose stray bytes would change the
// hash.
template <class T>
std::uint64_t HashOfBytes(const T& value) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

/// The box grown to take in its shadow on the ground.
Bounds WithShadow(const Bounds& bounds, Vec3 toSun) {
    // Slides the box along the sun's rays until its top meets height 0. With the sun at (0, 0.6,
    // 0.8) and a top at 3, the shift is (0, -3, -4). The sun must be above the horizon, or the
    // division fails.
    const Vec3 cast = toSun * (-std::max(bounds.Max.y, 0.0f) / toSun.y);
    return {glm::min(bounds.Min, bounds.Min + cast), glm::max(bounds.Max, bounds.Max + cast)};
}

// Covers the shadow circle on the ground as the sun sees it: flattened by the sine of the sun's
// height, which is `ToSun.y` only at unit length. The extra room above and in depth is for casters
// that rise from the ground.
Mat4 SunMatrix(const Lighting& lighting) {
    constexpr float TallestCaster = 9;
    const Quat facing = Math::LookRotation(-lighting.ToSun);
    const Mat4 view = glm::inverse(Math::Compose(lighting.ShadowCenter, facing, Vec3(1)));
    const float wide = lighting.ShadowRadius;
    const float high = wide * lighting.ToSun.y;
    const float deep = wide + 2 * TallestCaster;
    return glm::orthoLH_NO(-wide, wide, -high, high + TallestCaster / 2, -deep, deep) * view;
}

} // namespace

Instance InstanceAt(const Mat4& world) {
    // GLM stores columns, so the rows have to be turned out first. The fourth row is the same for
    // every placement and is dropped.
    const Mat4 rows = glm::transpose(world);
    Instance instance;
    instance.Rows = {rows[0], rows[1], rows[2]};
    return instance;
}

void BuildDrawList(DrawList& list) { RenderScene::Current().Builder().Build(list); }

void DrawListBuilder::Build(DrawList& list) {
    const RenderScene& scene = RenderScene::Current();
    const Gizmos& gizmos = Gizmos::Current();
    _list = &list;
    // Marks left by `MarkHeld` in earlier builds stop matching here, so nobody has to clear them.
    ++_build;
    _now = Time::UnscaledNow();
    list.Instances.clear();
    list.Outlines.clear();
    list.Lines = gizmos.Lines();
    list.Time = static_cast<float>(std::fmod(Time::Now(), WindPeriod));
    list.Lighting = scene.Environments.empty() ? Lighting{} : scene.Environments.back()->Lighting();
    // Must come before `SunMatrix`, which reads the sun's height from it.
    list.Lighting.ToSun = Math::Normalized(list.Lighting.ToSun);
    list.ShadowMatrix = SunMatrix(list.Lighting);
    _sunHash = HashOfBytes(list.ShadowMatrix);
    _stillShadows.Begin();
    list.HasCamera = !scene.Cameras.empty();

    if (list.HasCamera) {
        // Aiming and marking come before submitting: `AddRenderer` culls against the frustums and
        // compares the marks as soon as it is called.
        Aim(*scene.Cameras.back());
        for (const HeldLayer* layer : scene.HeldLayers) MarkHeld(layer->SceneNode());
        for (Drawable* drawable : scene.Drawables()) drawable->Submit(*this);
        for (const Gizmos::Sphere& sphere : gizmos.Spheres()) {
            AddLoose(BallMesh(), Math::Compose(sphere.Center, {}, Vec3(2 * sphere.Radius)), sphere.Color, 0.5f);
        }
    }
    // Runs without a camera too: the empty lists then clear the batches of the frame before.
    Flush(_opaque, Order::ByMesh, list.Opaque);
    Flush(_transparent, Order::FarToNear, list.Transparent);
    Flush(_held, Order::ByMesh, list.Held);
    Flush(_movingCasters, Order::ByMesh, list.MovingCasters);
    FlushStillCasters();
}

void DrawListBuilder::Aim(const Camera& camera) {
    _list->View = camera.ViewMatrix();
    _list->Projection = camera.ProjectionMatrix();
    _list->Eye = camera.SceneNode().Position();
    _view = camera.Frustum();
    // Relies on the shadow matrix that `Build` has already set.
    _sunView = Frustum(_list->ShadowMatrix);
}

void DrawListBuilder::MarkHeld(const Node& node) const {
    // An inactive node hides its whole branch, so nothing below it is marked either.
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) renderer->_heldInBuild = _build;
    }
    for (const auto& child : node.Children()) MarkHeld(*child);
}

// Fills in what all places of a renderer have in common. Rows, mesh and mirroring are left to the
// caller. A colour from the renderer's block wins over the material's, and only such a colour can
// make a ghost.
DrawListBuilder::Item DrawListBuilder::ItemOf(const MeshRenderer& renderer) {
    const Material& material = renderer.SharedMaterial();
    const std::optional<Color> tint = renderer._block.GetColor(material.ColorProperty);
    Item item{};
    item.Instance.Color = tint.value_or(material.Color);
    item.Instance.Recolor = tint ? 1 : 0;
    item.Instance.Wind = material.Wind;
    item.Instance.Glow = material.Shading == Shading::Unlit ? 1 : 0;
    item.Instance.Haze = material.Haze;
    item.Batch.Water = material.Shading == Shading::Water;
    item.Batch.CoarseShadows = !renderer._fineShadows;
    item.Batch.Ghost = tint && tint->A < 1;
    item.Batch.TextureOffset = material.MainTextureOffset;
    return item;
}

float DrawListBuilder::DistanceTo(const Bounds& bounds) const {
    return glm::distance(bounds.ClosestPoint(_list->Eye), _list->Eye);
}

const Mesh& DrawListBuilder::MeshToShow(const Model& model, const MeshRenderer::Placed& place) const {
    // The first column's length is the scale along X, so a model at twice its size keeps its near
    // mesh up to 18 metres.
    return DistanceTo(place.Bounds) > FarRange * glm::length(place.World[0]) ? model.FarMesh() : model.Mesh();
}

void DrawListBuilder::Place(Item& item, const Mat4& world) {
    item.Instance.Rows = InstanceAt(world).Rows;
    // The determinant's sign: a scale of (-1, 1, 1) gives -1 and is mirrored, while (-1, -1, 1)
    // gives 1 and is only a half turn.
    item.Batch.Mirrored = glm::dot(glm::cross(Vec3(world[0]), Vec3(world[1])), Vec3(world[2])) < 0;
}

void DrawListBuilder::AddRenderer(const MeshRenderer& renderer) {
    const auto places = renderer.Places();
    if (places.empty()) return;
    Item item = ItemOf(renderer);
    if (item.Instance.Color.A <= 0) return;
    const bool held = renderer._heldInBuild == _build;
    const bool casts = renderer._castShadows && !held && item.Instance.Color.A >= 1;
    const float limit = renderer._drawDistance;
    for (const MeshRenderer::Placed& place : places) {
        // A limit of 0 or less means no limit. It applies to the mesh alone; the test for shadows
        // does not ask for it.
        const bool near = limit <= 0 || Math::SqrLength(place.Bounds.Center() - _list->Eye) < limit * limit;
        const bool seen = near && _view.Touches(place.Bounds);
        const bool shades = casts && _sunView.Touches(place.Bounds);
        if (!shades && !seen) continue;
        Place(item, place.World);
        if (shades) {
            // The far mesh at every distance, since the mesh is part of a still caster's hash:
            // switching it as the camera moves would change the stamp.
            item.Batch.Mesh = &renderer._model->FarMesh();
            AddCaster(item, place.Bounds, _now >= renderer._stillFrom);
        }
        if (seen) {
            // `AddCaster` has stored its own copy by now, so the mesh can be replaced.
            item.Batch.Mesh = &MeshToShow(*renderer._model, place);
            AddVisible(item, place.Bounds, held);
        }
    }
}

// Still casters of some size go to the kept shadows, the rest to the moving ones if their shadow
// may be in view. A box 0.3 metres long counts as small: it is a moving caster from 5 metres away
// and dropped from 8.
void DrawListBuilder::AddCaster(const Item& item, const Bounds& bounds, bool still) {
    const Vec3 size = bounds.Size();
    // Goods come and go by the hundred, and their shadows are missed only from close by.
    const bool small = std::max({size.x, size.y, size.z}) < SmallCasterSize;
    if (still && !small) {
        // These are kept while the camera turns, so they are needed wherever they fall.
        const Bounds inSun = bounds.Transformed(_list->ShadowMatrix);
        // Covers place, sun and mesh but not colour, so a new tint leaves the kept shadows valid.
        // The factor is odd so that it loses no bits of the hash.
        const std::uint64_t hash = (HashOfBytes(item.Instance.Rows) ^ _sunHash) * (2 * item.Batch.Mesh->Id + 1);
        _stillShadows.Add({hash, {Vec2(inSun.Min) - PatchMargin, Vec2(inSun.Size()) + 2 * PatchMargin}});
        _stillCasters.push_back(item);
    } else if (!(small && DistanceTo(bounds) > SmallCasterRange) &&
               _view.Touches(WithShadow(bounds, _list->Lighting.ToSun))) {
        _movingCasters.push_back(item);
    }
}

// While the stamp is unchanged, the patch gets no casters and its area is not updated. The patch
// is picked by index, so it has to be done before `Flush` empties `_stillCasters`.
void DrawListBuilder::FlushStillCasters() {
    ShadowPatch& patch = _list->StillPatch;
    _list->StillCastersStamp = _stillShadows.Stamp();
    patch.FromStamp = _stillShadows.LastStamp();
    if (patch.FromStamp != _list->StillCastersStamp) {
        patch.Area = _stillShadows.ChangedArea();
        for (std::size_t index = 0; index < _stillCasters.size(); ++index) {
            if (_stillShadows.Casters()[index].Area.Overlaps(patch.Area)) _patchCasters.push_back(_stillCasters[index]);
        }
    }
    Flush(_patchCasters, Order::ByMesh, patch.Casters);
    Flush(_stillCasters, Order::ByMesh, _list->StillCasters);
}

// Takes a copy, since it sets the distance and may coarsen the shadows. Held items go to their own
// list even when they are see-through.
void DrawListBuilder::AddVisible(Item item, const Bounds& bounds, bool held) {
    // To its far side, so that the ground comes after what stands on it and is shaded only where it shows.
    item.Distance = glm::distance(bounds.Center(), _list->Eye) + glm::length(bounds.Size()) / 2;
    // Can only add coarseness. A face of 0.25 square metres, half a metre a side, counts as small
    // beyond about 8.3 metres.
    item.Batch.CoarseShadows |=
        held || LooksSmall(item.Batch.Mesh->FaceArea, DistanceTo(bounds)) || !_sunView.Touches(bounds);
    (held ? _held : item.Instance.Color.A < 1 ? _transparent : _opaque).push_back(item);
}

void DrawListBuilder::AddOutline(const MeshRenderer& renderer, const Color& color, float width) {
    if (renderer._heldInBuild == _build) return;
    for (const MeshRenderer::Placed& place : renderer.Places()) {
        if (!_view.Touches(place.Bounds)) continue;
        Item item = ItemOf(renderer);
        Place(item, place.World);
        item.Batch.Mesh = &MeshToShow(*renderer._model, place);
        item.Batch.First = static_cast<std::uint32_t>(_list->Instances.size());
        item.Batch.Count = 1;
        _list->Instances.push_back(item.Instance);
        OutlineBatch* last = _list->Outlines.empty() ? nullptr : &_list->Outlines.back();
        // Extending the last batch is sound because its instances are the newest in the array:
        // `Flush`, the other writer, starts only after submission ends.
        if (last && BatchKey(last->Batch) == BatchKey(item.Batch) && last->Color == color && last->Width == width) {
            ++last->Batch.Count;
        } else {
            _list->Outlines.push_back({item.Batch, color, width});
        }
    }
}

void DrawListBuilder::AddLoose(const Mesh& mesh, const Mat4& world, const Color& color, float glow) {
    const Bounds bounds = mesh.Bounds.Transformed(world);
    if (!_view.Touches(bounds)) return;
    Item item{};
    item.Batch.Mesh = &mesh;
    item.Instance.Color = color;
    item.Instance.Glow = glow;
    Place(item, world);
    AddVisible(item, bounds, false);
}

// Sorts pointers rather than items, groups neighbours with equal keys into runs, and empties the
// list for the next build.
void DrawListBuilder::Flush(std::vector<Item>& items, Order order, std::vector<Batch>& batches) {
    _sorted.clear();
    for (const Item& item : items) _sorted.push_back(&item);
    std::sort(_sorted.begin(), _sorted.end(), [order](const Item* a, const Item* b) {
        // Strict depth order comes first here, so meshes A, B, A from far to near make three
        // batches. The address breaks ties in order of submission, which keeps equal items from
        // swapping between frames.
        if (order == Order::FarToNear) return std::tie(b->Distance, a) < std::tie(a->Distance, b);
        return std::tuple(BatchKey(a->Batch), a->Distance, a) < std::tuple(BatchKey(b->Batch), b->Distance, b);
    });

    _runs.clear();
    for (const Item* item : _sorted) {
        if (_runs.empty() || BatchKey(_runs.back().second) != BatchKey(item->Batch)) {
            // The first item's distance stands for the run; when sorted by mesh, that is its
            // nearest. The copied count is still 0 and grows below.
            _runs.emplace_back(item->Distance, item->Batch);
            _runs.back().second.First = static_cast<std::uint32_t>(_list->Instances.size());
        }
        ++_runs.back().second.Count;
        _list->Instances.push_back(item->Instance);
    }
    if (order == Order::ByMesh) {
        // Puts the runs roughly from near to far. Only the batches move; their instances stay
        // where `First` points.
        std::sort(_runs.begin(), _runs.end(), [](const auto& a, const auto& b) {
            return std::tie(a.first, a.second.First) < std::tie(b.first, b.second.First);
        });
    }
    batches.clear();
    for (const auto& run : _runs) batches.push_back(run.second);
    items.clear();
}

} // namespace Furrow::Render
