#include "scenes/ContextObject.h"

#include "audio/SettingsApplier.h"
#include "context/Context.h"
#include "gameplay/StatisticsTracker.h"
#include "localization/Lang.h"
#include "persistence/DataHelper.h"
#include "scenes/Scenes.h"
#include "services/InAppReviewHelper.h"
#include "ui/GameDebug.h"

namespace scenes {

void BuildContextObject(engine::Engine& engine) {
    engine::GameObject* obj = engine.CreateObject("Context");
    obj->AddComponent<DataHelper>();
    obj->AddComponent<GameDebug>()->_isTestAds = false;
    obj->AddComponent<Lang>()->translationsPath = AssetsDir(engine) + "/translations.json";
    obj->AddComponent<InAppReviewHelper>();
    obj->AddComponent<StatisticsTracker>();
    obj->AddComponent<SettingsApplier>();
    // The context comes last: outside a scene build it wakes the moment it is added and must find its services.
    obj->AddComponent<Context>();
}

}  // namespace scenes
