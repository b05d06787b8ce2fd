/*
 * Keeps the shared stash, adding with saturation, and ties loading and saving to the component's
 * lifecycle: Start loads, and SavePlayer is listened for from OnEnable until OnDisable.
 */
#include "collectors/Collector.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "context/Store.h"
#include "core/Messenger.h"
#include "core/Saturate.h"
#include "platform/engine/Log.h"

int Collector::AddToStockpiledStash(int v) {
    _stash = SaturatingAdd(_stash, v);
    return _stash;
}

int Collector::SetStockpiledStash(int v) {
    _stash = v;
    return v;
}

void Collector::AddToStash(int v) { _stash = SaturatingAdd(_stash, v); }

void Collector::Reset() {
    engine::Debug::Log("*Collector* RESET");
    _stash = 0;
}

void Collector::OnEnable() { Messenger::AddListener(MessengerKeys::SavePlayer, this, &Collector::OnSavePlayer); }

void Collector::OnDisable() { Messenger::RemoveListener(MessengerKeys::SavePlayer, this, &Collector::OnSavePlayer); }

void Collector::Start() {
    engine::Debug::Log("=>START *Collector*");
    Initialize();
    // Set last, so a SavePlayer broadcast during the first Initialize writes nothing back.
    _loaded = true;
}
