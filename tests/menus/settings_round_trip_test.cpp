// What the learner chooses in the menus is in the settings file after exit, and marked again at
// the next start.
#include <gtest/gtest.h>

#include <string>

#include "content/settings_text.h"
#include "frame/settings_file.h"
#include "menus_app.h"
#include "support/printers.h"

namespace menus_test {
namespace {

// One session makes choices on several pages and leaves by the exit button; the saved text is then
// cut into fields and compared, and a second window on the same host must show the same choices.
// Choose presses the button of the page shown, so each ShowPage has to come before the items of
// its menu. WordMode1 comes last because it leaves the dictation page, whose menu holds WriteSet3.
TEST(SettingsRoundTrip, MenuChoicesAreSavedAndMarkedAgainAtTheNextStart) {
    MenusApp app(trainer::SenMode);
    app.Choose("SenModeRead3");    // "3次"
    app.Choose("SenReadTime2");    // "2秒"
    app.Choose("SetPlayMode2");
    app.Choose("SenModeChinese");  // hidden
    app.ShowPage(trainer::TextMode);
    app.Choose("RS3");
    app.ShowPage(trainer::AllWordMode);
    // The answer must be set first, because the colour dialog opens during the choice. Red, 0xFF,
    // is saved as 255 in field 28.
    app.host.answerColor(forms::Color{0x000000FF});
    app.Choose("KeyWordColor");
    app.ShowPage(trainer::ClickWordMode);
    app.Choose("ClickReadTime8");  // "60秒"
    app.ShowPage(trainer::CurrentWordMode);
    app.Choose("CurrentWordPron");  // off
    app.ShowPage(trainer::WriteWordMode);
    app.Choose("WriteSet3");  // "80分"
    app.Choose("WordMode1");  // free spelling takes the tab
    app.host.click(app.w.ExitCommand);

    const std::u16string saved = app.SavedSettings();
    const auto fields = content::CutFields(saved, frame::kSettingsSeparator, frame::kSettingsFieldCount);
    // Stops the test here if the count is wrong, since the loop below indexes fields directly.
    ASSERT_EQ(fields.size(), frame::kSettingsFieldCount);
    // Field numbers count from 1, hence field - 1 below. Values are saved, not item places:
    // SenReadTime2 gives 2000 in field 11.
    const std::pair<std::size_t, std::u16string_view> expected[] = {
        {3, u"7"},  {8, u"3"},      {9, u"80"}, {10, u"3"},   {11, u"2000"}, {17, u"60000"},
        {20, u"0"}, {25, u"1"},     {28, u"255"}, {30, u"False"}, {33, u"1"}};
    for (const auto& [field, text] : expected) EXPECT_EQ(fields[field - 1], text) << "field " << field;

    // The next start, on the file just written.
    frame::MainWindow again(app.host);
    again.show();
    const menus::Form2& m = again.menuHolder();
    EXPECT_TRUE(m.menu("SenModeRead3").checked());
    EXPECT_TRUE(m.menu("SenReadTime2").checked());
    EXPECT_TRUE(m.menu("ClickReadTime8").checked());
    EXPECT_TRUE(m.SetPlayMode2.checked());
    // The caption names what the next click does, so "显示中文" means the line is hidden.
    EXPECT_EQ(m.SenModeChinese.caption(), u"显示中文");
    // RS counts from 0, so element 2 is the item RS3.
    EXPECT_TRUE(m.RS[2]->checked());
    EXPECT_TRUE(m.menu("WriteSet3").checked());
    EXPECT_FALSE(m.CurrentWordPron.checked());
    // Not touched in the first session, so it shows that switching off one hint left this one on.
    EXPECT_TRUE(m.CurrentWordChinese.checked());
    EXPECT_TRUE(m.PenMode1.checked());
    EXPECT_TRUE(m.WordMode1.checked());
    EXPECT_TRUE(again.TabImage(trainer::PenMode).visible());
    EXPECT_FALSE(again.TabImage(trainer::WriteWordMode).visible());
    EXPECT_EQ(again.Label6, forms::Color{0x000000FF});
    EXPECT_EQ(again.ModeIndex, trainer::PenMode);
}

}  // namespace
}  // namespace menus_test
