// The translation page's cover modes, its row clicks and its two buttons.
#include "views/reading/translation_view.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "content/record_time.h"
#include "platform/host.h"
#include "views/reading/lesson_players.h"
#include "views/reading/page_files.h"

namespace reading {

namespace {
constexpr std::u16string_view kPressSound = u"MouDown.wav";
constexpr std::u16string_view kReleaseSound = u"MouUp.wav";
constexpr forms::Twips kHornPress = 15;  // how far a pressed speaker icon sinks right and down

// Ties a mode to its menu item and its hint. Mode m sits at index m - 1, so mode 3 reads
// kCoverModes[2]; the order of the table has to follow the mode numbers.
struct CoverModeText {
    const char* item;          // the menu holder's item of the mode
    std::u16string_view hint;  // the status line while the mode is in force
};
// Cover modes 1 to 3, in order.
constexpr CoverModeText kCoverModes[] = {
    {"RS1", u"点击遮挡的中文可显示或隐藏，按恢复重置界面"},
    {"RS2", u"点击遮挡的英文可显示或隐藏，按恢复重置界面"},
    {"RS3", u"点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
};

// An opaque label fills its area with its own back colour, which makes the bar. The text vanishes
// in it only while the row's back colour equals the template's, since that is the colour covered
// text takes.
forms::BackStyle GroundOf(bool covered) {
    return covered ? forms::BackStyle::Opaque : forms::BackStyle::Transparent;
}
}  // namespace

// Only stores references, so the window, engine, hooks and menu holder must outlive the view. No
// event is connected until WireEvents runs.
TranslationView::TranslationView(trainer::Form1& w_, engine::LessonEngine& engine_, engine::EngineHooks& hooks_,
                                 forms::Form& menu_holder)
    : w(w_), engine(engine_), hooks(hooks_), menuHolder(menu_holder) {}

// The handlers capture this, so the view has to stay alive at the same address for as long as the
// controls can raise events.
void TranslationView::WireEvents() {
    // Every mouse button acts alike on the rows.
    auto chinese_down = [this](int i, int, int, forms::Twips, forms::Twips) { ChineseTextLabel_MouseDown(i); };
    auto chinese_up = [this](int i, int, int, forms::Twips, forms::Twips) { ChineseTextLabel_MouseUp(i); };
    w.ChineseTextLabel.MouseDown = chinese_down;
    w.ChineseTextLabel.MouseUp = chinese_up;
    w.ChinesePointLabel.MouseDown = chinese_down;
    w.ChinesePointLabel.MouseUp = chinese_up;
    w.EnglishTextLabel.MouseDown = [this](int i, int, int, forms::Twips, forms::Twips) { EnglishTextLabel_MouseDown(i); };
    w.EnglishTextLabel.MouseUp = [this](int i, int, int, forms::Twips, forms::Twips) { EnglishTextLabel_MouseUp(i); };
    w.EnglishTextLabel.DblClick = [this](int i) { EnglishTextLabel_DblClick(i); };
    w.HornImage.MouseDown = [this](int i, int, int, forms::Twips, forms::Twips) { HornImage_MouseDown(i); };
    w.HornImage.MouseUp = [this](int i, int, int, forms::Twips, forms::Twips) { HornImage_MouseUp(i); };
    w.ResetCommand.Click = [this] { ResetCommand_Click(); };
    w.OptionCommand.Click = [this] { OptionCommand_Click(); };

    w.UpCommand.Click = [this] { UpCommand_Click(); };
    w.DownCommand.Click = [this] { DownCommand_Click(); };
    w.Combo1.KeyDown = [this](int& keyCode, int shift) { Combo1_KeyDown(keyCode, shift); };
    w.MoveImage.MouseDown = [this](int button, int shift, forms::Twips x, forms::Twips y) {
        MoveImage_MouseDown(button, shift, x, y);
    };
    w.MoveImage.MouseMove = [this](int button, int shift, forms::Twips x, forms::Twips y) {
        MoveImage_MouseMove(button, shift, x, y);
    };
    w.MainPicture.Click = [this] { MainPicture_Click(); };
    w.TextPicture.Click = [this] { TextPicture_Click(); };
}

// --- cover modes ---

void TranslationView::PointChinese() {
    w.Label1(8).setCaption(std::u16string(kCoverModes[0].hint));
    // The mode goes in as an argument because PointMode still holds the previous one at this
    // point; CoverRows never reads PointMode itself.
    CoverRows(1);
    w.PointMode = u"1";
}

void TranslationView::PointEnglish() {
    w.Label1(8).setCaption(std::u16string(kCoverModes[1].hint));
    CoverRows(2);
    w.PointMode = u"2";
}

void TranslationView::PointEnglishChinese() {
    w.Label1(8).setCaption(std::u16string(kCoverModes[2].hint));
    CoverRows(3);
    w.PointMode = u"3";
}

// PointMode is text, so it is parsed and compared as a number: "2" gives 2, while 4 or 2.5 gives
// 0. An empty optional equals none of the three numbers and also ends at 0, where neither side of
// a row answers clicks.
int TranslationView::CoverMode() const {
    const std::optional<double> mode = content::ParseSeconds(w.PointMode);
    if (mode == 1.0) return 1;
    if (mode == 2.0) return 2;
    if (mode == 3.0) return 3;
    return 0;
}

// Element 0 of each array is the template and never counts as a row. The three label arrays must
// all hold i, because callers index them without another check. Speaker icons are not covered by
// this test, so their handlers check HornImage themselves.
bool TranslationView::HasRow(int i) const {
    return i >= 1 && w.EnglishTextLabel.exists(i) && w.ChineseTextLabel.exists(i) && w.ChinesePointLabel.exists(i);
}

void TranslationView::CoverRows(int mode) {
    // ResetCommand_Click passes on whatever CoverMode returns, so 0 does arrive here while no mode
    // is in force.
    if (mode < 1 || mode > 3) return;
    // Mode 1 gives Chinese true and English false, mode 2 the reverse, and mode 3 makes both true.
    const bool chinese_covered = mode != 2;
    const bool english_covered = mode != 1;
    const auto pointer = [](bool covered) { return covered ? forms::MousePointer::Custom : forms::MousePointer::Default; };
    // Starts past the template and takes the indices as running on from 0: a count of 4 means rows
    // 1 to 3.
    for (int i = 1; i < w.ChineseTextLabel.count(); ++i) {
        if (!HasRow(i)) continue;
        SetChineseCovered(i, chinese_covered);
        // The custom pointer marks the side that answers clicks, not the state of one line.
        // Toggling leaves it alone, since an uncovered line can be clicked again to cover it.
        w.ChineseTextLabel(i).setMousePointer(pointer(chinese_covered));
        w.ChinesePointLabel(i).setMousePointer(pointer(chinese_covered));
        // Covering works by colour alone, so the Chinese labels have to be visible in every mode,
        // including mode 2, where they are readable.
        w.ChineseTextLabel(i).setVisible(true);
        w.ChinesePointLabel(i).setVisible(true);
        SetEnglishCovered(i, english_covered);
        w.EnglishTextLabel(i).setMousePointer(pointer(english_covered));
    }
}

// A covered line paints its text in the template's back colour on an opaque ground: a grey bar.
void TranslationView::SetChineseCovered(int i, bool covered) {
    // Both colours come from the template because covering overwrites the row's own text colour,
    // which could not be restored from the row afterwards.
    const forms::Label& look = w.ChineseTextLabel(0);
    w.ChineseTextLabel(i).setForeColor(covered ? look.backColor() : look.foreColor());
    w.ChineseTextLabel(i).setBackStyle(GroundOf(covered));
    w.ChinesePointLabel(i).setBackStyle(GroundOf(covered));
}

void TranslationView::SetEnglishCovered(int i, bool covered) {
    const forms::Label& look = w.EnglishTextLabel(0);
    w.EnglishTextLabel(i).setForeColor(covered ? look.backColor() : look.foreColor());
    w.EnglishTextLabel(i).setBackStyle(GroundOf(covered));
}

// A line counts as uncovered only in the template's text colour; any other colour is covered.
void TranslationView::ToggleChinese(int i) {
    // The comparison is true for an uncovered line, so its result is already the new state:
    // readable text becomes covered, and anything else becomes readable. The template's text and
    // back colours must differ, or the line could never be uncovered.
    SetChineseCovered(i, w.ChineseTextLabel(i).foreColor() == w.ChineseTextLabel(0).foreColor());
}

void TranslationView::ToggleEnglish(int i) {
    SetEnglishCovered(i, w.EnglishTextLabel(i).foreColor() == w.EnglishTextLabel(0).foreColor());
}

// --- rows ---

// Only the lines of a covered side answer the mouse.
bool TranslationView::ChineseClickable(int i) const {
    const int mode = CoverMode();
    return HasRow(i) && (mode == 1 || mode == 3);
}

bool TranslationView::EnglishClickable(int i) const {
    const int mode = CoverMode();
    return HasRow(i) && (mode == 2 || mode == 3);
}

// The press only makes a sound; the line changes on release.
void TranslationView::ChineseTextLabel_MouseDown(int i) {
    if (ChineseClickable(i)) PlaySoundEffect(w, kPressSound);
}

// Does not ask for a preceding press: each release toggles, so the two releases of a double click
// leave the line as it was.
void TranslationView::ChineseTextLabel_MouseUp(int i) {
    if (!ChineseClickable(i)) return;
    PlaySoundEffect(w, kReleaseSound);
    ToggleChinese(i);
}

void TranslationView::EnglishTextLabel_MouseDown(int i) {
    if (EnglishClickable(i)) PlaySoundEffect(w, kPressSound);
}

void TranslationView::EnglishTextLabel_MouseUp(int i) {
    if (!EnglishClickable(i)) return;
    // Has to be set before ShowCurrentSentence, which takes no argument and works on the current
    // sentence.
    w.CurrentSenIndex = i;
    PlaySoundEffect(w, kReleaseSound);
    ToggleEnglish(i);
    // The page is shown, so the hub leaves it where it is: the clicked row stays under the mouse.
    engine.ShowCurrentSentence();
    hooks.SetupFillIn();
    // The arrow keys scroll through Combo1_KeyDown, so the focus returns to Combo1 after the
    // click.
    w.Combo1.setFocus();
}

void TranslationView::EnglishTextLabel_DblClick(int i) {
    if (w.AllChineseCheck != 0 || !w.ChineseTextLabel.exists(i)) return;
    // The players are paused before the notice opens, and nothing here starts them again.
    PauseLessonPlayers(w);
    w.host().messageBox(w.ChineseTextLabel(i).caption(), u"中文", platform::MessageIcon::Information,
                        platform::MessageButtons::Ok);
}

void TranslationView::HornImage_MouseDown(int i) {
    if (!w.HornImage.exists(i)) return;
    forms::Image& horn = w.HornImage(i);
    // The shift is relative to where the icon stands, so each one must be undone exactly once:
    // left 200 becomes 215 and returns to 200. Recording the index below tells the release that
    // there is a shift to undo.
    horn.setLeft(horn.left() + kHornPress);
    horn.setTop(horn.top() + kHornPress);
    pressed_horns_.push_back(i);
    PlaySoundEffect(w, kPressSound);
}

void TranslationView::HornImage_MouseUp(int i) {
    if (!w.HornImage.exists(i)) return;
    // Only a press moved the icon: a double click's second release comes without one, and letting
    // the icon out then would creep it up and left.
    if (const auto it = std::find(pressed_horns_.begin(), pressed_horns_.end(), i); it != pressed_horns_.end()) {
        // Removes a single entry, even if the icon is listed twice. Two presses take left 300 to
        // 330, and two releases are then needed to bring it back.
        pressed_horns_.erase(it);
        forms::Image& horn = w.HornImage(i);
        horn.setLeft(horn.left() - kHornPress);
        horn.setTop(horn.top() - kHornPress);
    }
    PlaySoundEffect(w, kReleaseSound);
    // This part runs for a release without a press too, so a double click starts the reading
    // twice. StartReading comes last, once the sentence is current.
    w.CurrentSenIndex = i;
    engine.ShowCurrentSentence();
    hooks.SetupFillIn();
    engine.StartReading();
}

// --- the two buttons ---

void TranslationView::ResetCommand_Click() {
    // Covers again the lines that were uncovered one by one. In mode 0 the rows stay as they are
    // and only the scroll position is reset.
    CoverRows(CoverMode());
    w.MainPicture.setTop(0);
    // The thumb is placed by hand to match the canvas at offset 0; otherwise it would still show
    // the old position.
    w.MoveImage.setTop(PageScroller::kTrackTop);
    w.Combo1.setFocus();
}

void TranslationView::OptionCommand_Click() {
    // The popup must come first: the chosen item's action has run by the time it returns, so
    // CoverMode below reads the new mode. Read earlier, it would put the check mark on the
    // previous item.
    PopupCoverModeMenu();
    const int mode = CoverMode();
    // Sets all three items, which also clears the old mark: mode 2 checks RS2 alone, and mode 0
    // leaves none checked.
    for (int k = 1; k <= 3; ++k) menuHolder.menu(kCoverModes[k - 1].item).setChecked(k == mode);
}

}  // namespace reading
