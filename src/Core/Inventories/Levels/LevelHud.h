/*
 * Shows the level and the experience, which are handed to it through UpdateView, and keeps the
 * level table that it is given once through Init. A window offers this HUD through the holder
 * interface, whose answer LevelHudService tests for null.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Label;
} // namespace Ui
class LevelsConfig;
class UI_ProgressBar;

/// The level badge and the experience bar.
class LevelHud final : public Component {
public:
    bool WasInit() const { return _levelsConfig != nullptr; }
    // Only the address is kept, so the config must outlive this component. It also serves as the
    // mark that WasInit reads.
    void Init(const LevelsConfig& levelsConfig) { _levelsConfig = &levelsConfig; }
    void UpdateView(int displayedLevel, int exp);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Label> _levelText;
    Ref<UI_ProgressBar> _expProgressBar;
    const LevelsConfig* _levelsConfig = nullptr;
};

class ILevelHudHolder {
public:
    virtual ~ILevelHudHolder() = default;
    virtual Furrow::LevelHud* LevelHud() const = 0;
};

} // namespace Furrow
