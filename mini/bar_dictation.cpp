// The typing dictation: F9 shows the English line and puts the keyboard into the typing box, which
// lies outside the visible strip; Enter compares the letters typed with the letters of the line.
#include <string>
#include <string_view>

#include "mini/bar.h"
#include "platform/host.h"
#include "platform/text/typed_text.h"

namespace mini {

namespace {

constexpr std::u16string_view kHintNotice = u"请在“显示英文句子”处于未选中状态时使用此功能（快捷键F9）。";

}  // namespace

void Bar::Command5_Click() {
    if (Check1.value() == 1)
        host().messageBox(kHintNotice, u"Korvalin", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    Label1.setVisible(true);
    Text2.setFocus();
}

void Bar::Text2_KeyPress(int& keyAscii) {
    if (keyAscii != forms::kKeyEnter) {
        PlaySound(u"type.wav");
        return;
    }
    keyAscii = 0;
    const text::LetterCheck check = text::CheckLetters(Text2.text(), Label1.caption());
    // The first wrong character selected; past the end of the text only the caret goes there.
    Text2.setSelStart(static_cast<int>(check.first_wrong));
    Text2.setSelLength(1);

    if (!check.right) {
        PlaySound(u"wrong.wav");
        return;
    }
    if (Command1.enabled()) {
        Command1_Click();
    } else {
        host().messageBox(u"已完成！", u"", platform::MessageIcon::None, platform::MessageButtons::Ok);
    }
}

}  // namespace mini
