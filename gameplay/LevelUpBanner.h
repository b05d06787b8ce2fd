#pragma once
// The level the player has just reached, shown over the dragon when the egg cracks ("Level 5!"): the panel
// pops in with a burst of sparks and the reward jingle, stays a moment and goes. It sits on an object that
// stays active, so that it hears every crack; what it shows is its `panel`.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace engine {
class Text;
}

class LevelUpBanner : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;  // from the crack until the panel has gone
    static constexpr float kPopSeconds = 0.35f;

    // Scene set-up.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::ParticleSystem> burst;

    // "Level 5!" in the player's language.
    static std::string LevelText(int level);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnDragonEggCracked();

private:
    void Show();
    void Hide();

    // The level is read at the next Update after the crack: by then every handler of the crack has run,
    // the one that raises the level among them, whatever their order.
    bool _pending = false;
    float _shownFor = -1;  // seconds the panel has been up; below 0 while it is hidden
};
