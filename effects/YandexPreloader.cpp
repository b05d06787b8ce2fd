/*
 * Start does all the work: one scene load, no waiting.
 */
#include "effects/YandexPreloader.h"

#include "platform/engine/Engine.h"

void YandexPreloader::Start() { engine().LoadScene(kFirstGameScene); }
