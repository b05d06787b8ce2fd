#pragma once
// The names keys go by in the engine ("a", "F12", "Escape", "Left Shift", "AC Back"): the names the back
// ends give the keys they read, so that a script's `key NAME` can be checked before the run starts.
#include <string_view>
#include <vector>

namespace engine {

// Every key name a back end may report, letters in lower case, the others spelled as SDL spells them.
const std::vector<std::string_view>& KnownKeyNames();
bool IsKnownKeyName(std::string_view name);

}  // namespace engine
