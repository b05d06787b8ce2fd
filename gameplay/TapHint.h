#pragma once
// A line under the bars that tells a new player what to do: tap the egg, or feed the dragon that hatched.
// It goes with the player's first tap of the run.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"

namespace engine {
class Text;
}

class TapHint : public engine::Component {
public:
    engine::Ref<engine::Text> hintText;  // scene set-up

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnDragonFeed();

private:
    void Hide();

    engine::Connection _eggTapped;
    bool _started = false;  // the hunger of the time away is announced as feeding before this starts
};
