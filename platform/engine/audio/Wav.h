#pragma once
// Reading and writing clips as WAV files (RIFF, PCM 16-bit, mono or stereo).
#include <optional>
#include <string>

#include "platform/engine/AudioClip.h"

namespace engine {

// Writes the clip to a temporary file next to `path` and renames it into place, so a crash never leaves
// half a file under the real name. On failure returns false and says why in `error` (when given).
bool WriteWav(const AudioClip& clip, const std::string& path, std::string* error);

// Reads a PCM 16-bit mono or stereo WAV file. The file is untrusted: every chunk length is checked against
// the bytes that are really there, and anything malformed or unsupported is refused with a reason in
// `error` (when given). The clip's name is the file name without its folder and extension.
std::optional<AudioClip> ReadWav(const std::string& path, std::string* error);

}  // namespace engine
