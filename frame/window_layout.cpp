#include "frame/window_layout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/settings_text.h"
#include "platform/host.h"

namespace frame {

namespace {

using forms::Twips;

constexpr Twips kDesignWidth = 12000;
constexpr Twips kDesignHeight = 8550;
constexpr Twips kBandHang = 30;          // the bottom band reaches this far below the window's edge
constexpr Twips kPieceOverlap = 60;      // each decoration copy overlaps the one before
constexpr Twips kRestoredFaceLeft = 10695;

// --- the layout tables ---
//
// One row per control property with its value in each state. A value is a rule over the window's
// and other controls' geometry as the rows before it have just set it, so rows are applied in order.

enum class Prop { Left, Top, Width, Height };

// A property of a control, by the name (and index) the design gives it; an empty name is the window.
struct Ref {
    std::string_view name;
    int index = -1;
    Prop prop = Prop::Left;
};

constexpr Ref Window(Prop prop) { return {{}, -1, prop}; }
constexpr Ref At(std::string_view name, Prop prop) { return {name, -1, prop}; }
constexpr Ref At(std::string_view name, int index, Prop prop) { return {name, index, prop}; }

// plus − minus + offset. With `halves`, plus and minus are each rounded to whole twips (halves to
// even) and halved, dropping the fraction, before the subtraction: the centring of the video bar.
struct Rule {
    std::optional<Ref> plus;
    std::optional<Ref> minus;
    Twips offset = 0;
    bool halves = false;

    // Implicit, so a table cell reads as the plain number or the property it copies.
    constexpr Rule(Twips fixed) : offset(fixed) {}
    constexpr Rule(Ref ref) : plus(ref) {}
    constexpr Rule(Ref p, Ref m) : plus(p), minus(m) {}
};

constexpr Rule operator-(Ref a, Ref b) { return Rule(a, b); }
constexpr Rule operator+(Rule r, Twips k) {
    r.offset += k;
    return r;
}
constexpr Rule operator-(Rule r, Twips k) { return r + -k; }
constexpr Rule operator+(Ref a, Twips k) { return Rule(a) + k; }
constexpr Rule operator-(Ref a, Twips k) { return Rule(a) - k; }

constexpr Rule HalfMinusHalf(Ref a, Ref b) {
    Rule r(a, b);
    r.halves = true;
    return r;
}

struct Row {
    Ref target;
    std::optional<Rule> maximised;
    std::optional<Rule> restored;  // nullopt: a restore leaves the property as it is
};

// A row whose rule holds in both states.
constexpr Row Both(Ref target, Rule rule) { return {target, rule, rule}; }

constexpr Prop Left = Prop::Left, Top = Prop::Top, Width = Prop::Width, Height = Prop::Height;
// Width and Height without a control name are the window's.
constexpr Ref W = Window(Width), H = Window(Height);

// Table 1: the title bar and the frame.
constexpr Row kTitleBar[] = {
    {At("ExitCommand", Left), W - At("ExitCommand", Width), 11295},
    {At("MaxCommand", Left), At("ExitCommand", Left) - At("MaxCommand", Width), 10800},
    {At("NormalCommand", Left), At("MaxCommand", Left), std::nullopt},
    {At("MiniCommand", Left), At("MaxCommand", Left) - At("MiniCommand", Width), 10305},
    {At("Picture1", Left), At("MiniCommand", Left) - At("Picture1", Width) - 270, 8955},
    {At("Label2", Top), H - 275, 8280},
    {At("mailLabel", Top), At("Label2", Top), 8280},
};

// Table 2: the translation page. MainPicture.Top and MoveImage.Top put the text back at its top.
constexpr Row kTranslationPage[] = {
    {At("TextModePicture", Height), H - At("TextModePicture", Top) - 400, 6720},
    {At("TextModePicture", Width), W - At("TextModePicture", Left) - 30, 9085},
    {At("TextPicture", Height), At("TextModePicture", Height) - At("TextPicture", Top) - 685, 5705},
    {At("TextPicture", Width), At("TextModePicture", Width) - 225, 8835},
    {At("TextModeShape", Width), At("TextPicture", Width) + 30, 8870},
    {At("TextModeShape", Height), At("TextPicture", Height) + 30, 5735},
    Both(At("MainPicture", Width), At("TextPicture", Width) - 300),
    Both(At("MainPicture", Top), 0),
    {At("VScrollImage", Left), At("TextPicture", Width) - At("VScrollImage", Width), 8565},
    Both(At("UpCommand", Left), At("VScrollImage", Left) + 15),
    Both(At("DownCommand", Left), At("VScrollImage", Left) + 15),
    Both(At("MoveImage", Left), At("VScrollImage", Left) + 15),
    {At("DownCommand", Top), At("TextPicture", Height) - At("DownCommand", Height), 5435},
    Both(At("MoveImage", Top), 255),
    {At("ResetCommand", Top), At("TextModePicture", Height) - 565, 6185},
    {At("OptionCommand", Top), At("TextModePicture", Height) - 565, 6185},
    {At("Label1", 8, Top), At("TextModePicture", Height) - 450, 6275},
    {At("IconImage", 4, Top), At("Label1", 8, Top) - 45, 6245},
};

// Table 3: the full-text page takes the translation page's geometry; then its toolbar row.
constexpr Row kFullTextPage[] = {
    Both(At("AllWordModePicture", Width), At("TextModePicture", Width)),
    Both(At("AllWordModePicture", Height), At("TextModePicture", Height)),
    Both(At("AllWordModeShape", Width), At("TextModeShape", Width)),
    Both(At("AllWordModeShape", Height), At("TextModeShape", Height)),
    Both(At("AllWordTextPicture", Width), At("TextPicture", Width)),
    Both(At("AllWordTextPicture", Height), At("TextPicture", Height)),
    Both(At("AllWordVScrollImage", Left), At("VScrollImage", Left)),
    Both(At("AllWordUpCommand", Left), At("UpCommand", Left)),
    Both(At("AllWordDownCommand", Left), At("DownCommand", Left)),
    Both(At("AllWordDownCommand", Top), At("DownCommand", Top)),
    Both(At("AllWordMoveImage", Left), At("MoveImage", Left)),
    Both(At("AllWordMoveImage", Top), At("MoveImage", Top)),
    {At("AllReadCommand", Top), At("TextModePicture", Height) - 565, 6185},
    {At("PauseReadCommand", Top), At("AllReadCommand", Top), 6185},
    {At("AllChineseCheckLabel", Top), At("TextModePicture", Height) - 450, 6275},
    {At("AllChineseCheckImage", Top), At("TextModePicture", Height) - 465, 6260},
    Both(At("TipPicture", Top), At("AllChineseCheckLabel", Top) - 45),
};

// Table 4: the sentence-study page, then the pages sized like it.
constexpr Row kSentencePages[] = {
    {At("SenModePicture", Width), W - At("SenModePicture", Left) - 30, 9085},
    {At("SenModePicture", Height), H - At("SenModePicture", Top) - 400, 6720},
    {At("SenModeShape", Width), At("SenModePicture", Width) - 230, 8885},
    {At("SenModeShape", Height), At("SenModePicture", Height) - 985, 5750},
    {At("Label1", 38, Top), At("SenModePicture", Height) - 370, 6380},
    {At("IconImage", 1, Top), At("Label1", 38, Top) - 45, 6335},
    Both(At("SenChineseCheckImage", Top), At("IconImage", 1, Top) + 15),
    {At("SenChineseCheckImage", Left), At("SenModePicture", Width) - 1200, 8055},
    Both(At("SenShowChineseLabel", Top), At("SenChineseCheckImage", Top)),
    {At("SenShowChineseLabel", Left), At("SenChineseCheckImage", Left) + 310, 8385},
    {At("SenNoteText", Width), At("SenModePicture", Width) - 1100, 8200},
    {At("SenModeSetImage", Left), At("SenModePicture", Width) - 815, 8375},
    Both(At("Label1", 9, Left), At("SenModePicture", Width) - At("Label1", 9, Width) - 300),

    Both(At("ClickWordModePicture", Width), At("SenModePicture", Width)),
    Both(At("ClickWordModePicture", Height), At("SenModePicture", Height)),
    Both(At("WriteWordModePicture", Width), At("SenModePicture", Width)),
    Both(At("WriteWordModePicture", Height), At("SenModePicture", Height)),
    Both(At("CurrentWordModePicture", Width), At("SenModePicture", Width)),
    Both(At("CurrentWordModePicture", Height), At("SenModePicture", Height)),
    Both(At("VoiceModePicture", Width), At("SenModePicture", Width)),
    {At("VoiceModePicture", Height), At("SenModePicture", Height), 6720},
    Both(At("WriteModePicture", Width), At("SenModePicture", Width)),
    {At("WriteModePicture", Height), At("SenModePicture", Height), 6720},

    Both(At("ModeShape", 8, Width), At("SenModeShape", Width)),
    Both(At("ModeShape", 8, Height), At("SenModeShape", Height)),
    Both(At("WriteModeShape", Width), At("SenModeShape", Width)),
    Both(At("WriteModeShape", Height), At("SenModeShape", Height)),
    Both(At("WriteWordModeShape", Width), At("SenModeShape", Width)),
    Both(At("WriteWordModeShape", Height), At("SenModeShape", Height)),
    Both(At("ModeShape", 0, Width), At("SenModeShape", Width)),
    Both(At("ModeShape", 0, Height), At("SenModeShape", Height)),

    Both(At("Label1", 41, Top), At("Label1", 38, Top)),
    Both(At("Label1", 14, Top), At("Label1", 38, Top)),
    Both(At("Label1", 48, Top), At("Label1", 38, Top)),
    Both(At("Label1", 42, Top), At("Label1", 41, Top)),
    Both(At("IconImage", 0, Top), At("IconImage", 1, Top)),
    Both(At("IconImage", 5, Top), At("IconImage", 1, Top)),
    Both(At("IconImage", 6, Top), At("IconImage", 1, Top)),
    Both(At("IconImage", 3, Top), At("IconImage", 0, Top)),
    Both(At("WriteSetImage", Left), At("SenModeSetImage", Left)),
    Both(At("PrintSetImage", Left), At("SenModeSetImage", Left)),
    Both(At("ClickWordSetImage", Left), At("SenModeSetImage", Left)),
    Both(At("Image3", Left), At("SenModeSetImage", Left)),
};

// Table 5: the follow-read page.
constexpr Row kFollowReadPage[] = {
    {At("VoiceModeShape", Width), At("SenModePicture", Width) - At("VoiceModeShape", Left) - 150, 8885},
    {At("VoiceModeShape", Height), At("SenModePicture", Height) - At("VoiceModeShape", Top) - 670, 5630},
    {At("Label1", 11, Top), At("VoiceModePicture", Height) - 450, 6290},
    {At("IconImage", 2, Top), At("Label1", 11, Top) - 45, 6245},
    {At("VoiceBegainCommand", Left), At("VoiceModePicture", Width) - 4400, 4725},
    {At("VoiceBackCommand1", Left), At("VoiceBegainCommand", Left) + 1400, 6165},
    {At("VoiceNextCommand", Left), At("VoiceBackCommand1", Left) + 1400, 7605},
    {At("VoiceBegainCommand", Top), At("VoiceModePicture", Height) - 565, 6195},
    Both(At("VoiceBackCommand1", Top), At("VoiceBegainCommand", Top)),
    Both(At("VoiceNextCommand", Top), At("VoiceBegainCommand", Top)),
};

// Table 6: the free-spelling and dictation pages.
constexpr Row kSpellingPages[] = {
    {At("Label1", 24, Left), At("WriteModeShape", Width) + 120, 8955},
    {At("WriteText", Width), At("WriteModePicture", Width) - 1888, 7275},
    Both(At("Label1", 10, Left), At("Label1", 9, Left)),
    Both(At("WriteDoneCuePicture", Top), At("WriteWordModePicture", Height) - 1100),
    {At("ShowResultsPicture", Top), At("WriteWordModePicture", Height) - 510, 6215},
    {At("WriteSetLabel", Left), At("WriteWordModePicture", Width) - 820, 8265},
};

// Table 7: the recall and fill-in counters, on one line with the sentence page's.
constexpr Row kCounters[] = {
    {At("Label1", 43, Top), At("ClickWordModePicture", Height) - 360, 6380},
    Both(At("Label1", 9, Top), At("Label1", 43, Top)),
    Both(At("Label1", 10, Top), At("Label1", 43, Top)),
    Both(At("Label1", 49, Top), At("Label1", 43, Top)),
    Both(At("Label1", 43, Left), At("Label1", 9, Left)),
    Both(At("Label1", 49, Left), At("CurrentWordModePicture", Width) - At("Label1", 49, Width) - 300),
};

// Table 8: the video page. The strips' heights and tops and the player's height are the re-flow's.
constexpr Row kVideoPage[] = {
    {At("VideoModePicture", Height), At("SenModePicture", Height), 6720},
    {At("VideoModePicture", Width), W - At("VideoModePicture", Left) - 30, 9085},
    {At("WindowsMediaPlayer1", Width), At("VideoModePicture", Width) - 120, 8970},
    Both(At("Label1", 50, Width), At("WindowsMediaPlayer1", Width)),
    Both(At("Picture2", Width), At("WindowsMediaPlayer1", Width)),
    Both(At("Picture3", Width), At("Picture2", Width)),
    {At("Picture4", Top), At("VideoModePicture", Height) - At("Picture4", Height) - 30,
     At("VideoModePicture", Height) - At("Picture4", Height) - 15},
    Both(At("Picture4", Left), HalfMinusHalf(At("VideoModePicture", Width), At("Picture4", Width))),
};

constexpr std::array<std::span<const Row>, 8> kTables = {kTitleBar,       kTranslationPage, kFullTextPage,
                                                          kSentencePages,  kFollowReadPage,  kSpellingPages,
                                                          kCounters,       kVideoPage};

// --- applying the tables ---

forms::Control& Resolve(trainer::Form1& w, const Ref& ref) {
    if (ref.name.empty()) return w;
    if (forms::Control* c = w.find(ref.name, ref.index)) return *c;
    throw std::logic_error("window layout: no control " + std::string(ref.name) +
                           (ref.index >= 0 ? "(" + std::to_string(ref.index) + ")" : ""));
}

Twips Read(trainer::Form1& w, const Ref& ref) {
    const forms::Control& c = Resolve(w, ref);
    switch (ref.prop) {
        case Prop::Left: return c.left();
        case Prop::Top: return c.top();
        case Prop::Width: return c.width();
        case Prop::Height: return c.height();
    }
    return 0;
}

// Half of a width, in whole twips: rounded first, then halved dropping the fraction.
Twips WholeHalf(Twips v) { return static_cast<Twips>(content::RoundHalfEven(v).value_or(0) / 2); }

Twips Evaluate(trainer::Form1& w, const Rule& rule) {
    Twips plus = rule.plus ? Read(w, *rule.plus) : 0;
    Twips minus = rule.minus ? Read(w, *rule.minus) : 0;
    if (rule.halves) {
        plus = WholeHalf(plus);
        minus = WholeHalf(minus);
    }
    return plus - minus + rule.offset;
}

void Write(trainer::Form1& w, const Ref& ref, Twips v) {
    forms::Control& c = Resolve(w, ref);
    switch (ref.prop) {
        case Prop::Left: c.setLeft(v); break;
        case Prop::Top: c.setTop(v); break;
        // A window too small for the layout shrinks a control to nothing, never below.
        case Prop::Width: c.setWidth(std::max<Twips>(0, v)); break;
        case Prop::Height: c.setHeight(std::max<Twips>(0, v)); break;
    }
}

enum class Column { Maximised, Restored };

void ApplyTables(trainer::Form1& w, Column column) {
    for (std::span<const Row> table : kTables)
        for (const Row& row : table) {
            const std::optional<Rule>& rule = column == Column::Maximised ? row.maximised : row.restored;
            if (rule) Write(w, row.target, Evaluate(w, *rule));
        }
}

// Adds copies of item 0 edge to edge, each overlapping the one before, until one starts beyond the
// window's edge; only while item 0 is alone, so on the first maximise of the run. `downward` tiles
// down the window, otherwise across it.
void Tile(forms::ControlArray<forms::Image>& pieces, Twips edge, bool downward, bool to_front) {
    if (pieces.count() != 1) return;
    for (int k = 1;; ++k) {
        forms::Image& piece = pieces.load(k);
        const forms::Image& before = pieces(k - 1);
        const Twips step = (downward ? piece.height() : piece.width()) - kPieceOverlap;
        if (downward) piece.setTop(before.top() + step);
        else piece.setLeft(before.left() + step);
        piece.setVisible(true);
        if (to_front) piece.bringToFront();
        // A piece no longer than the overlap would never reach the edge.
        if ((downward ? piece.top() : piece.left()) > edge || step <= 0) break;
    }
}

}  // namespace

std::int16_t WindowLayout::GetTaskbarHeight() const {
    const platform::ScreenInfo screen = w.host().screen();
    // The screen's height in pixels through its horizontal factor, as the layout has always taken it.
    const Twips screen_px = screen.height_twips() / screen.twipsPerPixel();
    const long long taskbar = content::RoundHalfEven(screen_px - screen.work_area_px.bottom).value_or(0);
    // A work area reaching below the screen is no taskbar.
    return static_cast<std::int16_t>(std::clamp<long long>(taskbar, 0, std::numeric_limits<std::int16_t>::max()));
}

void WindowLayout::MaxCommand_Click() {
    w.MaxFlag = u"1";
    w.MaxCommand.setVisible(false);
    w.NormalCommand.setVisible(true);

    const platform::ScreenInfo screen = w.host().screen();
    w.setLeft(0);
    w.setTop(0);
    w.setWidth(screen.width_twips());
    // The taskbar in the screen's own factor, as the width and height: a fixed 15 twips a pixel
    // would leave a gap below the window on a screen that is not at 96 dpi.
    w.setHeight(screen.height_twips() - GetTaskbarHeight() * screen.twipsPerPixel());

    HangBottomBand();
    TileDecoration();
    ApplyTables(w, Column::Maximised);
    tabs_.PlaceLessonTree();
    reflow_.ReflowPages();
}

void WindowLayout::NormalCommand_Click() {
    w.MaxFlag = u"0";
    tabs_.SetModeFocus();
    w.NormalCommand.setVisible(false);
    w.MaxCommand.setVisible(true);

    // Centred on the whole screen, not on the work area; a small screen gives a negative place.
    const platform::ScreenInfo screen = w.host().screen();
    w.setTop(screen.height_twips() / 2 - kDesignHeight / 2);
    w.setLeft(screen.width_twips() / 2 - kDesignWidth / 2);
    w.setWidth(kDesignWidth);
    w.setHeight(kDesignHeight);

    // The other copies and the bottom band lie outside the restored window and stay as they are.
    if (w.FaceImage.exists(1)) w.FaceImage(1).setVisible(false);
    if (w.Image6.exists(1)) w.Image6(1).setVisible(false);
    // The header's own piece stays hidden once a maximise has hidden it.
    w.FaceImage(0).setLeft(kRestoredFaceLeft);
    w.FaceImage(0).bringToFront();

    ApplyTables(w, Column::Restored);
    tabs_.PlaceLessonTree();
    reflow_.ReflowPages();
}

void WindowLayout::HangBottomBand() {
    forms::Image& band = w.Image5(0);
    band.setVisible(true);
    band.setTop(w.height() - band.height() + kBandHang);
}

void WindowLayout::TileDecoration() {
    Tile(w.FaceImage, w.width(), false, true);
    w.FaceImage(1).setVisible(true);
    w.FaceImage(0).setVisible(false);
    Tile(w.Image6, w.height(), true, false);
    w.Image6(1).setVisible(true);
    Tile(w.Image5, w.width(), false, true);
}

}  // namespace frame
