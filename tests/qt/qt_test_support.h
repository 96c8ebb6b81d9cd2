#pragma once
// What the Qt host tests share: one QApplication (offscreen under ctest), an event-loop wait whose
// deadline only guards against a hang, and media files made at test time.
#include <QApplication>
#include <QString>
#include <functional>
#include <string>

namespace qttest {

// Created on first use, after GStreamer is pinned; lives until the program ends.
QApplication& app();

// Runs the event loop until `done` holds; false when the guard ran out first (a hang).
bool runUntil(const std::function<bool()>& done, int guard_ms = 15000);

// A mono 16-bit WAV of a tone, `seconds` long at 8 kHz, written to `path` with the host's writer.
void writeToneWav(const QString& path, double seconds);

// A committed media fixture under tests/fixtures/qt.
std::u16string fixture(const char* name);

}  // namespace qttest
