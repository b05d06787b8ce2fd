/*
 * Thin static helpers without state of their own: the calls go straight to the save store, the
 * running engine or the clock.
 */
#include "context/CommonUtils.h"

#include <cstdint>

#include "context/Store.h"
#include "persistence/UnixTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

void CommonUtils::SetEggType(std::string_view key, EGG_TYPE value) { Store().SetLong(key, int64_t(value)); }

EGG_TYPE CommonUtils::GetEggType(std::string_view key) {
    int64_t stored = Store().GetLong(key, int64_t(EGG_TYPE::GOLD));
    // The steps through unsigned types drop the high half: a stored 4294967297 (2^32 + 1) is read
    // as 1.
    return EGG_TYPE(int32_t(uint32_t(uint64_t(stored))));
}

engine::GameObject* CommonUtils::FindGameObjectInHierarchy(const std::string& goName) {
    engine::GameObject* found = engine::Engine::Current()->Find(goName);
    if (!found) throw std::runtime_error("There is NO " + goName + " object in Hierarchy");
    return found;
}

engine::Text* CommonUtils::FindTextInHierarchy(const std::string& goName) {
    // The lookup throws rather than return null, so the chained call needs no check.
    return FindGameObjectInHierarchy(goName)->GetComponent<engine::Text>();
}

void CommonUtils::AddEventToGameObject(engine::GameObject& obj, std::function<bool()> ev) {
    obj.AddComponent<engine::EventTrigger>();
    // An object that already had a trigger keeps collecting its entries on that first one.
    engine::EventTrigger* trigger = obj.GetComponent<engine::EventTrigger>();
    // The entry owns its copy of `ev`, so the caller's function may go out of scope.
    trigger->Add(engine::EventTriggerType::PointerClick,
                 [ev = std::move(ev)](const engine::PointerEventData&) { ev(); });
}

engine::Color CommonUtils::SameColorWhereCapasityIs(const engine::Image& img, float capacity) {
    return SameColorWhereCapasityIs(img.color, capacity);
}

engine::Color CommonUtils::SameColorWhereCapasityIs(engine::Color color, float capacity) {
    // `color` is a by-value copy, so an image passed to the other overload keeps its own alpha
    // until the caller assigns the result.
    color.a = capacity;
    return color;
}

int CommonUtils::GetUnixTime() { return UnixTimeNow(); }
