// Paints the game's icon at the sizes desktop menus use, for installation: dragonegg-icon DIR writes
// DIR/<size>x<size>/dragonegg.png for each size.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/PngFile.h"
#include "scenes/art/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dragonegg-icon DIR\n");
        return 2;
    }
    for (int size : {48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / name;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::string error;
        if (ec || !engine::SaveTexturePng(*scenes::art::MakeAppIcon(size), (dir / "dragonegg.png").string(), &error)) {
            std::fprintf(stderr, "dragonegg-icon: %s\n", ec ? ec.message().c_str() : error.c_str());
            return 1;
        }
    }
    return 0;
}
