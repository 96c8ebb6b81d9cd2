#pragma once
// The check marks and captions of the menu holder's items that start-up sets and shut-down reads:
// the read-count and pause items of five pages, the play mode, the pass marks, the cover modes,
// the three Chinese-line items, the two dictation-variant pairs and the four fill-in hints. The
// marks of the four hints are the only store of those switches: the fill-in page reads them and
// the settings file saves them.
//
// Plain data standing in for the menu holder until its menus land; it holds no behaviour and knows
// no values (which count an item stands for is the frame's and the menus' business). Items are
// named as the menus name them ("SenModeRead3", "WriteSet2"); an unknown name is a programming
// fault and throws std::logic_error.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace trainer {

class MenuMarks {
public:
    // The items as designed: every item of the families checked but ClickReadTime0, the
    // Chinese-line items captioned "显示中文".
    MenuMarks();

    bool checked(std::string_view item) const;
    void setChecked(std::string_view item, bool on);
    const std::u16string& caption(std::string_view item) const;
    void setCaption(std::string_view item, std::u16string caption);

    // Item k of a family whose items are numbered from 0 ("SenModeRead", 3 is "SenModeRead3").
    static std::string Item(std::string_view family, std::size_t k);

    // The holder is loaded from start-up until the exit command (or any close of the main window)
    // unloads it; while it is loaded the program does not end.
    bool loaded() const { return loaded_; }
    void unload() { loaded_ = false; }

private:
    struct Mark {
        std::u16string caption;
        bool checked = false;
    };
    const Mark& mark(std::string_view item) const;
    Mark& mark(std::string_view item);
    void add(std::string name, std::u16string caption, bool checked);

    std::map<std::string, Mark, std::less<>> marks_;
    bool loaded_ = true;
};

// The read-count families, pause families and their captions, in item order.
inline constexpr std::string_view kReadCountFamilies[] = {"SenModeRead", "WriteModeRead", "AllModeRead",
                                                          "ClickModeRead", "PenModeRead"};
inline constexpr std::string_view kPauseFamilies[] = {"SenReadTime", "WriteReadTime", "AllReadTime", "ClickReadTime",
                                                      "PenReadTime"};
inline constexpr std::u16string_view kReadCountCaptions[] = {u"不朗读", u"1次", u"2次",  u"3次",
                                                             u"5次",    u"8次", u"10次", u"20次"};
inline constexpr std::u16string_view kPauseCaptions[] = {u"无间隔", u"1秒",  u"2秒",  u"3秒", u"5秒",
                                                         u"10秒",   u"20秒", u"30秒", u"60秒"};

}  // namespace trainer
