#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Conditions/Condition.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

namespace Ui {
class Sprite;
}

/// One playable scene.
class MapConfig final : public Asset {
public:
    /// Also what the map is saved under.
    std::string SceneName;
    std::string Title;
    const Ui::Sprite* Icon = nullptr;
    std::unique_ptr<Condition> UnlockCondition;

    void Fields(FieldVisitor& field) override;
};

class MapsConfig final : public Asset {
public:
    std::string LoadingSceneName = "LoadingScene";
    const MapConfig* StartMap = nullptr;
    std::vector<const MapConfig*> Maps;

    /// The map of the active scene. Logs an error and gives null when it is not listed.
    const MapConfig* GetCurrentMapConfig() const;
    std::string GetCurrentSceneTitle() const;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
