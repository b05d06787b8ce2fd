#pragma once
// The game keeps much of its state in statics that outlive scene loads, as a process would; a test or a
// benchmark returns to "process start" with one call, engine::ResetAllStatics(). A class with statics registers
// its reset once, with a registrar at namespace scope in its own .cpp:
//     static const engine::StaticReset kReset{"GameManager", &GameManager::ResetStatics};
// and nothing else lists the class. Put the registrar in the .cpp that defines the statics, or at least the
// functions that change them: a static library links an object file only when something in it is used, so
// whatever can change the statics then brings their reset along. (A static that only inline header code sets
// belongs in the .cpp, beside its registrar.) Order: band by band (First, Normal, Last) and by name within a
// band, the same in every build whatever order the files were initialised in. Use Normal unless a reset must
// not meet another's state: the message bus is cleared First, so no handler left from the last case runs while
// the rest is reset; the platform's services go Last, after the game state that calls them. Resets in one band
// must not depend on each other. tests/scenes/process_state_test.cpp lists what the whole game registers.
#include <string>
#include <vector>

namespace engine {

class StaticReset {
public:
    enum class Band { First, Normal, Last };
    using Fn = void (*)();

    // Registers `reset` under `name` (one registration a name; a second is a programming error).
    StaticReset(const char* name, Fn reset, Band band = Band::Normal);
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;
};

// Runs every registered reset, in the order above.
void ResetAllStatics();

// The registered names in the order ResetAllStatics runs them, for tests that check what this program holds.
std::vector<std::string> RegisteredStaticResets();

}  // namespace engine
