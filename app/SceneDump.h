#pragma once
// `dump-scene FILE`: the loaded scenes' objects as JSON lines, for scripts that need to know where things are
// and what they say.
#include <string>

namespace engine {
class Engine;
}

namespace app {

// One line an object, depth first from each root in the order the objects were made:
//   {"scene":"TheEgg","path":"Canvas/CoinsPanel/Text","name":"Text","active":true,
//    "components":["RectTransform","Text"],"text":"0","rect":{"x":..,"y":..,"width":..,"height":..}}
// "text" for a label; "rect" for a UI element (screen pixels, origin top left, the space `tap` uses);
// "screen":{"x":..,"y":..} for a world object that projects in front of the main camera. Objects being
// destroyed are left out. False with a reason when the file cannot be written.
bool DumpScene(engine::Engine& engine, const std::string& path, std::string* error);

// The lines DumpScene writes.
std::string SceneDumpText(engine::Engine& engine);

}  // namespace app
