#pragma once
// Which recording a lesson plays and at what volume, by book title and lesson number. Written once
// for both programs; the trainer and the bar differ in their video books, their volumes and the
// trainer's preview and word players. The caller switches the players' automatic start off before
// giving them a recording, so nothing plays here.
#include <optional>
#include <string_view>

#include "content/program.h"
#include "content/relative_path.h"

namespace content {

struct RecordingChoice {
    // \Sound\<book>\<n>.mp3 or .wmv, or a shared \Sound\<book>\<k>.mp3. nullopt: a shared-audio
    // lesson that no file covers; the main player keeps the recording it had.
    std::optional<RelativePath> main;
    // The trainer's preview player gets the same video for the video books; nullopt: it keeps its own.
    std::optional<RelativePath> preview;
    int main_volume = 100;
    std::optional<int> preview_volume;  // trainer only: 0
    std::optional<int> word_volume;     // trainer only: 70
};

RecordingChoice ChooseLessonRecording(std::u16string_view book, int lesson_number, Program program);

// The shared file k that holds a lesson of the shared-audio books; nullopt for any other book and
// for a lesson number no file covers.
std::optional<int> SharedAudioFile(std::u16string_view book, int lesson_number);

}  // namespace content
