/*
 * Ties the three scene references to the field names under which a visitor meets them.
 */
#include "Common/Ecs/SceneData.h"

#include "Common/UI/UIMain.h"
#include "Engine/Content/Fields.h"
#include "Engine/Render/Camera.h"

namespace Furrow {

void SceneData::Fields(FieldVisitor& field) {
    field("MainCamera", _mainCamera);
    field("UIMain", _uiMain);
    field("SoundsParent", _soundsParent);
}

} // namespace Furrow
