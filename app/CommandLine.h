#pragma once
// The command line of `dragonegg`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string scriptPath;
    std::string dataDir;
    std::optional<double> now;  // Unix seconds, UTC
    std::optional<uint64_t> seed;
    std::string lang;  // "", "en" or "ru"
    std::string exportSoundsDir;
    bool dev = false;  // the test panel and the scripts' developer operations
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageLine();
std::string HelpText();

}  // namespace app
