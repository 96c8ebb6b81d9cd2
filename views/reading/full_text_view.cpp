#include "views/reading/full_text_view.h"

#include <cstddef>

#include "content/lesson_text.h"

namespace reading {

bool IsEndMarker(const forms::Label& label) {
    return !label.caption().empty() && label.caption().front() == content::kFieldSeparator;
}

FullTextView::FullTextView(trainer::Form1& window, engine::LessonEngine& engine, engine::EngineHooks& hooks)
    : w(window), engine_(engine), hooks_(hooks) {}

void FullTextView::WireEvents() {
    // Layouts and the Chinese switch.
    w.ShowEnglishChineseCommand.Click = [this] { ShowEnglishChineseCommand_Click(); };
    w.OnlyShowEnglishCommand.Click = [this] { OnlyShowEnglishCommand_Click(); };
    w.ShowTextModeCommand.Click = [this] { ShowTextModeCommand_Click(); };
    w.AllChineseCheckLabel.Click = [this] { AllChineseCheckLabel_Click(); };
    // The check picture lies over the caption's leading blanks: a click on it is a click on the switch.
    w.AllChineseCheckImage.Click = [this] { AllChineseCheckLabel_Click(); };

    // Reading aloud.
    w.AllReadCommand.Click = [this] { AllReadCommand_Click(); };
    w.PauseReadCommand.Click = [this] { PauseReadCommand_Click(); };
    w.AllVoiceImage.Click = [this](int index) { AllVoiceImage_Click(index); };

    // Word clicks.
    w.AllWordTextLabel.MouseUp = [this](int index, int button, int shift, forms::Twips x, forms::Twips y) {
        AllWordTextLabel_MouseUp(index, button, shift, x, y);
    };
    w.AllWordTextLabel.DblClick = [this](int index) { AllWordTextLabel_DblClick(index); };

    // Scrolling, the click sinks and the settings picture.
    w.AllWordUpCommand.Click = [this] { AllWordUpCommand_Click(); };
    w.AllWordDownCommand.Click = [this] { AllWordDownCommand_Click(); };
    w.Combo2.KeyDown = [this](int& keyCode, int shift) { Combo2_KeyDown(keyCode, shift); };
    w.AllWordMoveImage.MouseDown = [this](int button, int shift, forms::Twips x, forms::Twips y) {
        AllWordMoveImage_MouseDown(button, shift, x, y);
    };
    w.AllWordMoveImage.MouseMove = [this](int button, int shift, forms::Twips x, forms::Twips y) {
        AllWordMoveImage_MouseMove(button, shift, x, y);
    };
    w.AllWordMainPicture.Click = [this] { AllWordMainPicture_Click(); };
    w.AllWordTextPicture.Click = [this] { AllWordTextPicture_Click(); };
    w.AllWordModePicture.Click = [this] { AllWordModePicture_Click(); };
    w.AllSetImage.Click = [this] { AllSetImage_Click(); };
}

bool FullTextView::Reading() const { return w.AllReadCommand.caption() == kStopReadingCaption; }

void FullTextView::PlayCurrentSentence() {
    // The play command seeks both players, plays them and arms the watcher; it also clears the
    // count, which a repeat must keep.
    const int readings = w.CurrentReadCount;
    engine_.SenPlayCommand_Click();
    w.CurrentReadCount = readings;
}

void FullTextView::MakeCurrent(int sentence) {
    w.CurrentSenIndex = sentence;
    engine_.ShowCurrentSentence();
    hooks_.SetupFillIn();
}

int FullTextView::SentenceOfLabel(int index) const {
    // Kept from the load: a note or a dictation mark written since then does not move a label to
    // another sentence, as a search for its end marker's caption in the records would.
    if (index < 1 || static_cast<std::size_t>(index) >= w.AllWordSentenceIndex.size()) return 0;
    const int sentence = w.AllWordSentenceIndex[static_cast<std::size_t>(index)];
    return sentence >= 1 && sentence <= engine_.SentenceCount() ? sentence : 0;
}

}  // namespace reading
