/*
 * Builds small models from JSON text and checks what comes out: volume, closed surfaces, bounds,
 * colours, the far version and the errors for bad content. MeshOfPart is the way in: it wraps one
 * part in a model called "Subject", loads it and hands back the near or the far mesh. VolumeOf and
 * IsWatertight then measure that mesh from its triangles alone. Except for the far mesh, the tests
 * are tables of parts and expected results, and the text of a part is printed when its check
 * fails.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/RenderStage.h"

namespace Furrow::Render {
namespace {

// Returns the mesh by value, because the resources that the model is loaded from end with this
// call. The zero GroundShade and Tone matter to the colour test, which compares exact bytes. The
// part is pasted in as text, so it has to be a whole JSON object.
Mesh MeshOfPart(const std::string& part, Range range = Range::Near) {
    const Resources resources(
        RenderStage::Types(),
        {{"Palette", R"({"Type": "Palette", "Colors": {"red": "#C80000", "blue": "#0000C8"}})"},
         {"Brick", R"({"Type": "Model", "GroundShade": 0, "Parts": [{"Box": 1, "Color": "red-50"}]})"},
         {"Subject", R"({"Type": "Model", "GroundShade": 0, "Parts": [{"Tone": 0, "Parts": [)" + part + "]}]}"}});
    const Model& model = *resources.Load<Model>("Subject");
    return range == Range::Near ? model.Mesh() : model.FarMesh();
}

/// Negative for a mesh that is inside out.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t index = 0; index < mesh.Indices.size(); index += 3) {
        const auto at = [&](std::size_t corner) { return mesh.Vertices[mesh.Indices[index + corner]].Position; };
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this triple product. Triangles that face away from the origin add and those that face it
        // subtract, so a closed mesh gives its true volume wherever it stands.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

/// Every edge is run along as often one way as the other.
bool IsWatertight(const Mesh& mesh) {
    const auto at = [&](std::size_t index) {
        // Positions are compared as whole steps of 1/10007 of a unit, so separate vertices at the
        // same place count as one corner of the solid.
        const glm::ivec3 cell = glm::round(mesh.Vertices[mesh.Indices[index]].Position * 10007.0f);
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::pair<decltype(at(0)), decltype(at(0))>, int> balance;
    for (std::size_t index = 0; index < mesh.Indices.size(); ++index) {
        // The third corner of a triangle leads back to its first: index 5 is followed by 3, not by
        // 6.
        const auto from = at(index), to = at(index % 3 == 2 ? index - 2 : index + 1);
        // Two neighbours that are wound alike run their shared edge in opposite directions, so
        // both entries return to zero. A hole or a flipped triangle leaves a remainder, while an
        // edge without length cancels itself on one entry.
        ++balance[{from, to}];
        --balance[{to, from}];
    }
    return std::all_of(balance.begin(), balance.end(), [](const auto& edge) { return edge.second == 0; });
}

TEST(ModelTest, SolidsAreClosedAndFaceOutward) {
    // The volumes follow from geometry. The Tube has a square section with a diagonal of 2, so an
    // area of 2, and is 2 long, which gives 4. The Sphere of Detail 0 has the 4/3 of an
    // octahedron. The Scale of -1 must still give plus 1: if mirroring left the winding alone, the
    // volume would be negative.
    const std::pair<const char*, float> cases[] = {
        {R"({"Box": [1, 2, 3]})", 6},
        {R"({"Box": 1, "Bevel": 0.1})", 0.945f},
        {R"({"Box": 1, "Taper": 0})", 1 / 3.0f},
        {R"({"Box": 1, "Scale": [-1, 1, 1]})", 1},
        {R"({"Box": 1, "At": [2, 0, 2], "Mirror": "XZ"})", 4},
        {R"({"Box": [0.2, 4, 0.2], "Segments": 16, "Bend": 90})", 0.16f},
        {R"({"Cylinder": [1, 1], "Sides": 63})", 3.14f},
        {R"({"Cone": [1, 3], "Sides": 64})", 3.14f},
        {R"({"Sphere": 1, "Detail": 0})", 4 / 3.0f},
        {R"({"Sphere": 1, "Detail": 8, "Jitter": 0.02})", 4.15f},
        {R"({"Lathe": [[1, 1], [1, 0]], "Sides": 4, "Ribs": 0.5})", 1},
        {R"({"Extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], "Depth": 1})", 3},
        {R"({"Roof": [2, 1, 3]})", 3},
        {R"({"Tube": [[0, 2, 0, 1], [0, 1, 0, 1], [0, 0, 0, 1]], "Sides": 4})", 4},
        {R"({"Torus": [2, 0.5], "Segments": 64, "Sides": 64})", 9.85f},
    };
    for (const auto& [part, volume] : cases) {
        const Mesh mesh = MeshOfPart(part);
        // The tolerance is two percent of the volume, which leaves room for round shapes made of
        // flat sides: 63 sides enclose about 3.136 rather than 3.1416.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.02f) << part;
        EXPECT_TRUE(IsWatertight(mesh)) << part;
    }
}

TEST(ModelTest, RepeatsPutTheirCopiesWhereTheGuideSays) {
    // The box of 2 stands on the ground, from 0 to 2 in Y and from -1 to 1 in X and Z. In the
    // first row the centres lie at X 1, 3 and 5, so the bounds run from 0 to 6. Centred, they lie
    // at -2, 0 and 2.
    const std::pair<const char*, Bounds> cases[] = {
        {R"("At": [1, 0, 0], "Line": {"Count": 3, "Step": [2, 0, 0]})", {{0, 0, -1}, {6, 2, 1}}},
        {R"("Line": {"Count": 3, "Step": [2, 0, 0], "Centered": true})", {{-3, 0, -1}, {3, 2, 1}}},
        {R"("Grid": {"Count": [2, 3], "Step": [2, 4]})", {{-2, 0, -5}, {2, 2, 5}}},
        {R"("Turn": [90, 0, 0], "Ring": {"Count": 2, "Radius": 3, "Arc": 90})", {{-1, -1, -1}, {5, 1, 5}}},
        {R"("Copies": [[5, 0, 0, 90, 2]])", {{3, 0, -2}, {7, 4, 2}}},
    };
    for (const auto& [repeat, expected] : cases) {
        const Bounds bounds = MeshOfPart(std::string(R"({"Box": 2, )") + repeat + "}").Bounds;
        EXPECT_LT(glm::distance(bounds.Min, expected.Min) + glm::distance(bounds.Max, expected.Max), 1e-3f) << repeat;
    }
}

TEST(ModelTest, ColoursComeFromThePaletteTheGroupAndTheRecolouring) {
    using Colors = std::set<std::array<std::uint8_t, 3>>;
    // Red is 200, so "red-50" in the Brick gives 100. Recolouring swaps the name before the
    // percentage is applied, which turns the same brick into a blue of 100. A list of colours on a
    // group is dealt out to its copies.
    const std::pair<const char*, Colors> cases[] = {
        {R"({"Model": "Brick"})", {{100, 0, 0}}},
        {R"({"Model": "Brick", "Recolor": {"red": "blue"}})", {{0, 0, 100}}},
        {R"({"Parts": [{"Box": 1}], "Color": ["red", "#102030"], "Line": {"Count": 2}})", {{200, 0, 0}, {16, 32, 48}}},
        {R"({"Box": 1, "Color": "red", "Top": "blue"})", {{200, 0, 0}, {0, 0, 200}}},
    };
    for (const auto& [part, expected] : cases) {
        Colors found;
        // The loop reads a data member of the returned mesh, which keeps the whole temporary alive
        // until the loop ends.
        for (const Vertex& vertex : MeshOfPart(part).Vertices) found.insert(vertex.Rgb);
        EXPECT_EQ(found, expected) << part;
    }
}

TEST(ModelTest, AFarMeshIsSimplerWithEveryCopyInItsPlace) {
    const std::string part = R"({"Box": 0.3, "Bevel": 0.02, "Scatter": {"Count": 5, "Radius": 9}, "Vary": {"At": 2}})";
    const Mesh near = MeshOfPart(part), far = MeshOfPart(part, Range::Far);
    EXPECT_LT(far.TriangleCount() * 3, near.TriangleCount());
    // Scatter and Vary move the copies about, so nearly equal bounds show that both meshes place
    // them alike.
    EXPECT_LT(glm::distance(near.Bounds.Min, far.Bounds.Min) + glm::distance(near.Bounds.Max, far.Bounds.Max), 0.06f);

    // Scaled by 20, the bevel of 0.02 becomes 0.4 in size and has to stay in the far mesh. What
    // may be left out is thus judged by the final size, not by the numbers of the part.
    const std::string enlarged = R"({"Scale": 20, "Parts": [{"Box": 0.3, "Bevel": 0.02}]})";
    EXPECT_EQ(MeshOfPart(enlarged, Range::Far).TriangleCount(), MeshOfPart(enlarged).TriangleCount());
}

TEST(ModelTest, ABadPartIsAContentError) {
    // The second text is a fragment that the error message must contain. "Subject" is the name
    // that MeshOfPart gives to the model around the part, so that case refers to itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Color": "red"})", "exactly one shape"},
        {R"({"Box": 1, "Sphere": 1})", "exactly one shape"},
        {R"({"Box": 1, "Color": "mauve"})", "no colour \"mauve\""},
        {R"({"Box": 1, "Color": "red+x"})", "percentage"},
        {R"({"Model": "Subject"})", "cannot contain itself"},
        {R"({"Cone": 1, "Sides": 2})", "Sides"},
        {R"({"Box": 1, "Mirror": "W"})", "Mirror"},
        {R"({"Box": 1, "Ring": {"Count": 0}})", "Count"},
        {R"({"Box": 1, "Ring": {}, "Line": {}})", "one repeat"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { MeshOfPart(bad.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(bad.second)));
    }
}

} // namespace
} // namespace Furrow::Render
