/*
 * Switches the main window between its mode pages. A tab click stores the mode in w.ModeIndex; the
 * page, the lesson tree's place and the keyboard focus are then worked out from that field, so it
 * must be set before they are. ShowModePage can change the field itself, so callers should read it
 * again afterwards. A caption click ends as a click on a visible tab or does nothing.
 */
#include "frame/mode_tabs.h"

#include "content/book_table.h"

namespace frame {

namespace {
constexpr forms::Twips kMarkerOffset = 30;          // a clicked tab's marker stands this much further left
constexpr forms::Twips kTreeTopAlone = 1425;        // the tree's top without the preview panel
constexpr forms::Twips kTreeGapBelowPreview = 15;
constexpr forms::Twips kWindowBottomMargin = 400;   // kept free below the tree
}  // namespace

void ModeTabs::TabImage_Click(int index) {
    w.ModeIndex = index;
    w.CurrentSelectImage.setLeft(w.TabImage(index).left() - kMarkerOffset);
    w.TabShape.setLeft(w.CurrentSelectImage.left());
    // The page comes before the focus: ShowModePage may replace the mode, and an input on a page
    // still hidden could not take the focus.
    ShowModePage();
    SetModeFocus();
    // Nothing plays after a tab change until the learner acts.
    w.CurrentReadCount = 0;
    for (forms::Timer* pause : w.PauseTimers()) pause->setEnabled(false);
    w.VideoReadCommand.setVisible(true);
    w.VideoPauseCommand.setVisible(false);
    w.ReadTimer.setEnabled(false);
    w.AllReadTimer.setEnabled(false);
    w.WindowsMediaPlayer1.pause();
    w.WindowsMediaPlayer3.pause();
}

void ModeTabs::TabCaption_Click(int index) {
    struct Caption {
        int label;
        int tab;
    };
    static constexpr Caption kCaptions[] = {{17, trainer::AllWordMode},  {21, trainer::SenMode},
                                            {18, trainer::TextMode},     {15, trainer::WriteWordMode},
                                            {44, trainer::VideoMode},    {22, trainer::VoiceMode},
                                            {40, trainer::ClickWordMode}, {47, trainer::CurrentWordMode}};
    for (const Caption& caption : kCaptions) {
        if (caption.label != index) continue;
        int tab = caption.tab;
        // Label 15 serves two tabs: with the WriteWordMode tab hidden, its click goes to PenMode
        // instead.
        if (tab == trainer::WriteWordMode && !w.TabImage(tab).visible()) tab = trainer::PenMode;
        if (w.TabImage(tab).visible()) TabImage_Click(tab);
        return;
    }
}

void ModeTabs::ShowModePage() {
    // The settings reader accepts a saved mode without looking at the book, so video mode can meet
    // a book that has none. The marker is moved here too, because a click has already put it at
    // the video tab.
    if (w.ModeIndex == trainer::VideoMode && !content::IsVideoBook(w.BookName)) {
        w.ModeIndex = trainer::SenMode;
        w.TabShape.setLeft(w.TabImage(trainer::SenMode).left());
        w.CurrentSelectImage.setLeft(w.TabImage(trainer::SenMode).left() - kMarkerOffset);
    }

    // A mode outside 1 to 9 shows no page and hides none.
    if (forms::PictureBox* page = w.ModePage(w.ModeIndex)) {
        // Pages are compared, not mode numbers, so a page returned for two modes would not be
        // hidden by the other one.
        for (int mode = trainer::AllWordMode; mode <= trainer::CurrentWordMode; ++mode)
            if (forms::PictureBox* other = w.ModePage(mode); other != page) other->setVisible(false);
        page->setVisible(true);
        if (w.ModeIndex == trainer::AllWordMode || w.ModeIndex == trainer::TextMode) hooks.EnsureFullTextLaidOut();
        if (w.ModeIndex == trainer::WriteWordMode) hooks.WriteRestCommand_Click();
        if (w.ModeIndex == trainer::ClickWordMode) hooks.WordRestCommand_Click();
    }

    w.WordPicture.setVisible(false);
    w.WordCuePicture.setVisible(false);
    PlaceLessonTree();
}

void ModeTabs::PlaceLessonTree() {
    const bool preview = content::IsVideoBook(w.BookName) && w.ModeIndex != trainer::VideoMode;
    w.Picture6.setVisible(preview);
    w.Picture8.setVisible(preview);
    // With Picture6 at 1000 and 2000 high, the tree starts at 3015; in a window 9000 high it then
    // gets 9000 - 400 - 3015 = 5585. The top must be set first, since the height is computed from
    // it.
    w.TreeView1.setTop(preview ? w.Picture6.top() + w.Picture6.height() + kTreeGapBelowPreview : kTreeTopAlone);
    w.TreeView1.setHeight(w.height() - kWindowBottomMargin - w.TreeView1.top());
}

void ModeTabs::SetModeFocus() {
    // Modes 2, 5, 6 and 8 have no input: the focus stays where it is.
    switch (w.ModeIndex) {
        case trainer::AllWordMode: w.Combo2.setFocus(); break;
        case trainer::TextMode: w.Combo1.setFocus(); break;
        case trainer::PenMode: w.WriteText.setFocus(); break;
        case trainer::WriteWordMode:
            if (w.WriteWordText.visible()) w.WriteWordText.setFocus();
            break;
        case trainer::CurrentWordMode:
            if (w.CurrentWordWriteText.visible()) w.CurrentWordWriteText.setFocus();
            break;
        default: break;
    }
}

void ModeTabs::SetFocusTimer_Timer() {
    // A target that cannot take the focus yet refuses it quietly; the timer fires once either way.
    SetModeFocus();
    w.SetFocusTimer.setEnabled(false);
}

void ModeTabs::PlaceMarkerAtStart() {
    // A mode without a tab leaves the marker where it is, and TabImage is not asked for an element
    // outside 1 to 9.
    if (w.ModeIndex < trainer::AllWordMode || w.ModeIndex > trainer::CurrentWordMode) return;
    w.CurrentSelectImage.setLeft(w.TabImage(w.ModeIndex).left());
    w.TabShape.setLeft(w.CurrentSelectImage.left());
}

}  // namespace frame
