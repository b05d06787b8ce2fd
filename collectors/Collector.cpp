#include "collectors/Collector.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/Context.h"
#include "core/Messenger.h"
#include "platform/engine/Log.h"

DataHelper& Collector::Store() {
    DataHelper* store = Context::dataHelper();
    if (!store) throw std::runtime_error("There is no DataHelper: the context has not been created");
    return *store;
}

int Collector::SaturatingAdd(int a, int64_t b) {
    const int64_t sum = int64_t(a) + b;
    return int(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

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
    _loaded = true;
}
