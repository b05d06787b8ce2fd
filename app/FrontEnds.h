#pragma once
// Chooses the front end for a run, and the other things main() offers.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/engine/FrontEnd.h"

namespace app {

// The headless front end with --headless, otherwise the window; empty with a reason when neither can run.
std::unique_ptr<engine::FrontEnd> MakeFrontEnd(const Options& options, std::string* error);

// Writes every game sound as DIR/<name>.wav; returns the exit code.
int ExportSounds(const std::string& dir);

}  // namespace app
