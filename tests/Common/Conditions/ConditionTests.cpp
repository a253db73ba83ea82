/*
 * Checks conditions by key against a running game. The real content is loaded with its condition
 * settings replaced by a table of small cases, and the fixture starts the game on that. The test
 * then sets a few values in the game state and asks the condition service about each key.
 */
#include "Common/Conditions/ConditionService.h"
#include "Common/Save/GameStateProvider.h"
#include "Support/GameTest.h"
#include "Support/SourceFolder.h"

namespace Furrow {
namespace {

const Resources& ContentWithTestConditions() {
    // Loaded on first use and kept until the program ends, so the reference handed to the fixture
    // stays good for each test.
    static const auto content = [] {
        ContentFiles files = ReadContentFolder(std::string(SourceFolder()) + "/content");
        files["Settings/ConditionsSettings"] = R"({"Type": "ConditionsSettings", "ConditionByTypeIds": {
            "empty and": {"Type": "Condition_And"},
            "empty or": {"Type": "Condition_Or"},
            "empty not": {"Type": "Condition_Not"},
            "and stops": {"Type": "Condition_And", "Conditions": [{"Type": "Chance"}, {"Type": "Condition_Not"}]},
            "or stops": {"Type": "Condition_Or", "Conditions": [
                {"Type": "Condition_False"}, {"Type": "Chance", "Value": 1}, {"Type": "Condition_Not"}]},
            "not": {"Type": "Condition_Not", "Condition": {"Type": "Condition_Or"}},
            "20 coins": {"Type": "HasInventoryItems", "Items": [["Items/Currencies/coin", 20]]},
            "21 coins": {"Type": "HasInventoryItems", "Items": [["Items/Currencies/coin", 21]]},
            "looked": {"Type": "TutorialSequenceCompleted", "SequenceType": "UseRotateJoystick"},
            "walked": {"Type": "TutorialSequenceCompleted", "SequenceType": "UseMoveJoystick"},
            ">= 500": {"Type": "MaxAmountSoftCurrency", "Sign": "GreaterOrEqual", "SoftCurrencyAmount": 500},
            "> 500": {"Type": "MaxAmountSoftCurrency", "Sign": "Greater", "SoftCurrencyAmount": 500},
            "----": {"Type": "Condition_False"}
        }})";
        return LoadGameContent(files);
    }();
    return *content;
}

struct Conditions : GameTest {
    Conditions() : GameTest(ContentWithTestConditions()) {}
};

TEST_F(Conditions, AreLookedUpByKeyAndCheckedAgainstTheGame) {
    Game.Start();
    GameState& state = Resolve<GameStateProvider>().State();
    state.TutorialState.WasUseRotateJoystickCompleted = true;
    state.StatisticState.MaxAmountSoftCurrency = 500;
    // Keys that are unknown, empty or "----" count as met, the last even though the table maps it
    // to Condition_False.
    const auto isMet = [&](const char* key) {
        return Resolve<IConditionService>().CheckCondition(ConditionData{ConditionDataType(key), nullptr});
    };
    for (const char* key : {"empty and", "or stops", "not", "20 coins", "looked", ">= 500", "unknown", "----", ""}) {
        EXPECT_TRUE(isMet(key)) << key;
    }
    for (const char* key : {"empty or", "empty not", "and stops", "21 coins", "walked", "> 500"}) {
        EXPECT_FALSE(isMet(key)) << key;
    }
    // A Condition_Not with nothing inside logs this error. "empty not" accounts for the single
    // one; "and stops" and "or stops" also end in such a condition, so a second error would mean
    // that they went on after their result was settled.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"condition is null"});
}

} // namespace
} // namespace Furrow
