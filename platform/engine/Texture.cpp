#include "platform/engine/Texture.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// Painting is pure arithmetic over a picture's own pixels; a handful of threads already paints a frame's
// new pictures in the time of its largest.
constexpr unsigned kMostPaintingThreads = 8;

}  // namespace

void Texture::PaintTogether(std::vector<const Texture*> textures) {
    textures.erase(
        std::remove_if(textures.begin(), textures.end(), [](const Texture* t) { return !t || !t->NeedsPainting(); }),
        textures.end());
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    if (textures.size() < 2) {
        for (const Texture* t : textures) t->Paint();
        return;
    }
    std::sort(textures.begin(), textures.end(), [](const Texture* a, const Texture* b) {
        return size_t(a->width) * a->height > size_t(b->width) * b->height;
    });
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < textures.size(); i = next++) textures[i]->Paint();
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>({textures.size(), cores, kMostPaintingThreads}) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no thread to be had: this one paints the rest
        }
    }
    work();
    for (std::thread& t : threads) t.join();
}

}  // namespace engine
