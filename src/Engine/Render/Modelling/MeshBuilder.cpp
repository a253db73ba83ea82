/*
 * Turns a model's tree of parts into one welded mesh. `BuildModel`, `BuildParts` and `BuildPart`
 * call each other down the tree; each level paints, deforms and places the faces that come back
 * from below, in its own space. A chain of `Style`s carries colours and scale downwards. Seeds are
 * handed down as well, so a change in the order or number of draws changes how existing models
 * look.
 */
#include "Engine/Render/Modelling/MeshBuilder.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "Engine/Base/Bytes.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Modelling/ModelPart.h"
#include "Engine/Render/Modelling/Shapes.h"

namespace Furrow::Render {
namespace {

/// What a part takes from the groups above it.
struct Style {
    // Points into the caller's stack frame, so a style must not outlive the call that it was made
    // for.
    const Style* Outer = nullptr;
    const std::map<std::string, Paint>* Recolor = nullptr;
    Vec3 Rgb{1};
    float Tone = 0.04f;
    Render::Range Range = Range::Near;
    /// How much the groups enlarge it, at most.
    float Scale = 1;

    Vec3 Resolve(Paint paint) const {
        // Goes from the part outwards, and each group looks up the name that the one inside it
        // left. If a group swaps Red for Blue with a light of 0.2, a Red of light 0.1 becomes Blue
        // of 0.3, which an outer group may swap again.
        for (const Style* style = this; style; style = style->Outer) {
            if (!style->Recolor) continue;
            const auto swap = style->Recolor->find(paint.Name);
            if (swap == style->Recolor->end()) continue;
            paint = {swap->second.Name, swap->second.Base, swap->second.Light + paint.Light};
        }
        return paint.Rgb();
    }
};

Faces BuildModel(const Model& model, const Style& outer, std::uint64_t seed);
Faces BuildParts(const std::vector<ModelPart>& parts, const Style& style, std::uint64_t seed);

void Append(Faces& faces, const Faces& more) { faces.insert(faces.end(), more.begin(), more.end()); }

void Shade(Face& face, float amount) {
    for (Corner& corner : face.Corners()) corner.Rgb = Lighten(corner.Rgb, amount);
}

void FadeToTop(Faces& faces, Vec3 top) {
    const Bounds bounds = BoundsOf(faces);
    for (Face& face : faces) {
        for (Corner& corner : face.Corners()) {
            corner.Rgb = glm::mix(corner.Rgb, top, Math::InverseLerp(bounds.Min.y, bounds.Max.y, corner.Position.y));
        }
    }
}

Faces BuildUnpainted(const ModelPart& part, const Style& style, std::uint64_t seed) {
    // Groups pass the range on in their style; it only changes primitives. Terrain is built alike
    // for both.
    if (part.Nested.Model) return BuildModel(*part.Nested.Model, style, seed);
    if (!part.Parts.empty()) return BuildParts(part.Parts, style, seed);
    if (part.Terrain) return part.Terrain->Build(seed);
    return style.Range == Range::Far ? BuildFarShape(part, style.Scale) : BuildShape(part);
}

/// Has a random source of its own, since it draws as many numbers as there are faces.
Faces BuildPainted(const ModelPart& part, const Style& style, RandomSource random) {
    const bool primitive = part.Parts.empty() && !part.Nested.Model;
    Faces faces = BuildUnpainted(part, style, random.Next());
    const std::vector<Paint>& stripes = part.Stripes.List;
    for (Face& face : faces) {
        // Inner parts have set theirs by now, so a group's glow only fills in faces that have
        // none.
        if (face.Glow < 0 && part.Glow) face.Glow = *part.Glow;
        // The faces of a group were painted further down, and terrain keeps the colours that it
        // was built with.
        if (!primitive || part.Terrain) continue;
        const auto side = static_cast<std::size_t>(face.Side);
        // Stripes win over the part's colour. With three of them, side 5 takes the one at index 2.
        const Vec3 rgb = stripes.empty() ? style.Rgb : style.Resolve(stripes[side % stripes.size()]);
        for (Corner& corner : face.Corners()) corner.Rgb = rgb;
    }
    if (part.Top) FadeToTop(faces, style.Resolve(*part.Top));
    // Tones would show the facets of what is meant to look round or flat.
    if (primitive && (part.Tone || !(part.Smooth || part.Disc))) {
        // One tone for a whole face. A smooth part gets here only with a tone of its own, not with
        // one from its group.
        for (Face& face : faces) Shade(face, random.Range(-1.0f, 1.0f) * style.Tone);
    }
    return faces;
}

void Deform(Faces& faces, const ModelPart& part, RandomSource& random) {
    TaperAndTwist(faces, part.Taper, part.Twist);
    // Comes after the taper and before the bend, which starts from the lowest point wherever that
    // is.
    if (part.Centered) Transform(faces, Math::Compose({0, -BoundsOf(faces).Center().y, 0}, {}, Vec3(1)));
    Bend(faces, part.Bend);
    // The seed is drawn even when there is no jitter, so switching it on leaves the draws for
    // later copies as they were.
    Jitter(faces, part.Jitter, random.Next());
    // Last, because normals have to come from the final positions.
    if (part.Smooth) Smooth(faces);
}

void TurnNormalsUp(Faces& faces) {
    for (Face& face : faces) {
        for (Corner& corner : face.Corners()) corner.Normal = Axis::Up;
    }
}

void AddMirrorImages(Faces& faces, std::string_view axes) {
    for (const char axis : axes) {
        Vec3 flip{1};
        // X, Y and Z give 0, 1 and 2; `ModelPart::Fields` lets no other letter through.
        flip[axis - 'X'] = -1;
        // Takes in the images made so far, so "XZ" ends with four times the faces.
        Faces image = faces;
        Transform(image, Math::Compose({}, {}, flip));
        Append(faces, image);
    }
}

Faces BuildPart(const ModelPart& part, const Style& outer, std::uint64_t seed) {
    RandomSource random(seed + static_cast<std::uint64_t>(part.Seed) * 7919);
    Style style{&outer, &part.Recolor, outer.Rgb, part.Tone.value_or(outer.Tone), outer.Range};
    const std::vector<Paint>& paints = part.Color.List;
    const std::vector<Mat4> places = part.Repeat.Places(random);
    Faces faces;
    for (std::size_t index = 0; index < places.size(); ++index) {
        // Copies take the colours in turn: two colours over five places give the first one three
        // times.
        if (!paints.empty()) style.Rgb = style.Resolve(paints[index % paints.size()]);
        const Vec3 scale = glm::abs(part.Scale) * glm::length(places[index][0]);
        // The largest axis counts, so that no direction is simplified too far. A scale of 3 inside
        // a group of 2 makes 6.
        style.Scale = outer.Scale * std::max({scale.x, scale.y, scale.z});
        // Draws just one number here, however many faces the copy has, so near and far meshes make
        // the same choices afterwards.
        Faces copy = BuildPainted(part, style, RandomSource(random.Next()));
        const float tone = random.Range(-1.0f, 1.0f) * part.Repeat.Vary.Tone;
        for (Face& face : copy) Shade(face, tone);
        Deform(copy, part, random);
        // Read from the right: the copy is scaled and turned, then put in its place, then moved by
        // `At`. `Turn` therefore turns each copy and not the pattern.
        Transform(copy, Math::Compose(part.At, {}, Vec3(1)) * places[index] * Math::Compose({}, part.Turn, part.Scale));
        Append(faces, copy);
    }
    // Mirrors through the origin of the group, after `At`: a part at x = 0.5 gets its image at
    // -0.5.
    AddMirrorImages(faces, part.Mirror);
    // After the transforms and the mirroring, which would tilt these normals or point them down.
    if (part.LitFromAbove) TurnNormalsUp(faces);
    return faces;
}

Faces BuildParts(const std::vector<ModelPart>& parts, const Style& style, std::uint64_t seed) {
    RandomSource seeds(seed);
    Faces faces;
    // Each part uses up one seed, so a part added at the end leaves the earlier ones as they are.
    for (const ModelPart& part : parts) Append(faces, BuildPart(part, style, seeds.Next()));
    return faces;
}

Faces BuildModel(const Model& model, const Style& outer, std::uint64_t seed) {
    Faces faces = BuildParts(model.Parts(), outer, seed);
    // A model 1 high is shaded up to 0.6, and one 2 high up to 0.9. With a ground shade of 0.2,
    // the first keeps 0.8 of its colour at the ground and 0.9 at height 0.3.
    const float shadedHeight = std::min(BoundsOf(faces).Max.y * 0.6f, 0.9f);
    for (Face& face : faces) {
        for (Corner& corner : face.Corners()) {
            const float height = corner.Position.y;
            // Adds to what a nested model already gave its corners. Below the ground there is no
            // sway.
            corner.Sway += model.Sway() * std::max(height, 0.0f);
            if (shadedHeight > 0.02f)
                corner.Rgb *= 1 - model.GroundShade() * Math::InverseLerp(shadedHeight, 0, height);
        }
    }
    return faces;
}

std::int8_t ToSignedByte(float share) {
    // Stops at -127 so that both directions reach equally far. A sway beyond `MaxSway` is cut to
    // 127.
    return static_cast<std::int8_t>(Math::Clamp(Math::RoundToInt(share * 127), -127, 127));
}

Vertex ToVertex(const Corner& corner, Vec3 faceNormal, float glow) {
    const Vec3 normal = corner.Normal == Vec3(0) ? faceNormal : corner.Normal;
    return {corner.Position,
            {ToSignedByte(normal.x), ToSignedByte(normal.y), ToSignedByte(normal.z)},
            ToSignedByte(corner.Sway / Vertex::MaxSway),
            {ToByte(corner.Rgb.r), ToByte(corner.Rgb.g), ToByte(corner.Rgb.b)},
            ToByte(glow)};
}

float MeanFaceArea(const Faces& faces) {
    float total = 0, weighted = 0;
    for (const Face& face : faces) {
        const float area = glm::length(face.AreaNormal()) / 2;
        total += area;
        weighted += area * area;
    }
    // Weighted by area, as a random point lands more often on a large face: areas 1 and 3 give
    // 2.5. The test avoids dividing by 0.
    return total > 0 ? weighted / total : 0;
}

/// Hashes and compares a vertex by its bytes, of which none is padding.
struct VertexBytes {
    // 12 bytes of position and 8 single bytes. A new field that brings padding would make equal
    // vertices differ.
    static_assert(sizeof(Vertex) == 20);
    static std::string_view Of(const Vertex& vertex) { return {reinterpret_cast<const char*>(&vertex), sizeof vertex}; }
    std::size_t operator()(const Vertex& vertex) const { return std::hash<std::string_view>()(Of(vertex)); }
    bool operator()(const Vertex& a, const Vertex& b) const { return Of(a) == Of(b); }
};

} // namespace

Mesh Weld(const Faces& faces) {
    static std::uint32_t lastId = 0;
    // Ids start at 1, so the default 0 never belongs to a welded mesh.
    Mesh mesh{{}, {}, BoundsOf(faces), MeanFaceArea(faces), ++lastId};
    std::unordered_map<Vertex, std::uint32_t, VertexBytes, VertexBytes> known;
    for (const Face& face : faces) {
        const Vec3 normal = Math::Normalized(face.AreaNormal() * 1e4f);
        std::array<std::uint32_t, 4> indices{};
        for (std::size_t corner = 0; corner < face.Count; ++corner) {
            const Vertex vertex = ToVertex(face.Points[corner], normal, face.Glow);
            // Gives the existing entry when the vertex is known. Corners that differ in normal or
            // colour stay apart, which keeps edges sharp.
            const auto found = known.emplace(vertex, static_cast<std::uint32_t>(mesh.Vertices.size()));
            if (found.second) mesh.Vertices.push_back(vertex);
            indices[corner] = found.first->second;
        }
        // A fan from the first corner: a quad gives 0 1 2 and 0 2 3, both in the face's direction.
        for (std::size_t last = 2; last < face.Count; ++last) {
            mesh.Indices.insert(mesh.Indices.end(), {indices[0], indices[last - 1], indices[last]});
        }
    }
    return mesh;
}

// The seed is fixed, which makes the result repeatable.
Mesh BuildMesh(const Model& model, Range range) { return Weld(BuildModel(model, {.Range = range}, 1)); }

const Mesh& BallMesh() {
    static const Mesh ball = [] {
        ModelPart part;
        part.Sphere = Vec3(0.5f);
        // Skips painting, so the corners keep their default white.
        return Weld(BuildShape(part));
    }();
    return ball;
}

} // namespace Furrow::Render
