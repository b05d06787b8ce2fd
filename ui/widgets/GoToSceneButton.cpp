#include "ui/widgets/GoToSceneButton.h"

#include "audio/AudioManager.h"
#include "context/SceneUtils.h"
#include "services/AnalyticsUtils.h"

std::string GoToSceneButton::EventName(SCENE_NAME scene) { return "BUTTON_GO_TO_SCENE_" + SceneEnumName(scene); }

void GoToSceneButton::OnPointerClick(const engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->interfaceClick, 1.0f);
    SceneUtils::GoToScene(scene);
    // After the request, so the scene's own screen view comes first in the analytics.
    AnalyticsUtils::LogEvent(EventName(scene));
}
