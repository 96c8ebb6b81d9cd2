// The full-text page as the trainer wires it: start-up lays it out, the read button's reading runs on
// Timer5, and maximising lays it out again for the wider frame.
#include <gtest/gtest.h>

#include <string>

#include "frame/trainer_app.h"
#include "support/printers.h"
#include "views/reading/full_text_view.h"

namespace full_text_test {
namespace {

using frame_test::SettingsFields;
using frame_test::TrainerApp;

TEST(FullTextWiring, StartUpLaysThePageOutAndTheReadButtonReadsTheLessonThroughTimer5) {
    TrainerApp app;
    // Full text, Chinese shown, each sentence read once without a pause.
    app.WriteSettings(SettingsFields().Set(3, u"1").Set(7, u"1").Set(14, u"1").Set(15, u"10"));
    app.Start();
    frame::MainWindow& w = app.w;
    ASSERT_EQ(w.ModeIndex, trainer::AllWordMode);

    EXPECT_EQ(w.AllWordTextLabel(0).left(), 405);
    EXPECT_EQ(w.AllWordTextLabel(1).caption(), u"Good");
    EXPECT_EQ(w.AllWordTextLabel(1).left(), 405 + 142.5);
    EXPECT_TRUE(w.AllChineseLabel(3).visible());
    EXPECT_FALSE(w.AllWordMoveImage.visible());
    EXPECT_EQ(w.AllReadCommand.left(), w.TextModePicture.width() - 3095);

    app.host.click(w.AllReadCommand);
    app.host.advance(20000);
    EXPECT_EQ(w.CurrentSenIndex, 3);
    EXPECT_EQ(w.AllReadCommand.caption(), reading::kStartReadingCaption);
    const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_DOUBLE_EQ(heard[0].from_s, 0.8);
    EXPECT_DOUBLE_EQ(heard[1].from_s, 2.5);
    EXPECT_DOUBLE_EQ(heard[2].from_s, 3.5);
}

// Fault mended: a reading paused mid-sentence and resumed after a tab change played on to the
// recording's end, as the tab change had stopped the watcher and resume did not give it back.
TEST(FullTextWiring, ResumeAfterATabChangeGivesTheWatcherBack) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(3, u"1").Set(14, u"1").Set(15, u"10"));
    app.Start();
    frame::MainWindow& w = app.w;
    app.host.click(w.AllReadCommand);
    app.host.advance(1000);  // sentence 1 plays from 0.8 s
    app.host.click(w.PauseReadCommand);
    app.host.click(w.TabImage(trainer::SenMode));
    app.host.click(w.TabImage(trainer::AllWordMode));
    ASSERT_EQ(w.PauseReadCommand.caption(), reading::kResumeReadingCaption);

    app.host.click(w.PauseReadCommand);
    EXPECT_TRUE(w.ReadTimer.enabled());
    app.host.advance(20000);
    // Sentence 1 to its end at 2.35 s, then the reading goes on through sentences 2 and 3.
    const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_DOUBLE_EQ(heard[0].to_s, 1.8);
    EXPECT_DOUBLE_EQ(heard[1].from_s, 1.8);
    EXPECT_NEAR(heard[1].to_s, 2.35, 0.011);
    EXPECT_DOUBLE_EQ(heard[2].from_s, 2.5);
    EXPECT_DOUBLE_EQ(heard[3].from_s, 3.5);
    EXPECT_EQ(w.CurrentSenIndex, 3);
}

// Fault mended: a speaker icon or a word clicked during a held pause read on under "继续朗读"; and
// after Page Down or F7 there, "继续朗读" gave back the held pause, which then started the new
// reading again from its start while it sounded.
TEST(FullTextWiring, APlayDuringAHeldPauseEndsThePause) {
    const struct {
        const char* name;
        void (*act)(TrainerApp&);
    } kPlays[] = {
        {"speaker_icon", [](TrainerApp& app) { app.host.click(app.w.AllVoiceImage(2)); }},
        {"word_click",  // a piece of sentence 3
         [](TrainerApp& app) { app.host.click(app.w.AllWordTextLabel(app.w.AllWordTextLabel.ubound() - 1)); }},
        {"page_down", [](TrainerApp& app) { app.host.pressKey(app.w, frame::vk::PageDown); }},
        {"f7", [](TrainerApp& app) { app.host.pressKey(app.w, frame::vk::F7); }},
    };
    for (const auto& play : kPlays) {
        SCOPED_TRACE(play.name);
        TrainerApp app;
        app.WriteSettings(SettingsFields().Set(3, u"1").Set(14, u"1").Set(15, u"2000"));
        app.Start();
        frame::MainWindow& w = app.w;
        app.host.click(w.AllReadCommand);
        app.host.advance(2000);  // in the pause after sentence 1
        app.host.click(w.PauseReadCommand);
        ASSERT_EQ(w.PauseReadCommand.caption(), reading::kResumeReadingCaption);

        play.act(app);
        EXPECT_EQ(w.PauseReadCommand.caption(), reading::kPauseReadingCaption);
        EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
        const int sentence = w.CurrentSenIndex;
        const std::size_t heard_before = app.host.fakeMedia().heard("WindowsMediaPlayer1").size();
        // Pause holds what now plays, and resume gives it back.
        app.host.click(w.PauseReadCommand);
        EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Paused);
        app.host.click(w.PauseReadCommand);
        EXPECT_EQ(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
        // The sentence plays on to its end, without a pause of the reading before starting it again.
        app.host.advance(1500);
        const auto heard = app.host.fakeMedia().heard("WindowsMediaPlayer1");
        ASSERT_EQ(heard.size(), heard_before + 1);
        EXPECT_EQ(w.CurrentSenIndex, sentence);
    }
}

// A word marked by a right click in the pause between two readings is no move: the reading goes on.
TEST(FullTextWiring, ARightClickInThePauseLetsTheReadingGoOn) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(3, u"1").Set(14, u"1").Set(15, u"2000"));
    app.Start();
    frame::MainWindow& w = app.w;
    app.host.click(w.AllReadCommand);
    app.host.advance(2000);  // in the pause after sentence 1
    ASSERT_TRUE(w.Timer5.enabled());
    const std::size_t heard_before = app.host.fakeMedia().heard("WindowsMediaPlayer1").size();
    app.host.click(w.AllWordTextLabel(1), forms::kRightButton);
    EXPECT_TRUE(w.Timer5.enabled());
    app.host.advance(3000);
    EXPECT_EQ(app.host.fakeMedia().heard("WindowsMediaPlayer1").size(), heard_before + 1);
    EXPECT_EQ(w.AllReadCommand.caption(), reading::kStopReadingCaption);
}

TEST(FullTextWiring, MaximiseLaysThePageOutForTheWiderFrame) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(3, u"1").Set(7, u"0"));
    app.Start();
    frame::MainWindow& w = app.w;
    const forms::Twips narrow = w.AllWordMainPicture.width();

    app.host.click(w.MaxCommand);

    EXPECT_GT(w.AllWordTextPicture.width(), 8835);
    EXPECT_EQ(w.AllWordMainPicture.width(), w.AllWordTextPicture.width() - 300);
    EXPECT_GT(w.AllWordMainPicture.width(), narrow);
    EXPECT_EQ(w.AllWordTextLabel(0).left(), 305) << "English only, as the switch says";
}

}  // namespace
}  // namespace full_text_test
