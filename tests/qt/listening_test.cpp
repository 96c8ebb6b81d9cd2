/*
 * Gives each listening test a private sink with a recording of its monitor, and writes the lesson
 * files and WAV recordings such a test plays.
 */
#include "listening_test.h"

#include <fstream>

#include "platform/text/document.h"
#include "qt_test_support.h"
#include "platform/text/substr.h"

namespace heard {

void ListeningTest::SetUp() {
    if (!virtualCardRuns()) GTEST_SKIP() << "no virtual sound card (scripts/with-sound-card)";
    qttest::app();
    sink_ = std::make_unique<PrivateSink>();
    ASSERT_TRUE(sink_->ok()) << "no sink of our own on the virtual card";
    // Needs the sink's monitor, so it comes second; members are destroyed in reverse order, so the
    // capture goes before its sink.
    capture_ = std::make_unique<MonitorCapture>(sink_->monitor());
    ASSERT_TRUE(capture_->started()) << "nothing comes from " << sink_->monitor();
}

std::filesystem::path LayOutLessonOne(const std::filesystem::path& folder, std::u16string_view book,
                                      std::u16string_view lesson_text, bool& ok) {
    const std::filesystem::path book_folder = text::ToUtf8(book);
    // Folders already there are fine; one that cannot be made throws and leaves `ok` unset.
    for (const char* kind : {"Book", "Sound"}) std::filesystem::create_directories(folder / kind / book_folder);
    std::filesystem::create_directories(folder / "SETTING" / "BookList");
    // The book list is written only once the lesson file has been.
    ok = text::SaveDocument(folder / "Book" / book_folder / "1.dat", lesson_text).ok() &&
         text::SaveDocument(folder / "SETTING" / "BookList" / (text::ToUtf8(book) + ".dat"), u"^Lesson 1^").ok();
    return folder / "Sound" / book_folder / "1.mp3";
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& signal) {
    const std::vector<char> wav = wavBytes(signal);
    // The temporary stream closes as the statement ends, so the file can be opened on return.
    std::ofstream(path, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
}

}  // namespace heard
