#include "services/AdsHelperYandex.h"

#include "platform/engine/Engine.h"

// The platform's SDK wants to hear of every scene change; there is nothing to tell it here.
void AdsHelperYandex::Start() {
    _sceneChanged = engine().activeSceneChanged.Connect([](const std::string&, const std::string&) {});
}
