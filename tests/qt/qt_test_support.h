#pragma once
// What the Qt host tests share: one QApplication (offscreen under ctest), an event-loop wait whose
// deadline only guards against a hang, and media files made at test time.
#include <QApplication>
#include <QPoint>
#include <QWidget>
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

// Input as Qt delivers it: a mouse event at `at` in the pixels of `w` (the buttons held follow the
// type), a click as a press and a release, and a key pressed and released in the focus widget of
// `window`, carrying the text the desktop attached. key() is false when nothing has the focus.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton);
bool key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

// A mono 16-bit WAV of a tone, `seconds` long at 8 kHz, written to `path` with the host's writer.
void writeToneWav(const QString& path, double seconds);

// A committed media fixture under tests/fixtures/qt.
std::u16string fixture(const char* name);

// Lays out lesson 1 of `book` under `app_folder`: \Book\<book>\1.dat holding `lesson`, and the
// fixture `recording` as \Sound\<book>\1.mp3. False when a file could not be written.
bool layOutLesson(const std::filesystem::path& app_folder, std::u16string_view book, std::u16string_view lesson,
                  const char* recording);

}  // namespace qttest
