#pragma once
// The game keeps much of its state in statics that outlive scene loads, as a process would; tests and
// benchmarks start each case from "process start" with this. Every class with statics registers its own
// reset (platform/engine/StaticReset.h), so nothing here lists them.
namespace scenes {

void ResetProcessState();

}  // namespace scenes
