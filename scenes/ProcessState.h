#pragma once
// The game keeps much of its state in statics that outlive scene loads, as a process would; tests and
// benchmarks start each case from "process start" with this.
namespace scenes {

void ResetProcessState();

}  // namespace scenes
