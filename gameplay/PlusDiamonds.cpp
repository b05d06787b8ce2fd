/*
 * Adds a wallet credit, a sound and an analytics event to the tap handling of PlusSpawner, which
 * also removes the pickup once its burst has ended.
 */
#include "gameplay/PlusDiamonds.h"

#include "audio/AudioManager.h"
#include "collectors/DiamondsCollector.h"
#include "platform/engine/Log.h"
#include "services/AnalyticsUtils.h"

void PlusDiamonds::OnClick() {
    PlusSpawner::OnClick();
    // Without a collector nothing is credited and an error is logged, but the sound and event
    // still follow.
    if (DiamondsCollector::Instance)
        DiamondsCollector::Instance->AddDiamonds(_diamondsToAdd);
    else
        engine::Debug::LogError("DiamondsCollector.Instance is null!");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->diamondsCracked, 1.0f);
    AnalyticsUtils::LogEvent("MAIN__on_plus_cracked", "type", "diamond");
}
