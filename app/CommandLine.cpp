/*
 * Turns the argument list into Options in a single pass from left to right that ends at the first
 * error. A value is checked before it is stored, so a field holds either its default or something
 * that passed; for paths the check is only that they are not empty. When an option is repeated,
 * the last one wins. Help and version are recorded as flags like the others, and parsing goes on
 * after them, so acting on them is left to the caller.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "app/Echo.h"
#include "platform/engine/Clock.h"

namespace app {

const char* UsageLine() {
    // Nothing ties this text or the help to the parser: an option added to ParseCommandLine has to
    // be added to both by hand.
    return "usage: dragonegg [--headless] [--script FILE] [--data-dir DIR] [--now TIME] [--seed N] [--lang en|ru] "
           "[--export-sounds DIR] [--dev] [--help] [--version]";
}

std::string HelpText() {
    return std::string(UsageLine()) +
           "\n\n"
           "Dragon Egg: tap the egg, hatch the dragon, feed it.\n\n"
           "  --headless           run without window or sound (60 frames a second of game time)\n"
           "  --script FILE        feed input commands from FILE, one a line:\n"
           "                       wait SECONDS | frames N | tap X Y | tap-object NAME | key NAME | pause |\n"
           "                       resume | clock +SECONDS | shot FILE.png | dump-scene FILE | ad-close |\n"
           "                       ad-finish | quit\n"
           "  --data-dir DIR       where the save file and the other files live\n"
           "  --now TIME           the device clock at start: ISO 8601 (2026-12-22T23:35:10Z) or Unix seconds\n"
           "                       (headless runs keep local time in UTC unless TZ is set)\n"
           "  --seed N             seed of the random source, for repeatable runs\n"
           "  --lang en|ru         the language for this run instead of the system's\n"
           "  --export-sounds DIR  write the game's sounds as WAV files into DIR and exit\n"
           "  --dev                show the test panel; scripts may use dev add-coins N | dev add-power N |\n"
           "                       dev crack | dev unlock-collector | dev reset\n"
           "  --help, --version\n\n"
           "  DRAGONEGG_ASSETS=DIR the game's assets folder; otherwise beside the program (assets/), installed\n"
           "                       (../share/dragonegg/assets), or the source tree it was built from\n"
           "  SIGTERM, SIGINT and SIGHUP end the run after the frame, with the save a quit makes\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    // After an error the options read so far stay in the result, so error has to be looked at
    // first.
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the next argument, so the loop does not read it again as an option, while a
        // still refers to the option itself for the messages. The next argument is taken whatever
        // it looks like: --script --dev names a script called --dev. Null means r.error is already
        // set.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                r.error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        // A file or directory named by the empty string would be the current directory or nothing at all.
        auto name = [&](const char* what) -> const std::string* {
            // Going through value first gives a missing argument and an empty one different
            // messages.
            const std::string* v = value(what);
            if (v && v->empty()) {
                r.error = a + ": the name of " + what + " is empty";
                return nullptr;
            }
            return v;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--script") {
            if (auto v = name("a file")) o.scriptPath = *v;
        } else if (a == "--data-dir") {
            if (auto v = name("a directory")) o.dataDir = *v;
        } else if (a == "--export-sounds") {
            if (auto v = name("a directory")) o.exportSoundsDir = *v;
        } else if (a == "--now") {
            if (auto v = value("a time")) {
                double t = 0;
                if (!engine::ParseTimeArgument(*v, &t))
                    r.error = "--now: not a time between the years 1 and 9999: " + Echo(*v) +
                              " (use 2026-12-22T23:35:10Z or Unix seconds)";
                else
                    o.now = t;
            }
        } else if (a == "--seed") {
            if (auto v = value("a number")) {
                uint64_t s = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), s);
                // from_chars stops at the first character that is not a digit and still reports
                // success, so the end pointer is compared as well: 12x leaves p at the x. An empty
                // value, a sign as in -1, and a number above 64 bits show up in ec.
                if (ec != std::errc() || p != v->data() + v->size())
                    r.error = "--seed: not a whole number: " + Echo(*v);
                else
                    o.seed = s;
            }
        } else if (a == "--lang") {
            if (auto v = value("en or ru")) {
                // The match is exact, so EN and ru_RU are refused, and so is an empty value, which
                // would read as no choice made.
                if (*v != "en" && *v != "ru")
                    r.error = "--lang: expected en or ru, got " + Echo(*v);
                else
                    o.lang = *v;
            }
        } else {
            r.error = "unknown argument: " + Echo(a);
        }
        // The branches only record an error; leaving here keeps a later argument from replacing
        // the message.
        if (!r.error.empty()) return r;
    }
    return r;
}

}  // namespace app
