/*
 * Binds the engine to window and hooks.
 */
#include "engine/lesson_engine.h"

namespace engine {

// Kept as references: both must outlive the engine.
LessonEngine::LessonEngine(trainer::Form1& window, EngineHooks& engine_hooks) : w(window), hooks(engine_hooks) {}

}  // namespace engine
