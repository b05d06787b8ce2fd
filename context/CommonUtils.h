#pragma once
// Small static helpers several parts of the game share: the egg kind under a save key, hard-failing lookups of
// scene objects by name, colours with a new alpha, and the Unix time the save file stamps.
#include <functional>
#include <string>
#include <string_view>

#include "core/EggType.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class CommonUtils {
public:
    // The egg kind is kept as its number in the long dictionary.
    static void SetEggType(std::string_view key, EGG_TYPE value);
    // GOLD when nothing is stored; a stored number is read through its low 32 bits.
    static EGG_TYPE GetEggType(std::string_view key);

    // The active object with exactly this name. Throws std::runtime_error
    // "There is NO <goName> object in Hierarchy" when there is none, which ends the caller's step.
    static engine::GameObject* FindGameObjectInHierarchy(const std::string& goName);
    // The same lookup and failure; the object's rich-text label (nullptr when it has none).
    static engine::Text* FindTextInHierarchy(const std::string& goName);

    // A click on `obj` calls `ev` (its result is ignored). Each call adds one more entry, to the object's first
    // pointer-event trigger, so two calls make one click call both.
    static void AddEventToGameObject(engine::GameObject& obj, std::function<bool()> ev);

    // The colour with its red, green and blue kept and its alpha replaced by `capacity`.
    static engine::Color SameColorWhereCapasityIs(const engine::Image& img, float capacity);
    static engine::Color SameColorWhereCapasityIs(engine::Color color, float capacity);

    // Whole seconds since 1970-01-01 00:00:00 UTC by the device clock, truncated toward zero. The save file
    // keeps this as a 32-bit int; from 2038-01-19T03:14:08Z on it no longer fits, and the result stays at
    // INT_MAX (and at INT_MIN before 1901) instead of wrapping to a date a century away.
    static int GetUnixTime();
};
