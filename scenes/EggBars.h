#pragma once
// The bars under the egg (health while it is whole, feed once the dragon has hatched) and the coin counter
// at the top of the main screen.
#include "platform/engine/Engine.h"

namespace engine {
class Image;
}

class FeedBar;
class HealthBar;

namespace scenes {

struct EggBars {
    HealthBar* health = nullptr;
    FeedBar* feed = nullptr;
};

// Adds the two bars under `canvas`; the spawner shows one of them and hides the other when it starts.
EggBars AddEggBars(engine::Engine& engine, engine::Transform& canvas);
void AddCoinCounter(engine::Engine& engine, engine::Transform& canvas);
// The first-steps hint under the bars; made after the spawner, whose start it reads.
void AddTapHint(engine::Engine& engine, engine::Transform& canvas);
// The new level, shown over the dragon when the egg cracks.
void AddLevelUpBanner(engine::Engine& engine, engine::Transform& canvas);
// The rounded, translucent dark back of a counter, so that its white number reads over sky and cloud alike.
engine::Image* AddCounterPanel(engine::GameObject& counter);

}  // namespace scenes
