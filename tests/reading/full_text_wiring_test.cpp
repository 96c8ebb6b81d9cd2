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
