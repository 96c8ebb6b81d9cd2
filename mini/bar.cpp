// The bar's events wired to its procedures, and the small helpers every concern uses.
#include "mini/bar.h"

#include "content/program.h"
#include "content/relative_path.h"
#include "content/settings_text.h"
#include "mini/content_files.h"
#include "mini/settings_dialog.h"
#include "platform/host.h"

namespace mini {

// The base window is built first, so its controls exist when the handlers are attached to them.
Bar::Bar(platform::Host& host) : BarWindow(host) {
    WireWindow();
    WireMenu();
}

// Defined here, where SettingsDialog is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete the dialog.
Bar::~Bar() = default;

void Bar::WireWindow() {
    Load = [this] { Form_Load(); };
    Unload = [this] { Form_Unload(); };
    MouseDown = [this](int b, int s, forms::Twips x, forms::Twips y) { Form_MouseDown(b, s, x, y); };
    MouseMove = [this](int b, int s, forms::Twips x, forms::Twips y) { Form_MouseMove(b, s, x, y); };
    KeyDown = [this](int& code, int shift) { Form_KeyDown(code, shift); };
    // The two lines open the menu and drag as the background does; the title only drags.
    Label1.MouseDown = MouseDown;
    // Takes the handler the form holds at this moment, so the form's own MouseMove must be
    // assigned before this line.
    Label1.MouseMove = MouseMove;
    Label2.MouseDown = MouseDown;
    Label2.MouseMove = MouseMove;
    Label27.MouseDown = [this](int b, int s, forms::Twips x, forms::Twips y) { Label27_MouseDown(b, s, x, y); };
    Label27.MouseMove = MouseMove;
    Command17.Click = [this](int index) { Command17_Click(index); };

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Text2.KeyPress = [this](int& key) { Text2_KeyPress(key); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
}

void Bar::WireMenu() {
    AR2.Click = [this] { ar2_click(); };
    AR3.Click = [this] { ar3_click(); };
    AR6.Click = [this] { ar6_click(); };
    AR9.Click = [this] { ar9_click(); };
    AR5.Click = [this] { ar5_click(); };
    AR4.Click = [this] { ar4_click(); };
}

// Read from the box's text at each call with nothing cached, so a changed text counts from the
// next call on.
double Bar::ReadCount() const { return content::ReadLeadingNumber(Combo2.text(), content::Program::Bar).value; }

double Bar::PauseSeconds() const { return content::ReadLeadingNumber(Combo3.text(), content::Program::Bar).value; }

void Bar::PlaySound(std::u16string_view file_name) {
    const content::RelativePath path{{u"SETTING", u"Sound", std::u16string(file_name)}};
    const std::u16string file = MediaPathText(host().appFolder(), path);
    // An empty path means there is nothing to play, and the sound is skipped silently.
    if (!file.empty()) Sounds.play(file);
}

void Bar::Notice(const std::u16string& text) {
    host().messageBox(text, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void Bar::Notice(const std::vector<std::u16string>& lines) {
    if (lines.empty()) return;
    std::u16string text;
    for (const std::u16string& line : lines) {
        // The break goes in only once there is text before it: two lines become one string with a
        // single break between, and empty lines at the start leave no blank rows.
        if (!text.empty()) text += u"\r\n";
        text += line;
    }
    Notice(text);
}

int CaptionNumber(const forms::Label& label) {
    const double value = content::ReadLeadingNumber(label.caption(), content::Program::Bar).value;
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. 12.7 gives 12; -3, 1e9 and a NaN, which fails both comparisons, give 0.
    return value >= 0 && value < 1e9 ? static_cast<int>(value) : 0;
}

// CaptionNumber reads back only 0 to 999999999; a negative or larger value stored here returns as
// 0.
void SetCaptionNumber(forms::Label& label, long long value) { label.setCaption(content::DecimalText(value)); }

}  // namespace mini
