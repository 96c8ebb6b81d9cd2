#pragma once
// What the Qt host tests share: one QApplication (offscreen under ctest), an event-loop wait whose
// deadline only guards against a hang, and media files made at test time.
#include <QApplication>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qttest {

// Created on first use, after GStreamer is pinned; lives until the program ends.
QApplication& app();

// Runs the event loop until `done` holds; false when the guard ran out first (a hang).
bool runUntil(const std::function<bool()>& done, int guard_ms = 15000);

// A mono 16-bit WAV of a tone, `seconds` long at 8 kHz, written to `path` with the host's writer.
void writeToneWav(const QString& path, double seconds);

// A committed media fixture under tests/fixtures/qt.
std::u16string fixture(const char* name);

// Lays out lesson 1 of `book` under `app_folder`: \Book\<book>\1.dat holding `lesson`, and the
// fixture `recording` as \Sound\<book>\1.mp3. False when a file could not be written.
bool layOutLesson(const std::filesystem::path& app_folder, std::u16string_view book, std::u16string_view lesson,
                  const char* recording);

}  // namespace qttest
