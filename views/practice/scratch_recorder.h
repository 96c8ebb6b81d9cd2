#pragma once
// The recorder on the scratch recording \Recorder.wav of the app folder, as the trainer opens it:
// no notification, waiting commands, not shareable, device "WaveAudio", closed and opened again.
#include "window/form1.h"

namespace practice {

// Closes the recorder (dropping a recording under way) and opens it on the scratch file; the
// recorder's lastError() then says whether it opened.
void OpenScratchRecorder(trainer::Form1& w);

}  // namespace practice
