/*
 * Checks helpers that need a screen, a camera or loaded content: conversions between world, screen
 * and canvas, sprites made from models, layer masks, type lookup and views that follow a status.
 * Nodes are mostly added from JSON, so reading the components' fields is tested along the way.
 */
#include <gmock/gmock.h>

#include "Common/Conditions/Conditions.h"
#include "Common/Utils/Helper.h"
#include "Common/Utils/TypeHelper.h"
#include "Common/Utils/ViewHelper.h"
#include "Common/Views/StatusViews.h"
#include "Engine/Content/Fields.h"
#include "Engine/Content/Layers.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Model.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/ScreenTest.h"

namespace Furrow {
namespace {

using ViewHelpers = ScreenTest;

// Exists to let JSON fill a StatusViews, which Fields exposes under the name Views.
class WeatherSign final : public Component {
public:
    StatusViews<int> Views;

    void Fields(FieldVisitor& field) override { field("Views", Views); }
};

TEST_F(ViewHelpers, PlaceWorldPointsOnTheScreen) {
    Game.Wait(0.1);
    const Node& eye = Render::Camera::Main()->SceneNode();
    Node& mark = Node::Create("Mark");
    // The mark is placed through one conversion and read back through another, so the two have to
    // agree.
    mark.SetPosition(CameraUtils::ScreenToWorldPosition({633, 195, 5}));
    const Ui::Canvas& canvas = *Ui::RectTransform::Of(Add("{}")).RootCanvas();
    EXPECT_TRUE(Helper::InScreen(mark));
    EXPECT_LT(glm::distance(Helper::WorldToCanvas(canvas, mark.Position()), Vec2(211, 0)), 0.1);

    // A point behind the camera must not count as on screen, even though it lies on the view's
    // axis.
    mark.SetPosition(eye.Position() - eye.Forward());
    EXPECT_FALSE(Helper::InScreen(mark));
    // A target at the node's own position gives no direction, so there is no rotation.
    EXPECT_FALSE(Helper::TryGetTargetRotation(mark, mark.Position()));
    // The height of 5 is ignored: the turn stays level and faces along the x axis.
    EXPECT_LT(glm::distance(*Helper::TryGetTargetRotation(mark, mark.Position() + Vec3(2, 5, 0)) * Axis::Forward,
                            Axis::Right),
              0.001);
}

TEST_F(ViewHelpers, ShareOneSpriteAModelAndLookUpLayersAndTypes) {
    const Node& root = Add(R"({"Components": {"Image": {}}, "Children": [{"Components": {"Image": {}}}]})");
    const auto images = root.GetComponentsInChildren<Ui::Image>();
    for (Ui::Image* image : images)
        Helper::SetTexture(*image, GameContent().Load<Render::Model>("Models/Products/carrot"));
    // Setting no model leaves the sprite as it was, so both images still share the one made for
    // the carrot.
    Helper::SetTexture(*images[1], nullptr);
    ASSERT_NE(images[0]->GetSprite(), nullptr);
    EXPECT_EQ(images[0]->GetSprite(), images[1]->GetSprite());

    // Exclusive or keeps the bits in which the two masks differ, and that must be this one layer.
    EXPECT_EQ(Helper::CalculateLayerMask(0, false) ^ Helper::CalculateLayerMask(0, true),
              MaskOf(Layers::Current().Index("Ignore Raycast")));
    EXPECT_THAT(Helper::FindInheritorTypes<ConditionList>(Types),
                testing::ElementsAre("Condition_And", "Condition_Or"));
}

TEST_F(ViewHelpers, StatusViewsShowOnlyTheObjectsOfTheValue) {
    // The type has to be registered before JSON can name it.
    Types.Add<WeatherSign>();
    const Node& sign = Add(R"({"Children": [{"Name": "Sun"}, {"Name": "Rain", "Active": false}], "Components": {
        "WeatherSign": {"Views": {"StatusObjects": [{"Type": 0, "Views": ["Sun"]}, {"Type": 1, "Views": ["Rain"]}]}}}})");
    // Sun starts active and Rain inactive, so the value 1 has to change both.
    sign.GetComponent<WeatherSign>()->Views.UpdateView(1);
    EXPECT_FALSE(sign.Child(0).ActiveSelf());
    EXPECT_TRUE(sign.Child(1).ActiveSelf());
}

} // namespace
} // namespace Furrow
