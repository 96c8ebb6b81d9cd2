#pragma once
// The calls the frame makes into subsystems that land after it: the practice pages' resets, which
// showing their page runs, and the maximise command of the window layout, which the start-up timer
// runs. Each does nothing until its subsystem fills it; the engine's own hooks are engine::EngineHooks.
#include "engine/hooks.h"

namespace frame {

struct FrameHooks {
    // --- practice views ---
    engine::Hook WriteRestCommand_Click;  // dictation test: every word covered again, box on the first
    engine::Hook WordRestCommand_Click;   // sentence recall: every word covered again, hint level 0

    // --- maximise and restore ---
    engine::Hook MaxCommand_Click;
};

}  // namespace frame
