/*
 * Checks how JSON texts become typed assets, node templates and live copies of them. The types
 * below describe their fields to a visitor, and the loader finds those fields by the names given
 * there. Read puts a test's own files together with a fixed set of layers, a grain and a mill, and
 * builds Resources from the lot. The tests then look at loaded objects, at copies made of them, at
 * templates nested in templates, and at the message that broken content gives.
 */
#include <gmock/gmock.h>

#include "Engine/Base/OrderedMap.h"
#include "Engine/Content/Fields.h"
#include "Engine/Content/Layers.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {
namespace {

// The values are not consecutive, so a name such as "Gale" has to be matched by name and not by
// its position in the list.
enum class Wind { Calm, Gale = 100 };
struct Mill;

struct Grain : Asset {
    int Price = 1;
    // Closes a circle: a Grain names a Mill and the Mill names a Grain. Mill is only declared at
    // this point, which is why the body of Fields stands below Mill.
    Prefab<Mill> GroundBy;

    void Fields(FieldVisitor& field) override;
};

struct Rye final : Grain {};

struct Gear : ContentObject {
    Ref<Node> Turns;
    float Ratio = 1;

    void Fields(FieldVisitor& field) override {
        field("Turns", Turns);
        field("Ratio", Ratio);
    }
};

struct Cog final : Gear {};

struct Mill final : Component {
    Ref<Node> Sails;
    Ref<Mill> Neighbour;
    const Grain* Grinds = nullptr;
    std::vector<std::unique_ptr<Gear>> Gears;
    OrderedMap<Wind, float> Speeds;
    // Keeps what Awake saw, so a test can tell whether Sails was already set when the component
    // woke. It stays empty on a Mill that never woke.
    std::string SailsAtWaking;

    void Awake() override { SailsAtWaking = Sails ? Sails->Path() : ""; }
    void Fields(FieldVisitor& field) override {
        field("Sails", Sails);
        field("Neighbour", Neighbour);
        field("Grinds", Grinds);
        field("Gears", Gears);
        field("Speeds", Speeds);
    }
};

void Grain::Fields(FieldVisitor& field) {
    field("Price", Price);
    field("GroundBy", GroundBy);
    // Comes after the field calls because it checks the value they have just put into Price. The
    // rule belongs to the whole object, so a Price of 0 is reported at "/" and not at "/Price".
    field.Require(Price > 0, "Price must be above 0");
}

// Takes the files by value, so the shared ones are added to a copy and the caller's set stays as
// it was. Broken content throws from here, before a test asks for an asset.
std::unique_ptr<Resources> Read(ContentFiles files) {
    files.insert({{"Layers", R"({"Type": "Layers", "Names": ["Default", "Air"], "Ignore": [["Air", "Default"]]})"},
                  {"Grains/rye", R"({"Type": "Rye", "Price": 3, "GroundBy": "Mill"})"},
                  {"Mill", R"({"Layer": "Air",
                      "Components": {"Mill": {"Sails": "Sails", "Grinds": "Grains/rye", "Speeds": {"Gale": 9},
                                              "Gears": [{"Type": "Cog", "Turns": "Tower", "Ratio": 2}]}},
                      "Children": [{"Name": "Tower", "Children": [{"Name": "Sails"}]}]})"}});
    TypeRegistry types;
    types.Add<Layers, Grain, Rye, Cog, Mill>();
    return std::make_unique<Resources>(types, files);
}

TEST(Content, LoadsAssetsByTypeInTheOrderOfTheirPaths) {
    // "GrainsNot" begins with the same letters but is not inside the folder "Grains", so two
    // grains are expected and not three. "Grains/Old/barley" sorts before "Grains/rye", which
    // makes barley the first.
    const auto resources = Read({{"Grains/Old/barley", R"({"Type": "Grain"})"}, {"GrainsNot", R"({"Type": "Rye"})"}});
    const auto grains = resources->LoadAll<Grain>("Grains");
    ASSERT_EQ(grains.size(), 2u);
    EXPECT_EQ(grains[0]->Name(), "barley");
    // Goes round the circle: rye names the Mill, whose Grinds leads back to the very same rye
    // object.
    EXPECT_EQ(grains[1]->GroundBy->Grinds, grains[1]);
    // The barley file holds a plain Grain, and asking for it as a Rye gives null instead of an
    // error.
    EXPECT_EQ(resources->Load<Rye>("Grains/Old/barley"), nullptr);
    // Masking with 3 keeps the two named layers, 0 and 1. Layer 1 is ignored by layer 0, so only
    // the bit of layer 0 is left.
    EXPECT_EQ(resources->Load<Layers>("Layers")->CollidingWith(0) & 3, MaskOf(0));
}

TEST(Content, ACopyWakesWithItsOwnReferencesInPlace) {
    const auto resources = Read({});
    Runtime runtime;
    Mill& first = Instantiate(resources->LoadPrefab<Mill>("Mill"), Vec3(1, 2, 3), Quat(), &Node::Create("Hill"));
    // The path starts with "Hill", so both the parent and the references were in place before
    // Awake ran.
    EXPECT_EQ(first.SailsAtWaking, "Hill/Mill/Tower/Sails");
    EXPECT_EQ(first.SceneNode().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(first.SceneNode().Layer(), 1);
    // The template itself has not been woken by making a copy of it.
    EXPECT_EQ(resources->LoadPrefab<Mill>("Mill")->SailsAtWaking, "");

    // This node lies outside the tree that is copied next. The second copy keeps pointing to it,
    // while references into the tree are turned to the copy's own nodes.
    first.Neighbour = Node::Create("Outside").AddComponent<Mill>();
    const Mill& second = Instantiate(first);
    EXPECT_EQ(second.Neighbour.Get(), first.Neighbour.Get());
    EXPECT_NE(dynamic_cast<Cog*>(second.Gears.at(0).get()), nullptr);
    // The second copy has no parent, so its path begins at "Mill". A reference left on the first
    // copy would give "Hill/Mill/Tower".
    EXPECT_EQ(second.Gears.at(0)->Turns->Path(), "Mill/Tower");
}

TEST(Content, TemplatesNestWithOverrides) {
    // East changes fields of the template's Mill and adds a second node called Sails. West removes
    // the Mill with null and adds a fresh one under "Mill#new", with a Grain written in place.
    const auto resources = Read({{"Farm", R"({"Children": [
        {"Template": "Mill", "Name": "East",
         "Components": {"Mill": {"Neighbour": "West", "Speeds": {"Calm": 1}, "Enabled": false}},
         "Children": [{"Name": "Sails"}], "Overrides": {"Tower": {"Position": [0, 4, 0]}}},
        {"Template": "Mill", "Name": "West", "Components": {"Mill": null, "Mill#new": {"Grinds": {"Price": 8}}}}]})"}});
    Runtime runtime;
    const Node& farm = Instantiate(resources->LoadPrefab("Farm"));

    const Mill& east = *farm.Child(0).GetComponent<Mill>();
    // The reference from the template still means the Sails under Tower, not the new one directly
    // under East.
    EXPECT_EQ(east.Sails->Path(), "Farm/East/Tower/Sails");
    EXPECT_EQ(east.Sails->Position().y, 4);
    // The entry from the template stays and the override is added behind it: order of insertion
    // counts, not the enum values.
    EXPECT_THAT(east.Speeds, testing::ElementsAre(std::pair(Wind::Gale, 9.0f), std::pair(Wind::Calm, 1.0f)));
    EXPECT_FALSE(east.Enabled());
    EXPECT_EQ(east.Neighbour->Grinds->Price, 8);
    // West's Mill is a new component, so it has nothing of the template's Sails.
    EXPECT_FALSE(east.Neighbour->Sails);
}

TEST(Content, BrokenContentNamesTheFileThePathAndTheReason) {
    // Pairs the text of the file "Bad" with the start of the expected message: the path to the
    // faulty place, then the reason.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "/: expected an object"},
        {R"({"Type": "Oats"})", "/Type: unknown type \"Oats\""},
        {R"({"Type": "Cog"})", "/: this is no Asset"},
        {R"({"Type": "Rye", "Prize": 1})", "/Prize: unknown field"},
        {R"({"Type": "Rye", "Price": 1.5})", "/Price: expected a whole number"},
        {R"({"Type": "Rye", "Price": 0})", "/: Price must be above 0"},
        {R"({"Type": "Rye", "GroundBy": "Gone"})", "/GroundBy: there is no file \"Gone\""},
        {R"({"Children": [{"Position": [1, 2]}]})", "/Children/0/Position: expected 3 numbers"},
        {R"({"Children": [{"Template": "Bad"}]})", "/: the template nests itself"},
        {R"({"Layer": "Sea"})", "/Layer: there is no layer \"Sea\""},
        {R"({"Components": {"Mill": {"Sails": "Gone"}}})", "/Components/Mill/Sails: there is no node \"Gone\""},
        {R"({"Components": {"Mill": {"Grinds": "Layers"}}})", "/Components/Mill/Grinds: this is no Grain"},
        {R"({"Components": {"Mill": {"Speeds": {"Breeze": 1}}}})", "/Components/Mill/Speeds/Breeze: \"Breeze\" is not"},
        {R"({"Children": [{"Template": "Mill"}, {"Template": "Mill"}], "Overrides": {"Sails": {}}})",
         "/Overrides/Sails: \"Sails\" could be"},
    };
    for (const auto& [text, problem] : cases) {
        const ContentFiles files{{"Bad", text}};
        // Compares only the beginning, so a message may go on after the part that is listed.
        EXPECT_THAT([&] { Read(files); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("Bad.json: ") + problem)));
    }
}

} // namespace
} // namespace Furrow
