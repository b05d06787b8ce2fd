/*
 * Puts the registered statics back to their process-start state.
 */
#include "scenes/ProcessState.h"

#include "platform/engine/StaticReset.h"

namespace scenes {

void ResetProcessState() { engine::ResetAllStatics(); }

}  // namespace scenes
