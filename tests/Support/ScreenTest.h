#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Inventories/ItemData.h"
#include "Common/Rewards/RewardData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/TypeRegistry.h"
#include "Support/GameTest.h"

namespace Furrow {

class UIMainService;

/// A running game on a phone held sideways, where a canvas unit is a pixel, to which a test can add pieces of UI.
class ScreenTest : public GameTest {
protected:
    ScreenTest();
    void SetUp() override { Game.Start({.Size = {844, 390}}); }

    /// Puts a template on top of the UI root. It may name the other files that are given, and no shipped ones.
    Node& Add(const std::string& json, ContentFiles others = {});
    UIMainService& Windows();
    ItemData Item(const std::string& id, double count);
    static RewardList Rewards(std::vector<ItemData> items);
    /// The clips that are sounding, by name.
    static std::vector<std::string> Heard();

    template <class T>
    static T& On(std::string_view name) {
        return *Find(name).GetComponent<T>();
    }

    /// The classes that `Add` knows.
    TypeRegistry Types;

private:
    std::vector<std::unique_ptr<Resources>> _added;
};

} // namespace Furrow
