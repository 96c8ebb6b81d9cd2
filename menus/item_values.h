#pragma once
// What the items of the menu holder's groups stand for. Item k of a group stands for value k of its
// list; the suffix of an item's name is its place, not its value ("SenModeRead4" is "5次", 5).
// Start-up marks the item whose value equals a saved one; a value no item stands for marks none.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace menus {

// "<prefix>ModeRead0" to "<prefix>ModeRead7": how many times a page reads a sentence by itself.
inline constexpr std::array<int, 8> kReadCounts{0, 1, 2, 3, 5, 8, 10, 20};
inline constexpr std::array<std::u16string_view, 8> kReadCountCaptions{u"不朗读", u"1次", u"2次",  u"3次",
                                                                       u"5次",    u"8次", u"10次", u"20次"};
// "<prefix>ReadTime0" to "<prefix>ReadTime8": the pause timer's interval; 10 ms stands for no pause,
// since a timer of interval 0 never fires.
inline constexpr std::array<int, 9> kPausesMs{10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
inline constexpr std::array<std::u16string_view, 9> kPauseCaptions{u"无间隔", u"1秒",  u"2秒",  u"3秒", u"5秒",
                                                                   u"10秒",   u"20秒", u"30秒", u"60秒"};
// "WriteSet1" to "WriteSet5": the pass mark of the dictation test, from 100 down; the menu shows
// them from 60 up.
inline constexpr std::array<int, 5> kPassMarks{100, 90, 80, 70, 60};
// "RS1" to "RS3": the translation page's cover modes.
inline constexpr std::array<int, 3> kCoverModes{1, 2, 3};

// The item a value marks; nullopt when it is none of the group's values.
std::optional<std::size_t> ItemOfValue(std::span<const int> values, double value);
// The same for a value kept as text (the pass mark, the cover mode), compared as a number: "90.0"
// marks "90分"; a text that is no number marks none.
std::optional<std::size_t> ItemOfValue(std::span<const int> values, std::u16string_view value_text);

}  // namespace menus
