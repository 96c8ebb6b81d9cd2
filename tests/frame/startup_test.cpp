#include "frame/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "content/settings_text.h"
#include "frame/settings_file.h"
#include "support/printers.h"
#include "trainer_app.h"

namespace frame_test {
namespace {

TEST(StartUp, ReachesTheSavedLessonSentenceAndMode) {
    TrainerApp app;
    app.WriteSettings(SettingsFields().Set(1, u"81").Set(2, u"2").Set(3, u"3"));
    app.Start();
    frame::MainWindow& w = app.w;

    EXPECT_TRUE(app.host.messageBoxes().empty());
    EXPECT_EQ(w.BookName, kPlainBook);
    EXPECT_EQ(w.LessonNumber, 1);
    EXPECT_EQ(w.CurrentSenIndex, 2);
    EXPECT_EQ(w.ModeIndex, trainer::TextMode);
    for (int mode = 1; mode <= 9; ++mode) EXPECT_EQ(w.ModePage(mode)->visible(), mode == trainer::TextMode) << mode;
    EXPECT_EQ(w.TreeView1.nodeCount(), 1522);
    ASSERT_NE(w.TreeView1.selectedItem(), nullptr);
    EXPECT_EQ(w.TreeView1.selectedItem()->index(), 81);
    // Start-up puts the marker exactly over the tab; a click would put it 30 twips further left.
    EXPECT_EQ(w.CurrentSelectImage.left(), w.TabImage(trainer::TextMode).left());
    EXPECT_EQ(w.TabShape.left(), w.CurrentSelectImage.left());

    // The focus timer gives the page's input the keyboard once the window shows, then stops.
    app.host.advance(100);
    EXPECT_EQ(w.activeControl(), &w.Combo1);
    EXPECT_FALSE(w.SetFocusTimer.enabled());
}

struct ScreenCase {
    const char* name;
    double dpi;
    bool notice;
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenTest, WarnsOnlyWhenTheScreenIsNotAt96DotsPerInch) {
    TrainerApp app;
    app.WriteSettings(SettingsFields());
    platform::ScreenInfo screen;
    screen.dpi_x = GetParam().dpi;
    app.host.setScreen(screen);
    app.Start();

    if (GetParam().notice) {
        ASSERT_EQ(app.host.messageBoxes().size(), 1u);
        const testing::MessageBoxCall& box = app.host.messageBoxes().front();
        EXPECT_EQ(box.text, frame::kScreenNotice);
        EXPECT_EQ(box.title, u"");  // the program's title shows
        EXPECT_EQ(box.icon, platform::MessageIcon::None);
        EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
    } else {
        EXPECT_TRUE(app.host.messageBoxes().empty());
    }
    // Start-up goes on after the notice whatever the answer.
    EXPECT_EQ(app.w.BookName, kPlainBook);
    EXPECT_TRUE(app.w.SenModePicture.visible());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTest,
                         ::testing::Values(ScreenCase{"standard", 96, false}, ScreenCase{"large_fonts", 120, true},
                                           ScreenCase{"small", 72, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StartUp, NoticeTextHasFivePartsJoinedByLineBreaks) {
    const std::u16string text(frame::kScreenNotice);
    EXPECT_EQ(text::Count(text, u'\n'), 4u);
    EXPECT_TRUE(text.ends_with(u"再点击应用按钮后注销系统即可。"));
}

struct MissingPartCase {
    const char* name;
    std::function<void(TrainerApp&)> remove;
    std::u16string_view named;  // what the notice names
    friend void PrintTo(const MissingPartCase& c, std::ostream* os) { *os << c.name; }
};

class MissingPartTest : public ::testing::TestWithParam<MissingPartCase> {};

// Mended: start-up had no handling for a missing dictionary, lesson or recorder; now one notice
// names what is missing and the trainer starts without that part.
TEST_P(MissingPartTest, GivesOneNoticeAndStartsWithoutThatPart) {
    const MissingPartCase& c = GetParam();
    TrainerApp app;
    app.WriteSettings(SettingsFields());
    c.remove(app);
    app.Start();

    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    const testing::MessageBoxCall& box = app.host.messageBoxes().front();
    EXPECT_EQ(box.title, u"提示");
    EXPECT_NE(box.text.find(c.named), std::u16string::npos) << ToUtf8ForTest(box.text);
    EXPECT_TRUE(app.w.loaded());
    EXPECT_EQ(app.w.TreeView1.nodeCount(), 1522);
    EXPECT_TRUE(app.w.ModePage(app.w.ModeIndex)->visible());
    EXPECT_TRUE(app.w.WinTimer.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MissingPartTest,
    ::testing::Values(
        MissingPartCase{"word_dictionary", [](TrainerApp& app) { std::filesystem::remove(app.At({u"lib.dll"})); },
                        u"lib.dll"},
        MissingPartCase{"lesson_file",
                        [](TrainerApp& app) { std::filesystem::remove(app.At({u"Book", kPlainBook, u"1.dat"})); },
                        kPlainBook},
        MissingPartCase{"recorder_held_by_the_sentence_bar",
                        [](TrainerApp& app) { app.HoldScratchRecordingElsewhere(); },
        u"Recorder.wav"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StartUp, FirstStartWithoutSettingsFileOpensTheFirstLessonQuietly) {
    TrainerApp app;
    app.Start();
    EXPECT_TRUE(app.host.messageBoxes().empty());
    EXPECT_EQ(app.w.LessonNodeIndex, kVideoLesson1);
    EXPECT_EQ(app.w.BookName, kVideoBook);
    EXPECT_EQ(app.w.ModeIndex, trainer::SenMode);

    app.host.click(app.w.ExitCommand);
    const auto saved = frame::ReadTrainerSettings(app.SavedSettings());
    for (std::size_t k = 1; k <= frame::kSettingsFieldCount; ++k) EXPECT_FALSE(saved.tookDefault(k)) << "field " << k;
}

// Mended: a short settings file or one with unusable fields failed start-up; now those fields take
// their defaults, one notice names them, and the next save writes all 33 fields.
TEST(StartUp, BadOrMissingFieldsTakeTheirDefaultsWithOneNotice) {
    TrainerApp app;
    SettingsFields settings;
    settings.Set(3, u"12").Set(9, u"abc");
    const std::u16string whole = settings.Text();
    std::u16string short_text;  // the first 20 fields only
    const auto fields = content::CutFields(whole, u'/', 20);
    for (const auto f : fields) short_text += std::u16string(f) + u"/";
    app.Write({u"SETTING", u"Set.dat"}, short_text);
    app.Start();

    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(app.host.messageBoxes().front().title, u"提示");
    EXPECT_NE(app.host.messageBoxes().front().text.find(u"第 3、9、21-33 项"), std::u16string::npos)
        << ToUtf8ForTest(app.host.messageBoxes().front().text);
    EXPECT_EQ(app.w.ModeIndex, frame::TrainerSettings{}.ModeIndex);
    EXPECT_EQ(app.w.SetFraction, frame::TrainerSettings{}.SetFraction);
    EXPECT_EQ(app.w.BookName, kPlainBook);  // field 1 was sound

    app.host.click(app.w.ExitCommand);
    const std::u16string saved = app.SavedSettings();
    EXPECT_EQ(text::Count(saved, u'/'), frame::kSettingsFieldCount);
    const auto reread = frame::ReadTrainerSettings(saved);
    for (std::size_t k = 1; k <= frame::kSettingsFieldCount; ++k) EXPECT_FALSE(reread.tookDefault(k)) << "field " << k;
}

TEST(StartUp, UnreadableSettingsFileStartsOnDefaultsWithANotice) {
    TrainerApp app;
    std::filesystem::create_directories(app.SettingsPath());  // a folder where the file should be
    app.Start();
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_NE(app.host.messageBoxes().front().text.find(u"Set.dat"), std::u16string::npos);
    EXPECT_EQ(app.w.LessonNodeIndex, frame::TrainerSettings{}.LessonNodeIndex);
}

TEST(StartUpAndExit, RoundTripKeepsEveryField) {
    TrainerApp app;
    // The lesson's rows fit their window, so the translation page's offset can only be 0.
    const SettingsFields settings = SettingsFields()
                                        .Set(1, u"81").Set(2, u"2").Set(3, u"3").Set(4, u"0").Set(5, u"300")
                                        .Set(6, u"0").Set(7, u"0").Set(8, u"2").Set(9, u"90").Set(10, u"3")
                                        .Set(11, u"2000").Set(12, u"4").Set(13, u"1500").Set(14, u"2").Set(15, u"3000")
                                        .Set(16, u"8").Set(17, u"5000").Set(18, u"10").Set(19, u"10000").Set(20, u"0")
                                        .Set(21, u"0").Set(22, u"1").Set(23, u"1").Set(24, u"0").Set(25, u"1")
                                        .Set(26, u"0").Set(27, u"0").Set(28, u"255").Set(29, u"True").Set(30, u"False")
                                        .Set(31, u"True").Set(32, u"False").Set(33, u"2.0");
    app.WriteSettings(settings);
    app.Start();
    app.host.advance(1000);
    app.host.click(app.w.ExitCommand);

    EXPECT_EQ(app.SavedSettings(), settings.Text());
    // On disk it is a rich-text document, replaced whole.
    EXPECT_TRUE(text::testing::ReadBytes(app.SettingsPath()).starts_with("{\\rtf"));
}

struct CloseCase {
    const char* name;
    std::function<void(TrainerApp&)> close;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class ShutDownTest : public ::testing::TestWithParam<CloseCase> {};

// Mended: only the exit button unloaded the menu holder, so closing the window otherwise left the
// program running with the recorder held; every close now runs the same shut-down.
TEST_P(ShutDownTest, EveryCloseSavesUnloadsTheHolderAndReleasesTheRecorder) {
    TrainerApp app;
    app.WriteSettings(SettingsFields());
    app.Start();
    app.w.SenReadCount = 5;  // as a menu item would set it
    GetParam().close(app);

    EXPECT_FALSE(app.w.loaded());
    EXPECT_FALSE(app.w.menuHolder().loaded());
    EXPECT_EQ(app.host.fakeMedia().recorder("MMControl1")->state(), testing::FakeRecorder::State::Closed);
    EXPECT_EQ(frame::ReadTrainerSettings(app.SavedSettings()).values.SenReadCount, 5);
}

INSTANTIATE_TEST_SUITE_P(Closes, ShutDownTest,
                         ::testing::Values(CloseCase{"exit_button", [](TrainerApp& app) { app.host.click(app.w.ExitCommand); }},
                                           CloseCase{"window_manager_close", [](TrainerApp& app) { app.w.unload(); }}),
                         [](const auto& row) { return std::string(row.param.name); });

// Mended: a failed save passed for done; now the learner hears of it and shut-down still ends.
TEST(ShutDown, FailedSaveSaysSoAndStillUnloads) {
    TrainerApp app;
    app.WriteSettings(SettingsFields());
    app.Start();
    std::filesystem::remove(app.SettingsPath());
    std::filesystem::create_directories(app.SettingsPath() / "in-the-way");
    app.host.click(app.w.ExitCommand);
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(app.host.messageBoxes().front().title, u"提示");
    EXPECT_FALSE(app.w.loaded());
    EXPECT_FALSE(app.w.menuHolder().loaded());
}

// Mended: a close by the window manager takes no focus first, so a note still being typed in the
// note box was lost; shut-down now writes it before it saves the settings.
TEST(ShutDown, NoteBeingTypedIsWrittenWhenTheWindowManagerCloses) {
    TrainerApp app;
    app.WriteSettings(SettingsFields());
    app.Start();
    ASSERT_TRUE(app.w.SenNoteText.setFocus());
    app.w.SenNoteText.setText(u"say it slowly");
    app.w.unload();

    const text::LoadedDocument lesson = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
    ASSERT_TRUE(lesson.ok());
    EXPECT_NE(lesson.document.text.find(u"#say it slowly#"), std::u16string::npos) << ToUtf8ForTest(lesson.document.text);
}

struct MaximiseCase {
    const char* name;
    std::u16string_view field6;
    int maximises;
    friend void PrintTo(const MaximiseCase& c, std::ostream* os) { *os << c.name; }
};

class MaximiseTimerTest : public ::testing::TestWithParam<MaximiseCase> {};

TEST_P(MaximiseTimerTest, MaximisesOnceAfterTheWindowShowsOnlyForExactly1) {
    TrainerApp app;
    int maximised = 0;
    app.w.frameHooks().MaxCommand_Click = [&] { ++maximised; };
    app.WriteSettings(SettingsFields().Set(6, GetParam().field6));
    app.Start();
    EXPECT_EQ(maximised, 0);  // not before the window shows
    app.host.advance(100);
    EXPECT_EQ(maximised, GetParam().maximises);
    EXPECT_FALSE(app.w.WinTimer.enabled());
    EXPECT_EQ(app.w.MaxFlag, GetParam().field6);
}

INSTANTIATE_TEST_SUITE_P(Field6, MaximiseTimerTest,
                         ::testing::Values(MaximiseCase{"one", u"1", 1}, MaximiseCase{"one_as_decimal", u"1.0", 0},
                                           MaximiseCase{"one_after_a_blank", u" 1", 0}, MaximiseCase{"zero", u"0", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace frame_test
