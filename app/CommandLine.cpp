#include "app/CommandLine.h"

#include <charconv>

#include "platform/engine/Clock.h"

namespace app {

const char* UsageLine() {
    return "usage: dragonegg [--headless] [--script FILE] [--data-dir DIR] [--now TIME] [--seed N] [--lang en|ru] "
           "[--export-sounds DIR] [--help] [--version]";
}

std::string HelpText() {
    return std::string(UsageLine()) +
           "\n\n"
           "Dragon Egg: tap the egg, hatch the dragon, feed it.\n\n"
           "  --headless           run without window or sound (60 frames a second of game time)\n"
           "  --script FILE        feed input commands from FILE, one a line:\n"
           "                       wait SECONDS | frames N | tap X Y | tap-object NAME | key NAME | pause |\n"
           "                       resume | clock +SECONDS | shot FILE.png | ad-close | ad-finish | quit\n"
           "  --data-dir DIR       where the save file and the other files live\n"
           "  --now TIME           the device clock at start: ISO 8601 (2026-12-22T23:35:10Z) or Unix seconds\n"
           "  --seed N             seed of the random source, for repeatable runs\n"
           "  --lang en|ru         the language for this run instead of the system's\n"
           "  --export-sounds DIR  write the game's sounds as WAV files into DIR and exit\n"
           "  --help, --version\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script") {
            if (auto v = value("a file")) o.scriptPath = *v;
        } else if (a == "--data-dir") {
            if (auto v = value("a directory")) o.dataDir = *v;
        } else if (a == "--export-sounds") {
            if (auto v = value("a directory")) o.exportSoundsDir = *v;
        } else if (a == "--now") {
            if (auto v = value("a time")) {
                double t = 0;
                if (!engine::ParseTimeArgument(*v, &t))
                    r.error = "--now: not a time: " + *v + " (use 2026-12-22T23:35:10Z or Unix seconds)";
                else
                    o.now = t;
            }
        } else if (a == "--seed") {
            if (auto v = value("a number")) {
                uint64_t s = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), s);
                if (ec != std::errc() || p != v->data() + v->size())
                    r.error = "--seed: not a whole number: " + *v;
                else
                    o.seed = s;
            }
        } else if (a == "--lang") {
            if (auto v = value("en or ru")) {
                if (*v != "en" && *v != "ru")
                    r.error = "--lang: expected en or ru, got " + *v;
                else
                    o.lang = *v;
            }
        } else {
            r.error = "unknown argument: " + a;
        }
        if (!r.error.empty()) return r;
    }
    return r;
}

}  // namespace app
