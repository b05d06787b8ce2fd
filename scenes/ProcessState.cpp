#include "scenes/ProcessState.h"

#include "audio/AppFocusHandle.h"
#include "audio/AudioAutoPause.h"
#include "audio/AudioConfiguration.h"
#include "audio/AudioFocus.h"
#include "audio/AudioManagement.h"
#include "audio/AudioManager.h"
#include "collectors/CoinsCollector.h"
#include "collectors/DiamondsCollector.h"
#include "context/Context.h"
#include "context/SceneUtils.h"
#include "core/Messenger.h"
#include "gameplay/DragonEggSpawner.h"
#include "gameplay/EggHelper.h"
#include "gameplay/FeedBar.h"
#include "gameplay/GameManager.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TapController.h"
#include "localization/Lang.h"
#include "persistence/DataHelper.h"
#include "platform/sdk/Services.h"

namespace scenes {

void ResetProcessState() {
    Messenger::ResetStatics();
    Context::ResetStatics();
    DataHelper::ResetStatics();
    SceneUtils::ResetStatics();
    CoinsCollector::ResetStatics();
    DiamondsCollector::ResetStatics();
    GameManager::ResetStatics();
    DragonEggSpawner::ResetStatics();
    LevelManager::ResetStatics();
    EggHelper::ResetStatics();
    TapController::ResetStatics();
    HealthBar::ResetStatics();
    FeedBar::ResetStatics();
    AudioManager::ResetStatics();
    AudioManagement::ResetStatics();
    AudioConfiguration::ResetStatics();
    AudioFocus::ResetStatics();
    AudioAutoPause::ResetStatics();
    AppFocusHandle::ResetStatics();
    Lang::ResetStatics();
    sdk::Services::ResetStatics();
}

}  // namespace scenes
