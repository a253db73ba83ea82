/*
 * On each late update, sets the canvas group's alpha from whether any popup is open; without a
 * scene container or a group, nothing is changed.
 */
#include "Core/Tutorials/HiddenBehindPopups.h"

#include "Common/UI/UIMainService.h"
#include "Engine/Application/Application.h"
#include "Engine/Ui/Canvas.h"

namespace Furrow {

void HiddenBehindPopups::LateUpdate() {
    Di::Container* scene = Application::Current().SceneContainer();
    auto* group = SceneNode().GetComponent<Ui::CanvasGroup>();
    if (scene && group) group->SetAlpha(scene->Resolve<UIMainService>().IsAnyPopups() ? 0 : 1);
}

} // namespace Furrow
