#pragma once
// The machine's sound devices as GStreamer's device monitor sees them. The monitor starts at the
// first question (it costs a round trip to the sound server, so not while the program starts) and
// then keeps its lists current, so later questions cost next to nothing. While it cannot start
// (no sound server) there is no device, and each question tries to start it again.
// A monitor source (what an output plays, offered as an input) is no capture device: on a machine
// with speakers but no microphone it would record silence, or the program's own sound.
using GstDevice = struct _GstDevice;

namespace qthost {

bool hasAudioOutput();

// The capture device the sound server marks as default, else the first one; nullptr when there
// is none. The caller owns the reference (gst_object_unref).
GstDevice* defaultAudioInput();

}  // namespace qthost
