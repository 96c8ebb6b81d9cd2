/*
 * Maps a book title and lesson number to recording paths and player volumes. ChooseLessonRecording
 * picks a constant rule set by program, takes the volumes from it, then settles the path:
 * shared-audio books go through SharedAudioFile, which searches a table of last lessons, and other
 * books use the lesson number itself as the file name. No state is kept between calls.
 */
#include "content/recording_choice.h"

#include <algorithm>
#include <array>
#include <span>

#include "content/book_table.h"

namespace content {

namespace {

// The last lesson held by each shared file, file 1 first: a file holds the lessons after the
// previous file's last one up to its own.
constexpr std::array<int, 39> kSpoken8000Ends{7,   15,  18,  23,  30,  37,  39,  52,  63,  68,  74,  83,  91,
                                             93,  94,  96,  104, 109, 110, 114, 115, 116, 117, 118, 119, 120,
                                             121, 130, 135, 139, 140, 145, 146, 149, 157, 175, 181, 182, 184};
constexpr std::array<int, 7> kIelts900Ends{10, 20, 30, 40, 50, 65, 75};
constexpr std::array<int, 6> kEverydayEnds{18, 38, 54, 68, 87, 105};

// Guards the binary search in SharedAudioFile, which needs sorted ends. Strict rising also leaves
// no file without a lesson, and a first end of at least 1 puts lesson 1 in file 1.
template <std::size_t N>
constexpr bool StrictlyRising(const std::array<int, N>& ends) {
    for (std::size_t i = 1; i < N; ++i)
        if (ends[i] <= ends[i - 1]) return false;
    return ends[0] >= 1;
}
static_assert(StrictlyRising(kSpoken8000Ends) && StrictlyRising(kIelts900Ends) && StrictlyRising(kEverydayEnds));

struct SharedAudio {
    std::u16string_view book;
    std::span<const int> ends;
};
// Titles and ends are paired by position in SharedAudioBooks, so a change of order there must be
// matched here.
constexpr std::array<SharedAudio, 3> kSharedAudio{{
    {SharedAudioBooks[0], kSpoken8000Ends},
    {SharedAudioBooks[1], kIelts900Ends},
    {SharedAudioBooks[2], kEverydayEnds},
}};

struct Rules {
    std::span<const std::u16string_view> video_books;
    std::span<const std::u16string_view> volume_70_books;
    bool preview_and_word_players;
};

// The bar treats only this book as video, and gives volume 70 to one book of its own.
constexpr std::array<std::u16string_view, 1> kBarVideoBooks{u"走遍美国"};
constexpr std::array<std::u16string_view, 2> kTrainerVolume70{u"出国实用英语会话", u"英语900句"};
constexpr std::array<std::u16string_view, 1> kBarVolume70{u"英语900句"};

constexpr Rules kTrainerRules{VideoBooks, kTrainerVolume70, true};
constexpr Rules kBarRules{kBarVideoBooks, kBarVolume70, false};

constexpr int kVideoVolume = 50;
constexpr int kVolume70 = 70;
constexpr int kDefaultVolume = 100;
constexpr int kPreviewVolume = 0;
constexpr int kWordVolume = 70;

bool Holds(std::span<const std::u16string_view> set, std::u16string_view title) {
    return std::find(set.begin(), set.end(), title) != set.end();
}

RelativePath SoundPath(std::u16string_view book, long long number, std::u16string_view ending) {
    return {{u"Sound", std::u16string(book), DecimalText(number) + std::u16string(ending)}};
}

}  // namespace

// The first end not below the lesson marks its file. With kIelts900Ends, lesson 50 gives file 5,
// lesson 51 meets 65 and gives file 6, and lesson 76 is past the last end, so nullopt.
std::optional<int> SharedAudioFile(std::u16string_view book, int lesson_number) {
    for (const SharedAudio& s : kSharedAudio) {
        if (s.book != book) continue;
        // Without this test, 0 or a negative number would land in file 1.
        if (lesson_number < 1) return std::nullopt;
        const auto it = std::lower_bound(s.ends.begin(), s.ends.end(), lesson_number);
        if (it == s.ends.end()) return std::nullopt;
        return static_cast<int>(it - s.ends.begin()) + 1;
    }
    return std::nullopt;
}

RecordingChoice ChooseLessonRecording(std::u16string_view book, int lesson_number, Program program) {
    const Rules& rules = program == Program::Trainer ? kTrainerRules : kBarRules;
    const bool video = Holds(rules.video_books, book);

    RecordingChoice choice;
    // Video is tested first, so a title in both lists would get 50, not 70.
    choice.main_volume = video ? kVideoVolume : Holds(rules.volume_70_books, book) ? kVolume70 : kDefaultVolume;
    if (rules.preview_and_word_players) {
        choice.preview_volume = kPreviewVolume;
        choice.word_volume = kWordVolume;
    }

    // Shared audio goes before video. When no file covers the lesson, main stays nullopt but the
    // volumes set above still stand.
    if (IsSharedAudioBook(book)) {
        if (const auto k = SharedAudioFile(book, lesson_number)) choice.main = SoundPath(book, *k, u".mp3");
    } else if (video) {
        choice.main = SoundPath(book, lesson_number, u".wmv");
        if (rules.preview_and_word_players) choice.preview = choice.main;
    } else {
        choice.main = SoundPath(book, lesson_number, u".mp3");
    }
    return choice;
}

}  // namespace content
