/*
 * Maps paths to texture makers and runs a maker on the first load, keeping its result for later
 * ones.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Engine.h"

namespace engine {

void Resources::AddTexture(std::string path, TextureMaker make) { textures_[std::move(path)] = {std::move(make), {}}; }

bool Resources::HasTexture(std::string_view path) const { return textures_.find(path) != textures_.end(); }

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    auto it = textures_.find(path);
    // A path registered with an empty maker fails here, although HasTexture reports it.
    if (it == textures_.end() || !it->second.make) {
        Debug::LogError("Resources: no texture at \"" + std::string(path) + "\"");
        return nullptr;
    }
    Entry& e = it->second;
    // A null result is not remembered, so the maker runs again at the next load.
    if (!e.made) e.made = e.make();
    return e.made;
}

Resources& Resources::Of(Engine& engine) { return engine.extension<Resources>(); }

std::shared_ptr<Texture> Resources::Load(std::string_view path) { return Of(*Engine::Current()).LoadTexture(path); }

}  // namespace engine
