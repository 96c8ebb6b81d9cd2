// The translation and video pages as the trainer's main window wires them.
#include <gtest/gtest.h>

#include "frame/trainer_app.h"

namespace reading_test {
namespace {

TEST(TrainerWiring, LessonOpenedOnTheVideoPagePlaysOnThroughTheWiredTimer) {
    frame_test::TrainerApp app;
    app.WriteSettings(frame_test::SettingsFields().Set(1, u"2").Set(3, u"5").Set(8, u"2"));
    app.Start();
    trainer::Form1& w = app.w;
    ASSERT_EQ(w.ModeIndex, trainer::VideoMode);
    EXPECT_TRUE(w.AllReadTimer.enabled());
    // Cover mode 2, applied by the load: every English line a grey bar.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.EnglishTextLabel(i).foreColor(), w.EnglishTextLabel(i).backColor()) << i;

    app.host.advance(1700);  // from 0.8 s past the first sentence's end at 2.35 s
    EXPECT_EQ(w.CurrentSenIndex, 2);

    app.host.click(w.VideoNextCommand);
    EXPECT_FALSE(w.AllReadTimer.enabled());
    EXPECT_EQ(w.CurrentSenIndex, 3);
    EXPECT_TRUE(w.VideoPauseCommand.visible());
}

TEST(TrainerWiring, RestoreCoversTheTranslationPageAgain) {
    frame_test::TrainerApp app;
    app.WriteSettings(frame_test::SettingsFields().Set(3, u"3").Set(8, u"1"));
    app.Start();
    trainer::Form1& w = app.w;
    ASSERT_EQ(w.ModeIndex, trainer::TextMode);
    app.host.click(w.ChineseTextLabel(2));
    ASSERT_NE(w.ChineseTextLabel(2).foreColor(), w.ChineseTextLabel(2).backColor());
    app.host.click(w.MaxCommand);
    EXPECT_EQ(w.ChineseTextLabel(2).foreColor(), w.ChineseTextLabel(2).backColor());
}

}  // namespace
}  // namespace reading_test
