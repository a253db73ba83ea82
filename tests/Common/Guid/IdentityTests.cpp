/*
 * Checks how objects get their ids and how templates are found by theirs. The first test takes one
 * Guid through being empty, generated and overwritten; the second searches and rearranges a small
 * registry.
 */
#include <gmock/gmock.h>

#include "Common/Guid/Guid.h"
#include "Common/Guid/GuidAsset.h"
#include "Common/Guid/GuidValidator.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Runtime.h"

namespace Furrow {
namespace {

using testing::ElementsAre;

TEST(Guids, AreGivenOnceCheckedAndExcusedByName) {
    const Runtime runtime;
    const Log::Capture logged;
    auto& guid = Node::Create("Barn").AddComponent<Guid>();
    const GuidAsset blank;
    EXPECT_FALSE(GuidValidator::Validate(&guid, "Barn", "In the yard"));
    EXPECT_THAT(logged.Errors, ElementsAre("Not found guid! sceneNodeName = Barn. In the yard"));
    EXPECT_FALSE(GuidValidator::Validate(&blank, "", ""));

    guid.GenerateGuid();
    const std::string first = guid.Id();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_TRUE(GuidValidator::Validate(&guid, "Barn", ""));

    CheckGuidAsset check;
    check.ExcludeList = {{"Barn", first}};
    // Generating again keeps an existing id, so the entry with the first one still matches. Only
    // OverwriteGuid replaces it.
    guid.GenerateGuid();
    EXPECT_TRUE(check.NeedExclude(guid));
    guid.OverwriteGuid();
    // Name and id must match within one entry. Here Barn stands with the old id and Shed with the
    // new one, so neither excuses the node.
    check.ExcludeList.push_back({"Shed", guid.Id()});
    EXPECT_FALSE(check.NeedExclude(guid));
}

TEST(TemplateRegistry, SearchesItsGroupsInOrderAndMovesEntriesBetweenThem) {
    PrefabsConfig config;
    config.PrefabGroups = {{"Beds", {{"bed"}, {"twin"}}}, {"Stands", {{"twin"}, {"stand"}}}};
    const auto ids = [&] {
        std::string text;
        for (const PrefabData* entry : config.GetAllPrefabs()) text += entry->Id + ";";
        return text;
    };
    // Both groups hold a "twin"; the earlier group wins. Comparing addresses shows that the entry
    // itself is returned and no copy.
    EXPECT_EQ(config.GetPrefabData("twin"), &config.GetPrefabsInGroup("Beds")[1]);
    EXPECT_EQ(config.GetPrefabData("Bed"), nullptr);
    EXPECT_TRUE(config.GetPrefabsInGroup("Wells").empty());

    // Removes the entry from both groups and appends it once to Stands.
    config.MovePrefabToGroup({"twin"}, "Stands");
    EXPECT_EQ(ids(), "bed;stand;twin;");
    // No group is created for an unknown name, so the entry drops out of the registry.
    config.MovePrefabToGroup({"bed"}, "Wells");
    EXPECT_EQ(ids(), "stand;twin;");
}

} // namespace
} // namespace Furrow
