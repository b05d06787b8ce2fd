#pragma once
// A line under the bars that tells a new player what to do next, with an arrow up at the model it means:
// tap the egg (gone with the first tap on it), or feed the dragon (shown when it hatches, and at start for a
// dragon that is not full; gone with its first food). The component stays active to hear the crack; what
// shows and hides is its `panel`.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/tween/Tween.h"

namespace engine {
class Text;
}

class TapHint : public engine::Component {
public:
    enum class Shown { None, TapEgg, FeedDragon };

    static constexpr float kArrowBob = 14;  // canvas units up and down
    static constexpr float kArrowBobSeconds = 0.45f;

    // Scene set-up.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> hintText;
    engine::Ref<engine::GameObject> arrow;

    Shown shown() const { return _shown; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnDragonFeed();
    void OnDragonEggCracked();

private:
    void ShowForDragon();
    void Show(Shown what);
    void Bob(bool on);

    engine::Connection _eggTapped;
    Shown _shown = Shown::None;
    tween::Tween _bob;
    engine::Vec2 _arrowRest{};
    bool _started = false;  // the hunger of the time away is announced as feeding before this starts
};
