// Readings of a lesson whose recording cannot play, as the trainer's main window wires them.
#include <gtest/gtest.h>

#include <string>

#include "frame/trainer_app.h"
#include "support/printers.h"
#include "views/reading/full_text_view.h"

namespace reading_test {
namespace {

using frame_test::SettingsFields;
using frame_test::TrainerApp;

// How the lesson's recording fails. The plain book's lesson 1 plays 0.8 to 2.35 s first.
enum class Fault { Missing, Undecodable, BreaksWhilePlaying };

struct FaultCase {
    const char* name;
    Fault fault;
    const char16_t* told;  // the notice begins so
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class UnplayableRecording : public ::testing::TestWithParam<FaultCase> {
protected:
    // Start-up with `settings`, which open lesson 1 of `book`, whose recording `file` fails as the
    // row says.
    void Start(SettingsFields settings, std::u16string_view book = frame_test::kPlainBook,
               std::u16string_view file = u"1.mp3") {
        const std::filesystem::path recording = app.At({u"Sound", book, file});
        const std::u16string url = text::FromUtf8(recording.string());
        switch (GetParam().fault) {
            case Fault::Missing:
                std::filesystem::remove(recording);
                app.host.fakeMedia().removeMedia(url);
                break;
            case Fault::Undecodable:
                app.host.fakeMedia().addMedia(url, {.length_s = 600, .decodes = false});
                break;
            case Fault::BreaksWhilePlaying:
                app.host.fakeMedia().addMedia(url, {.length_s = 600, .breaks_at_s = 1.0});
                break;
        }
        app.WriteSettings(settings);
        app.Start();
    }

    // The only notice, which names the recording; no other box was shown.
    void ExpectToldOnce(std::u16string_view name) {
        ASSERT_EQ(app.host.messageBoxes().size(), 1u);
        const std::u16string& text = app.host.messageBoxes().front().text;
        EXPECT_EQ(text.rfind(GetParam().told, 0), 0u) << ToUtf8ForTest(text);
        EXPECT_NE(text.find(name), std::u16string::npos) << ToUtf8ForTest(text);
        EXPECT_EQ(app.host.messageBoxes().front().title, u"提示");
    }

    TrainerApp app;

};

// Fault mended: a reading of a lesson whose recording could not play waited for ever on sentence 1
// under "停止朗读".
TEST_P(UnplayableRecording, TheWholeTextReadingEndsWithOneNoticeAndIdleButtons) {
    Start(SettingsFields().Set(3, u"1").Set(14, u"0"));  // full text, nothing read by itself
    trainer::Form1& w = app.w;
    ASSERT_TRUE(app.host.messageBoxes().empty());
    app.host.click(w.AllReadCommand);
    app.host.advance(3000);
    EXPECT_EQ(w.AllReadCommand.caption(), reading::kStartReadingCaption);
    EXPECT_EQ(w.PauseReadCommand.caption(), reading::kPauseReadingCaption);
    EXPECT_FALSE(w.PauseReadCommand.enabled());
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_FALSE(w.Timer5.enabled());
    EXPECT_EQ(w.CurrentSenIndex, 1);
    ExpectToldOnce(u"Sound\\英语900句\\1.mp3");

    // Told once for the lesson: another reading ends as quietly.
    app.host.click(w.AllReadCommand);
    app.host.advance(3000);
    EXPECT_EQ(w.AllReadCommand.caption(), reading::kStartReadingCaption);
    EXPECT_EQ(app.host.messageBoxes().size(), 1u);
}

TEST_P(UnplayableRecording, TheVideoPageStopsPlayingOnWithOneNotice) {
    Start(SettingsFields().Set(1, u"2").Set(3, u"5"), frame_test::kVideoBook, u"1.wmv");
    trainer::Form1& w = app.w;
    ASSERT_EQ(w.ModeIndex, trainer::VideoMode);
    app.host.advance(3000);
    EXPECT_FALSE(w.AllReadTimer.enabled());
    EXPECT_TRUE(w.VideoReadCommand.visible());
    EXPECT_FALSE(w.VideoPauseCommand.visible());
    ExpectToldOnce(u"Sound\\走遍美国\\1.wmv");

    app.host.click(w.VideoReadCommand);
    app.host.advance(3000);
    EXPECT_TRUE(w.VideoReadCommand.visible());
    EXPECT_EQ(app.host.messageBoxes().size(), 1u);
}

TEST_P(UnplayableRecording, ASentenceOfTheStudyPageIsNeitherRepeatedNorLeft) {
    // Sentence study reads three times and moves on by itself.
    Start(SettingsFields().Set(10, u"3").Set(25, u"1"));
    trainer::Form1& w = app.w;
    app.host.advance(10000);
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_FALSE(w.Timer3.enabled());
    EXPECT_EQ(w.CurrentSenIndex, 1);
    ExpectToldOnce(u"Sound\\英语900句\\1.mp3");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnplayableRecording,
    ::testing::Values(FaultCase{"missing", Fault::Missing, u"找不到本课的录音"},
                      FaultCase{"undecodable", Fault::Undecodable, u"无法播放本课的录音"},
                      FaultCase{"breaks_while_playing", Fault::BreaksWhilePlaying, u"无法播放本课的录音"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace reading_test
