#pragma once
// The main view's two screen layers and their controller: the main screen (tap power counter, egg shop,
// power-up, coins collector, sound and leaderboard buttons) and the shop screen (back, the arrows, the egg's
// name and the buy and select buttons), with the power-up panel over them.
#include "platform/engine/Engine.h"

namespace scenes {

// The main screen layer, empty, over the whole canvas.
engine::GameObject& AddMainScreenLayer(engine::Transform& canvas);

// The buttons of the main screen layer, the shop screen layer and the controller of both. Made after the egg's
// spawner, whose egg the controller's music follows when it starts.
void AddMainScreens(engine::Engine& engine, engine::Transform& canvas, engine::GameObject& mainLayer);

}  // namespace scenes
