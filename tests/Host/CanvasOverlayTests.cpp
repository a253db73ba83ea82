/*
 * Photographs a black canvas with five red cells of 100 pixels in a row, each drawn in a different
 * way: rounded, radially filled, as text, as a sprite and clipped. For each, one point must be red
 * and one nearby must not.
 */
#include "Support/ScreenTest.h"
#include "playtest/Photographer.h"

namespace Furrow {
namespace {

using CanvasOverlayTest = ScreenTest;

TEST_F(CanvasOverlayTest, DrawsEachKindOfQuadWhereItBelongs) {
    Add(R"({"Components": {"Image": {"Color": "#000000"}, "LayoutGroup": {"Align": "TopLeft"}}, "Children": [
        {"Components": {"RectTransform": {"Size": 100}, "Image": {"Color": "#FF0000", "Radius": 50}}},
        {"Components": {"RectTransform": {"Size": 100}, "Image": {"Color": "#FF0000", "Fill": "Radial", "FillAmount": 0.25}}},
        {"Components": {"RectTransform": {"Size": 100}, "Label": {"Text": "<color=#FF0000>|", "FontSize": 90}}},
        {"Components": {"RectTransform": {"Size": 100}, "Image": {"Color": "#FF0000", "Sprite": {"Shapes": [{"At": 25, "Size": 40}]}}}},
        {"Components": {"RectTransform": {"Size": 100}, "RectClip": {}},
         "Children": [{"Components": {"RectTransform": {"Size": 160}, "Image": {"Color": "#FF0000"}}}]}]})");
    const Host::Picture picture = Playtest::Photographer().Take();
    // The picture has rows of 844 pixels from the top down, with four bytes a pixel and red first.
    const auto red = [&](Vec2Int at) { return picture.Pixels.at(static_cast<std::size_t>(at.y * 844 + at.x) * 4); };
    // A point inside each of the five, and one just outside it, counted from the top left.
    const std::pair<Vec2Int, Vec2Int> points[] = {{{50, 3}, {8, 8}},
                                                  {{175, 25}, {125, 25}},
                                                  {{250, 50}, {262, 50}},
                                                  {{327, 27}, {327, 73}},
                                                  {{498, 50}, {502, 50}}};
    // The first outer point, (8, 8), is about 59 from the centre of a circle of radius 50. The
    // last cell's image is 160 wide and would reach X 530, but the clip ends it at 500, between
    // 498 and 502.
    for (const auto& [inside, outside] : points) {
        EXPECT_GT(red(inside), 245) << inside.x;
        EXPECT_LT(red(outside), 10) << outside.x;
    }
}

} // namespace
} // namespace Furrow
