#include "app/FrontEnds.h"

#include <cstdio>

#include "platform/backend/headless/HeadlessFrontEnd.h"

namespace app {

std::unique_ptr<engine::FrontEnd> MakeFrontEnd(const Options& options, std::string* error) {
    if (options.headless) return std::make_unique<engine::HeadlessFrontEnd>();
    *error = "this build has no window front end; run with --headless";
    return nullptr;
}

int ExportSounds(const std::string& dir) {
    std::fprintf(stderr, "dragonegg: --export-sounds: the sounds are not built into this version yet\n");
    return 1;
}

}  // namespace app
