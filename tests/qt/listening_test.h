#pragma once
// The base of the tests that listen: a sink of the test's own on the virtual sound card, its
// monitor recorded from set-up on; skipped without the card. A derived set-up calls this one first
// and returns when it skipped or failed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "heard_audio.h"

namespace heard {

class ListeningTest : public ::testing::Test {
protected:
    void SetUp() override;
    bool ready() const { return !IsSkipped() && !HasFatalFailure(); }

    std::unique_ptr<PrivateSink> sink_;
    std::unique_ptr<MonitorCapture> capture_;
};

// Lays out lesson 1 of `book` in the content folder `folder`: its book list, its lesson file with
// `lesson_text`, and its recording's folder. Returns where the recording goes (Sound/<book>/1.mp3:
// the player tells media by their content). False in `ok` where a file could not be written.
std::filesystem::path LayOutLessonOne(const std::filesystem::path& folder, std::u16string_view book,
                                      std::u16string_view lesson_text, bool& ok);

// Writes `signal` as a WAV file at `path`.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& signal);

}  // namespace heard
