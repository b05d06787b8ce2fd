#pragma once
// The game's resources by path ("imgs/icon_time"), as an editor's resource folders hold them. Art made by
// code registers a maker per path when the game sets up; the first load makes the texture, later loads share
// it (so a change made to a loaded texture, such as its filter, holds for every user).
//
//   engine::Resources::Of(engine).AddTexture("imgs/video", [] { return DrawVideoIcon(); });
//   std::shared_ptr<engine::Texture> video = engine::Resources::Load("imgs/video");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Texture.h"

namespace engine {

class Engine;

class Resources {
public:
    using TextureMaker = std::function<std::shared_ptr<Texture>()>;

    // Replaces an earlier maker of the same path (and forgets a texture it made).
    void AddTexture(std::string path, TextureMaker make);
    bool HasTexture(std::string_view path) const;
    // The texture at `path`; nullptr, with an error in the log, when nothing is registered there.
    std::shared_ptr<Texture> LoadTexture(std::string_view path);

    static Resources& Of(Engine& engine);
    // LoadTexture on the current engine's resources.
    static std::shared_ptr<Texture> Load(std::string_view path);

private:
    struct Entry {
        TextureMaker make;
        std::shared_ptr<Texture> made;
    };
    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace engine
