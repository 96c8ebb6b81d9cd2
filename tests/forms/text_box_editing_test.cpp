// A text box edits as the system's own: the clipboard keys, the context menu and the middle button
// go through the model's text, each edit one Change, within the box's length and kind.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "event_log.h"
#include "fixture.h"

namespace {

using Lines = std::vector<std::string>;
using platform::ClipboardMode;
using platform::EditCommand;
using forms::kCtrlMask;
using forms::kShiftMask;

constexpr int kKeyInsert = forms::kKeyInsert;
constexpr int kKeyDelete = forms::kKeyDelete;

// Records the box's text at every Change, so the size of `changes` is the number of edits reported
// since Start. Keys are sent to the form, which is why the constructor gives the box the focus.
struct TextBoxEditing : FormTest {
    forms::TextBox& box = form.add<forms::TextBox>("WriteText");
    std::vector<std::u16string> changes;

    TextBoxEditing() {
        form.setKeyPreview(true);
        box.Change = [this] { changes.push_back(box.text()); };
        box.setFocus();
    }

    // The box as code leaves it: `text`, then the selection; no Change counted.
    void Start(std::u16string_view text, int selStart, int selLength, bool multiLine = false) {
        // The kind is set before the text, and the text before the selection, because the
        // positions refer to the new text. The clearing comes last, so that a Change raised by
        // these setters is dropped.
        box.setMultiLine(multiLine);
        box.setText(std::u16string(text));
        box.setSelStart(selStart);
        box.setSelLength(selLength);
        changes.clear();
    }
    void Key(int keyCode, int shift = 0) { host.pressKey(form, keyCode, shift); }
    std::u16string Clipboard() const { return host.clipboardText(ClipboardMode::Clipboard); }
};

struct EditingCase {
    const char* name;
    std::u16string text;
    // Positions and lengths count UTF-16 units. In the many-line row, "a\nb\rc\r\nd" becomes four
    // letters and three CR LF pairs, 4 + 6 = 10, so the caret ends at 10.
    int sel_start, sel_length;
    bool multi_line;
    std::u16string clipboard;
    // 0 sets no limit. With 8, "good " fills 5 and the paste keeps "mor". With 3, "a" leaves room
    // for two units: "b" takes one, and the next character needs a surrogate pair, so it is left
    // out whole and the text ends at 2 units.
    int max_length;
    // Takes the fixture, so a row can press several keys. A std::function is needed because the
    // lambdas made by `key` carry captures.
    std::function<void(TextBoxEditing&)> act;
    std::u16string want_text;
    int want_sel_start, want_sel_length;
    std::u16string want_clipboard;
    int want_changes;
};

TEST_F(TextBoxEditing, EachCommandEditsTheModelTextWithOneChange) {
    // Builds the action of a one-key row. The inner lambda copies the code and the mask, since the
    // arguments of `key` are gone by the time the action runs.
    auto key = [](int code, int shift = 0) { return [=](TextBoxEditing& t) { t.Key(code, shift); }; };
    // Cut and copy with nothing selected must not overwrite the clipboard, hence the rows that
    // begin with "kept" on it. The row with a NUL passes the length 5 explicitly, because a string
    // built from the bare literal would itself stop at the NUL and test nothing.
    const EditingCase cases[] = {
        {"Ctrl+V pastes at the caret", u"good ", 5, 0, false, u"morning", 0, key('V', kCtrlMask),
         u"good morning", 12, 0, u"morning", 1},
        {"Shift+Insert pastes over the selection", u"good evening", 5, 7, false, u"morning", 0,
         key(kKeyInsert, kShiftMask), u"good morning", 12, 0, u"morning", 1},
        {"Ctrl+X cuts", u"good morning", 0, 5, false, u"", 0, key('X', kCtrlMask), u"morning", 0, 0, u"good ", 1},
        {"Shift+Delete cuts", u"good morning", 4, 8, false, u"", 0, key(kKeyDelete, kShiftMask), u"good", 4, 0,
         u" morning", 1},
        {"Ctrl+C copies", u"good morning", 5, 7, false, u"", 0, key('C', kCtrlMask), u"good morning", 5, 7,
         u"morning", 0},
        {"Ctrl+Insert copies", u"good morning", 0, 4, false, u"", 0, key(kKeyInsert, kCtrlMask), u"good morning", 0,
         4, u"good", 0},
        {"copy with nothing selected keeps the clipboard", u"good", 2, 0, false, u"kept", 0, key('C', kCtrlMask),
         u"good", 2, 0, u"kept", 0},
        {"cut with nothing selected keeps the clipboard", u"good", 2, 0, false, u"kept", 0, key('X', kCtrlMask),
         u"good", 2, 0, u"kept", 0},
        {"an empty clipboard pastes nothing, the selection stays", u"good", 1, 2, false, u"", 0,
         key('V', kCtrlMask), u"good", 1, 2, u"", 0},
        {"Ctrl+A selects all", u"good morning", 3, 0, false, u"", 0, key('A', kCtrlMask), u"good morning", 0, 12,
         u"", 0},
        {"Ctrl+Z undoes the paste and selects what it put back", u"good evening", 5, 7, false, u"morning", 0,
         [](TextBoxEditing& t) {
             // The paste and its undo are one Change each, so this row wants 2. The undo brings
             // back "evening" selected (5, 7) and leaves "morning" on the clipboard.
             t.Key('V', kCtrlMask);
             t.Key('Z', kCtrlMask);
         },
         u"good evening", 5, 7, u"morning", 2},
        {"a paste keeps what fits in MaxLength", u"good ", 5, 0, false, u"morning", 8, key('V', kCtrlMask),
         u"good mor", 8, 0, u"morning", 1},
        {"a paste does not split a character at MaxLength", u"a", 1, 0, false, u"b\U0001F600", 3,
         key('V', kCtrlMask), u"ab", 2, 0, u"b\U0001F600", 1},
        {"a one-line box takes the first line", u"", 0, 0, false, u"good\r\nmorning", 0, key('V', kCtrlMask),
         u"good", 4, 0, u"good\r\nmorning", 1},
        {"a many-line box takes every line break as CR LF", u"", 0, 0, true, u"a\nb\rc\r\nd", 0,
         key('V', kCtrlMask), u"a\r\nb\r\nc\r\nd", 10, 0, u"a\nb\rc\r\nd", 1},
        {"clipboard text ends at a NUL", u"", 0, 0, false, std::u16string(u"ab\0cd", 5), 0, key('V', kCtrlMask),
         u"ab", 2, 0, std::u16string(u"ab\0cd", 5), 1},
    };
    // All rows share one box and one host, so each sets the limit, kind, text, selection and
    // clipboard again before acting. A new row that relies on what the last one left would break
    // when the rows are reordered.
    for (const EditingCase& c : cases) {
        // Names the row in a failure message; the EXPECT checks let the loop run on, so several
        // rows can fail in one run.
        SCOPED_TRACE(c.name);
        box.setMaxLength(c.max_length);
        Start(c.text, c.sel_start, c.sel_length, c.multi_line);
        host.setClipboardText(ClipboardMode::Clipboard, c.clipboard);
        c.act(*this);
        EXPECT_EQ(box.text(), c.want_text);
        EXPECT_EQ(box.selStart(), c.want_sel_start);
        EXPECT_EQ(box.selLength(), c.want_sel_length);
        EXPECT_EQ(Clipboard(), c.want_clipboard);
        EXPECT_EQ(static_cast<int>(changes.size()), c.want_changes);
    }
}

TEST_F(TextBoxEditing, TypingStopsAtMaxLengthAndControlCharactersTypeNothing) {
    box.setMaxLength(4);
    Start(u"", 0, 0);
    host.typeText(form, u"goods");
    EXPECT_EQ(box.text(), u"good");
    // Escape, Tab and Ctrl+B are characters too, none of them text.
    for (int ascii : {27, 9, 2}) host.keyPress(form, ascii);
    // Lifts the limit so that the box has room: Ctrl+B then types nothing because of what it is,
    // not because the box is full.
    box.setMaxLength(0);
    Key('B', kCtrlMask);
    EXPECT_EQ(box.text(), u"good");
    // One Change for each letter of "good"; the refused "s" and the control characters raise none.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(TextBoxEditing, UndoIsOneLevelAndTakesBackARunOfTypingWhole) {
    Start(u"", 0, 0);
    host.typeText(form, u"good");
    Key('Z', kCtrlMask);
    EXPECT_EQ(box.text(), u"");
    // The undo is itself an edit that can be undone, so with one level a second Ctrl+Z swaps back:
    // "good" returns, with its 4 units selected.
    Key('Z', kCtrlMask);  // the undo undone
    EXPECT_EQ(box.text(), u"good");
    EXPECT_EQ(box.selLength(), 4);

    // Backspaces in a row are one edit; the run of typing before them is not undone with them.
    Start(u"", 0, 0);
    host.typeText(form, u"morning");
    Key(forms::kKeyBackspace);
    Key(forms::kKeyBackspace);
    Key('Z', kCtrlMask);
    EXPECT_EQ(box.text(), u"morning");
    Key('Z', kCtrlMask);
    // Two Backspaces took "morning" to "morni". The first Ctrl+Z restored both letters at once,
    // and the second does the deletion again instead of reaching back to the empty box.
    EXPECT_EQ(box.text(), u"morni");

    // Typing after the caret moved is a new edit.
    Start(u"", 0, 0);
    host.typeText(form, u"ab");
    // Moving the caret closes the run of typing. The text becomes "xab", and the undo removes just
    // the "x"; had the run gone on, "ab" would go too.
    box.setSelStart(0);
    host.typeText(form, u"x");
    Key('Z', kCtrlMask);
    EXPECT_EQ(box.text(), u"ab");
}

TEST_F(TextBoxEditing, TextSetByCodeLeavesNothingToUndo) {
    // A judged word the program replaced must not come back by Ctrl+Z.
    Start(u"", 0, 0);
    host.typeText(form, u"gold.");
    // Drops the record of the typing, so Ctrl+Z can neither restore "gold." nor empty the box.
    box.setText(u"gold");
    Key('Z', kCtrlMask);
    EXPECT_EQ(box.text(), u"gold");
    EXPECT_FALSE(box.canUndo());
}

TEST_F(TextBoxEditing, AKeyPressHandlerThatClearsTheCodeCancelsTheCommand) {
    Start(u"good", 0, 4);
    host.setClipboardText(ClipboardMode::Clipboard, u"kept");
    // KeyPress gets the code by reference, and a zero stops the command. With all of "good"
    // selected, an uncancelled Ctrl+V would leave "kept" in the box and an uncancelled Ctrl+X
    // would put "good" on the clipboard.
    box.KeyPress = [](int& ascii) { ascii = 0; };
    Key('V', kCtrlMask);
    Key('X', kCtrlMask);
    EXPECT_EQ(box.text(), u"good");
    EXPECT_EQ(Clipboard(), u"kept");
}

// --- the context menu ---

struct MenuCase {
    const char* name;
    std::function<void(TextBoxEditing&)> arrange;
    // Must be listed in the menu's own order, since it is compared as a sequence.
    std::vector<EditCommand> enabled;
};

TEST_F(TextBoxEditing, TheContextMenuGreysWhatHasNothingToDo) {
    const MenuCase cases[] = {
        {"empty box, empty clipboard", [](TextBoxEditing& t) { t.Start(u"", 0, 0); }, {}},
        {"caret in the text, text on the clipboard",
         [](TextBoxEditing& t) {
             t.Start(u"good", 2, 0);
             t.host.setClipboardText(ClipboardMode::Clipboard, u"x");
         },
         {EditCommand::Paste, EditCommand::SelectAll}},
        {"part selected after an edit",
         [](TextBoxEditing& t) {
             t.Start(u"", 0, 0);
             // Typed rather than set by code, because setText leaves nothing to undo and Undo
             // would then be grey. Paste stays grey in this row because the clipboard is empty.
             t.host.typeText(t.form, u"good");
             t.box.setSelStart(1);
             t.box.setSelLength(2);
         },
         {EditCommand::Undo, EditCommand::Cut, EditCommand::Copy, EditCommand::Delete, EditCommand::SelectAll}},
        {"everything selected", [](TextBoxEditing& t) { t.Start(u"good", 0, 4); },
         {EditCommand::Cut, EditCommand::Copy, EditCommand::Delete}},
    };
    // All six commands are shown in every case; one that has nothing to do is disabled, not left
    // out. With the whole text selected that applies to SelectAll as well.
    const std::vector<EditCommand> order = {EditCommand::Undo,  EditCommand::Cut,    EditCommand::Copy,
                                            EditCommand::Paste, EditCommand::Delete, EditCommand::SelectAll};
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before `arrange`, which may fill the clipboard; otherwise the "x" of one row would
        // enable Paste in the next.
        host.setClipboardText(ClipboardMode::Clipboard, u"");
        c.arrange(*this);
        box.showEditMenu();
        const testing::EditMenuCall& menu = host.editMenus().back();
        std::vector<EditCommand> shown, enabled;
        for (const auto& item : menu.items) {
            shown.push_back(item.command);
            if (item.enabled) enabled.push_back(item.command);
        }
        EXPECT_EQ(shown, order);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(TextBoxEditing, TheRightButtonsReleaseOpensTheMenuAndThePickEditsTheText) {
    EventLog log;
    log.watch(box);
    Start(u"good evening", 5, 7);
    host.setClipboardText(ClipboardMode::Clipboard, u"morning");
    // Start's own events are in the log by now and would precede those of the click.
    log.lines.clear();
    // Queued before the click, because the menu opens during the click and takes its answer then.
    host.pickEditCommand(EditCommand::Paste);
    host.click(box, forms::kRightButton);
    // The menu follows the release, so Change comes after MouseUp, and the right button raises no
    // Click.
    EXPECT_EQ(log.lines, (Lines{"WriteText MouseDown 2 0,0", "WriteText MouseUp 2 0,0", "WriteText Change"}));
    EXPECT_EQ(box.text(), u"good morning");

    // One answer for each of the four clicks, used in this order. With "good " selected, Delete
    // leaves "morning", SelectAll selects it, Cut empties the box, and the last menu is dismissed.
    host.pickEditCommand(EditCommand::Delete);
    host.pickEditCommand(EditCommand::SelectAll);
    host.pickEditCommand(EditCommand::Cut);
    host.pickEditCommand(std::nullopt);  // dismissed
    box.setSelStart(0);
    box.setSelLength(5);
    for (int i = 0; i < 4; ++i) host.click(box, forms::kRightButton);
    EXPECT_EQ(box.text(), u"");
    EXPECT_EQ(Clipboard(), u"morning");
    // One menu from the paste above and four from the loop; no queued answer may be left over.
    EXPECT_EQ(host.editMenus().size(), 5u);
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_F(TextBoxEditing, TheMiddleButtonPastesTheXSelectionAtTheCaret) {
    Start(u"good morning", 5, 0);
    host.setClipboardText(ClipboardMode::Clipboard, u"clipboard");
    host.setClipboardText(ClipboardMode::Selection, u"fine ");
    host.click(box, forms::kMiddleButton);
    // Taken from the X selection, not the clipboard: "fine " goes in at position 5, between "good
    // " and "morning".
    EXPECT_EQ(box.text(), u"good fine morning");
    EXPECT_EQ(changes.size(), 1u);

    // What Ctrl+A selects is offered to the other programs' middle button.
    Key('A', kCtrlMask);
    EXPECT_EQ(host.clipboardText(ClipboardMode::Selection), u"good fine morning");
}

}  // namespace
