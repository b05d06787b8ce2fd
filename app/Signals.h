#pragma once
// SIGTERM, SIGINT and SIGHUP end the run at the end of the frame they arrive in, with the save a quit
// makes: the handler only notes the signal, the runner looks at the note after every frame.
namespace app {

// Installs the handlers (once; later calls do nothing) and ignores SIGPIPE, so that a log written to a
// closed pipe cannot kill the game before its save, and SIGXFSZ, so that a file-size limit fails a write
// instead of ending the game.
void InstallStopSignals();
// The signal that asked the run to stop, or 0.
int StopSignal();
// Forgets a noted signal (tests; a new run in the same process).
void ClearStopSignal();

}  // namespace app
