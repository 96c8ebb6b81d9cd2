// The sentence display: the current record cut from the lesson text into the English and Chinese
// lines and the sentence times, and the bar sized around the two lines; the two line switches.
//
// What the display mends: a record that breaks the layout (fewer than four "#", an English field
// that does not end with "^") shows its fields as far as they exist, and a record bound that does
// not lie in the lesson text shows nothing; nothing is reported.
#include <string>
#include <string_view>

#include "content/lesson_text.h"
#include "mini/bar.h"
#include "platform/forms/text_metrics.h"
#include "platform/host.h"
#include "platform/text/substr.h"

namespace mini {

namespace {

constexpr forms::Twips kRightMargin = 150;
constexpr forms::Twips kLineGap = 50;
constexpr forms::Twips kBottomWithChinese = 110;
constexpr forms::Twips kBottomEnglishAlone = 130;
constexpr forms::Twips kWideMargin = 300;
constexpr forms::Twips kWideLeft = 150;
constexpr forms::Twips kCloseFromRight = 675;

// Blanks at both ends, line breaks and tabs included: a record may start on a new line.
std::u16string_view Trimmed(std::u16string_view text) {
    constexpr std::u16string_view kBlanks = u" \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Each piece of the English field cut at its first "$", joined with nothing between them.
std::u16string EnglishLine(std::u16string_view english_field) {
    std::u16string line;
    for (const std::u16string& piece : content::CutCaretList(Trimmed(english_field)))
        line += content::PieceDisplayText(piece);
    return line;
}

}  // namespace

void Bar::ty() {
    // The count and the pause under way belonged to the sentence shown before.
    ReadCounter = 0;
    Timer2.setEnabled(false);
    const std::u16string_view record =
        RecordEndPos > RecordStartPos ? text::Range(RichTextBox1, RecordStartPos + 1, RecordEndPos - 1)
                                      : std::u16string_view();
    const content::RecordFields fields = content::SplitRecord(record);
    SenStartTime = fields.start_time;
    SenEndTime = fields.end_time;

    Label1.setAutoSize(true);
    Label1.setWordWrap(false);
    Label1.setCaption(EnglishLine(content::EnglishField(record)));
    Label2.setCaption(std::u16string(Trimmed(fields.chinese)));
    Label1.setVisible(Check1.value() == 1);
    Text2.setText(u"");

    const forms::Label& wider = Label2.width() > Label1.width() ? Label2 : Label1;
    setWidth(wider.left() + wider.width() + kRightMargin);
    if (width() < kBarMinWidth) setWidth(kBarMinWidth);

    const std::u16string tip = List1.text() + u" 本课共有" + Label4.caption() + u"句，当前是第" + Label3.caption() + u"句";
    Label1.setToolTipText(tip);
    Label2.setToolTipText(tip);

    const forms::Twips screen_width = host().screen().width_twips();
    if (width() > screen_width) {
        // Too wide for the screen: the English line wraps onto two lines across the whole screen.
        setWidth(screen_width - kWideMargin);
        setLeft(kWideLeft);
        const forms::Twips one_line = Label1.height();
        Label1.setAutoSize(false);
        Label1.setWordWrap(true);
        Label1.setHeight(2 * one_line);
        Label1.setWidth(width() - kRightMargin);
    }

    Label2.setTop(Label1.top() + Label1.height() + kLineGap);
    if (Check2.value() == 1) {
        setHeight(Label2.top() + Label2.height() + kBottomWithChinese);
        Label2.setVisible(true);
    } else {
        setHeight(Label1.top() + Label1.height() + kBottomEnglishAlone);
        Label2.setVisible(false);
    }

    Command17(0).setLeft(width() - kCloseFromRight);
    Command17(1).setLeft(Command17(0).left() - Command17(1).width());
    // The title strip runs under the buttons at the right end of a bar wider than its picture.
    if (TitleStrip.width() < width()) TitleStrip.setWidth(width());
}

void Bar::Check1_Click() { Label1.setVisible(Check1.value() == 1); }

void Bar::Check2_Click() {
    // The width stays, and the Chinese line keeps the top the last display gave it.
    if (Check2.value() == 1) {
        Label1.setTop(kEnglishTopWithChinese);
        setHeight(Label2.top() + Label2.height() + kBottomWithChinese);
        Label2.setVisible(true);
    } else {
        Label1.setTop(kEnglishTopAlone);
        setHeight(Label1.top() + Label1.height() + kBottomEnglishAlone);
        Label2.setVisible(false);
    }
}

}  // namespace mini
