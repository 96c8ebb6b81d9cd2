/*
 * Checks the word card: looking a word up in the dictionary text, placing the card near the
 * cursor, playing the word's recording and opening its web page. Show stores the word in
 * LookupWord and calls ShowWordCard, which fills the headword, phonetic and meaning labels.
 * ReadWord and the link then work from the headword label and not from LookupWord, so some tests
 * set that caption directly to hand them a word without a lookup. Playback waits for a timer tick,
 * so the host's clock must be advanced after ReadWord before the player is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lesson_app.h"
#include "support/printers.h"

namespace engine_test {
namespace {

// "Run" stands before "run"; none of the inflected forms is an entry.
constexpr std::u16string_view kLib =
    u"$Run[rʌn]v. 跑$run[rʌn]n. 跑步$large[lɑːdʒ]adj. 大的$stop[stɒp]v. 停止$baby[ˈbeɪbi]n. 婴儿"
    u"$happy[ˈhæpi]adj. 快乐的$big[bɪɡ]adj. 大的$I[aɪ]pron. 我$by[baɪ]prep. 在…旁边$hop[hɒp]v. 单脚跳$hope[həʊp]v. 希望"
    u"$internationalization[ˌɪntəˌnæʃənəlaɪˈzeɪʃən]n. 国际化$";

// Stands in the meaning label when neither the word nor one of its stems is an entry; the phonetic
// label is then empty.
constexpr std::u16string_view kNotFound = u"<没找到!>";
constexpr std::string_view kDictionaryPage = "https://dictionary.cambridge.org/dictionary/english-chinese-simplified/";

// A window with its engine wired, the dictionary `lib` as lib.dll, and word recordings on demand.
struct WordCard {
    // The file has to exist before LoadWordLibrary reads it. Tests that need another dictionary
    // change the file and load again, or set WordLibText themselves.
    explicit WordCard(std::u16string_view lib = kLib) {
        app.Write({u"lib.dll"}, lib);
        app.engine.WireEvents();
        app.engine.LoadWordLibrary();
    }

    // ShowWordCard takes no argument: it reads the word from LookupWord, which must therefore be
    // set first.
    void Show(std::u16string_view word) {
        app.w.LookupWord = std::u16string(word);
        app.engine.ShowWordCard();
    }

    // A playable recording at Word/<letter>/<file>; returns the URL the word player gets for it.
    std::u16string AddRecording(std::u16string_view letter, std::u16string_view file) {
        // The recording is set up twice under one path: as a file on disk and as an entry the fake
        // player can open. The bytes are only filler; the length comes from the fake entry.
        const std::filesystem::path p = app.At({u"Word", letter, file});
        std::filesystem::create_directories(p.parent_path());
        text::testing::WriteBytes(p, "wave");
        const std::u16string url = text::FromUtf8(p.string());
        app.host.fakeMedia().addMedia(url, testing::FakeMediaFile{.length_s = 1});
        return url;
    }

    // Picks the "open" entries out of the player's log. Counting them shows whether a recording
    // was opened a second time, which url() alone can't tell when the address is the same.
    std::vector<std::string> WordPlayerOpens() {
        std::vector<std::string> opens;
        for (const std::string& op : app.host.fakeMedia().ops("WindowsMediaPlayer2"))
            if (op.find(" open ") != std::string::npos) opens.push_back(op);
        return opens;
    }

    LessonApp app;
};

// The link stands 90 right of the word, whatever the word's width.
void ExpectLinkBesideWord(const trainer::Form1& w) {
    EXPECT_EQ(w.WebWordFindLabel.left(), w.WordEnglishTextLabel.left() + w.WordEnglishTextLabel.width() + 90);
}

struct LookupCase {
    const char* name;
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
    std::u16string_view lookup;
    // An empty headword selects the not-found branch of the test, so the phonetic and meaning
    // given in such a row are not looked at.
    std::u16string_view headword;  // empty: not found
    std::u16string_view phonetic;
    std::u16string_view meaning;
};

class WordLookupTest : public ::testing::TestWithParam<LookupCase> {};

// A found entry is shown with its own spelling, so "RUN" puts "Run" on the card. A word not found
// is shown exactly as it was looked up. The link's place is checked in both cases.
TEST_P(WordLookupTest, FindsTheWordOrItsStemAndShowsTheEntryAsStored) {
    const LookupCase& c = GetParam();
    WordCard card;
    card.Show(c.lookup);
    const trainer::Form1& w = card.app.w;

    if (c.headword.empty()) {
        // Position 0 means no match, so a found entry must give some other value.
        EXPECT_EQ(w.WordMatchPos, 0u);
        EXPECT_EQ(w.WordEnglishTextLabel.caption(), c.lookup);
        EXPECT_EQ(w.WordPronTextLabel.caption(), u"");
        EXPECT_EQ(w.WordChineseTextLabel.caption(), kNotFound);
    } else {
        EXPECT_NE(w.WordMatchPos, 0u);
        EXPECT_EQ(w.WordEnglishTextLabel.caption(), c.headword);
        EXPECT_EQ(w.WordPronTextLabel.caption(), c.phonetic);
        EXPECT_EQ(w.WordChineseTextLabel.caption(), c.meaning);
    }
    ExpectLinkBesideWord(w);
    EXPECT_FALSE(w.WordPicture.visible());  // placed, not shown
}

// Whole words are compared without case, so "run" meets "Run", the earlier entry, first. Stems are
// tried in a fixed order: "hoping" less "ing" is "hop", which is an entry, so "hope" is not
// reached. "larger" less "er" is "larg", which is no entry, so the form with "e" is found. For
// "babies" and "happiest" the ending is replaced by "y".
INSTANTIATE_TEST_SUITE_P(
    Dictionary, WordLookupTest,
    ::testing::Values(
        LookupCase{"first_of_several_cases", u"run", u"Run", u"rʌn", u"v. 跑"},
        LookupCase{"upper_case_lookup", u"RUN", u"Run", u"rʌn", u"v. 跑"},
        LookupCase{"ing_cut", u"running", u"Run", u"rʌn", u"v. 跑"},
        LookupCase{"er_with_e", u"larger", u"large", u"lɑːdʒ", u"adj. 大的"},
        LookupCase{"er_doubled_letter", u"bigger", u"big", u"bɪɡ", u"adj. 大的"},
        LookupCase{"ed_doubled_letter", u"stopped", u"stop", u"stɒp", u"v. 停止"},
        LookupCase{"s_after_y", u"babies", u"baby", u"ˈbeɪbi", u"n. 婴儿"},
        LookupCase{"est_after_y", u"happiest", u"happy", u"ˈhæpi", u"adj. 快乐的"},
        // "bos" and "bo" are not entries; the last three letters replaced by "y" are.
        LookupCase{"ss_third_candidate", u"boss", u"by", u"baɪ", u"prep. 在…旁边"},
        // The first candidate that is a word wins, right stem or not.
        LookupCase{"candidate_is_another_word", u"is", u"I", u"aɪ", u"pron. 我"},
        LookupCase{"first_candidate_wins_over_the_stem", u"hoping", u"hop", u"hɒp", u"v. 单脚跳"},
        // Endings are compared with case: nothing is cut.
        LookupCase{"upper_case_ending_not_cut", u"RUNNING", u"", u"", u""},
        LookupCase{"shorter_than_every_cut", u"s", u"", u"", u""},
        LookupCase{"no_rule", u"xyz", u"", u"", u""},
        LookupCase{"empty_word", u"", u"", u"", u""}),
    [](const auto& row) { return std::string(row.param.name); });

struct MalformedCase {
    const char* name;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
    std::u16string_view lib;
    std::u16string_view headword;  // empty: not found
    std::u16string_view phonetic;
    std::u16string_view meaning;
};

class MalformedDictionaryTest : public ::testing::TestWithParam<MalformedCase> {};

// Mended: an entry without its closing "$" or without "]" failed the lookup; now the entry shows
// what it holds and nothing is read outside the dictionary text.
TEST_P(MalformedDictionaryTest, ShowsWhatTheEntryHoldsWithinTheText) {
    const MalformedCase& c = GetParam();
    WordCard card;
    // Replaces the text the constructor loaded, so the malformed entry reaches the lookup without
    // passing through the file.
    card.app.w.WordLibText = std::u16string(c.lib);
    card.Show(u"run");
    const trainer::Form1& w = card.app.w;
    // An empty headword in the row means not found: the card then keeps the looked-up "run" and
    // shows the not-found text as its meaning.
    EXPECT_EQ(w.WordEnglishTextLabel.caption(), c.headword.empty() ? u"run" : c.headword);
    EXPECT_EQ(w.WordPronTextLabel.caption(), c.phonetic);
    EXPECT_EQ(w.WordChineseTextLabel.caption(), c.headword.empty() ? kNotFound : c.meaning);
}

// Without a closing "$" the meaning runs to the end of the text, less the line break. Without "]"
// all that follows "[" up to the next "$" or the end becomes the phonetic, here "rʌn 跑", and the
// meaning stays empty. A word with no "[" after it, as in "$run" at the very end, is not found.
INSTANTIATE_TEST_SUITE_P(
    Entries, MalformedDictionaryTest,
    ::testing::Values(
        MalformedCase{"last_entry_without_closing_dollar", u"$big[bɪɡ]大的$run[rʌn]跑\r\n", u"run", u"rʌn", u"跑"},
        MalformedCase{"entry_without_closing_bracket", u"$run[rʌn 跑$big[bɪɡ]大的$", u"run", u"rʌn 跑", u""},
        MalformedCase{"last_entry_without_closing_bracket", u"$run[rʌn", u"run", u"rʌn", u""},
        MalformedCase{"word_at_the_very_end", u"$big[bɪɡ]大的$run", u"", u"", u""},
        MalformedCase{"empty_text", u"", u"", u"", u""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WordLibrary, ReadsTheDictionaryAsTheDemoContentShipsIt) {
    WordCard card;
    // The constructor has already written a lib.dll, so without overwrite_existing the copy would
    // fail. The dictionary in memory changes only with the load that follows.
    std::filesystem::copy_file(std::filesystem::path(SORVANE_FIXTURES) / "engine" / "lib-demo.dll",
                               card.app.At({u"lib.dll"}), std::filesystem::copy_options::overwrite_existing);
    card.app.engine.LoadWordLibrary();
    EXPECT_TRUE(card.app.host.messageBoxes().empty());

    struct Row {
        std::u16string_view lookup, headword, phonetic, meaning;
    };
    // The rows cover a plain entry, a plural cut to its stem, a match that ignores case and a name
    // stored with a capital.
    for (const Row& row : {Row{u"could", u"could", u"kʊd", u"v. 能；可以（can 的过去式，用于客气的请求）"},
                           Row{u"minutes", u"minute", u"ˈmɪnɪt", u"n. 分钟"},
                           Row{u"i", u"I", u"aɪ", u"pron. 我"},
                           Row{u"Tom", u"Tom", u"tɒm", u"n. 汤姆（男子名）"}}) {
        // Adds the word to the message of a check that fails in this pass of the loop, as the
        // checks are the same for each row.
        SCOPED_TRACE(ToUtf8ForTest(row.lookup));
        card.Show(row.lookup);
        EXPECT_EQ(card.app.w.WordEnglishTextLabel.caption(), row.headword);
        EXPECT_EQ(card.app.w.WordPronTextLabel.caption(), row.phonetic);
        EXPECT_EQ(card.app.w.WordChineseTextLabel.caption(), row.meaning);
    }
}

TEST(WordLibrary, AMissingDictionaryIsNamedOnceAndEveryWordIsNotFound) {
    WordCard card;
    // The constructor's load succeeded, so WordLibText is full at this point. The failed load must
    // empty it and not keep the old entries: "run" was an entry before and is not found
    // afterwards.
    std::filesystem::remove(card.app.At({u"lib.dll"}));
    card.app.engine.LoadWordLibrary();
    // ASSERT ends the test here if there is no message, so the [0] below can't read past the end
    // of the list.
    ASSERT_EQ(card.app.host.messageBoxes().size(), 1u);
    EXPECT_NE(card.app.host.messageBoxes()[0].text.find(u"lib.dll"), std::u16string::npos);
    EXPECT_EQ(card.app.w.WordLibText, u"");
    card.Show(u"run");
    EXPECT_EQ(card.app.w.WordChineseTextLabel.caption(), kNotFound);
}

struct PlacementCase {
    const char* name;
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
    std::u16string_view word;
    // The cursor is in screen pixels, while the sizes and places below are in twips, 15 to the
    // pixel. The card's left and top count from the window's corner, so the window's own position
    // is subtracted.
    platform::PixelPoint cursor;
    forms::Twips width, left, top;
};

class CardPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The window stands at (1500, 1200), 12000 × 8550 twips: pixels 100 to 900 across, 80 to 650 down.
// "internationalization" is 20 × 142.5 = 2850 wide, so its link (540 wide) ends at
// 195 + 2850 + 90 + 540 = 3675 and the card is 3750 wide.
TEST_P(CardPlacementTest, OpensBelowRightOfTheCursorUnlessTheWindowEndsThere) {
    const PlacementCase& c = GetParam();
    WordCard card;
    trainer::Form1& w = card.app.w;
    // The window and the cursor are set before Show, because the card's place is worked out while
    // the word is shown.
    w.setLeft(1500);
    w.setTop(1200);
    w.setWidth(12000);
    w.setHeight(8550);
    card.app.host.setCursorPos(c.cursor);
    card.Show(c.word);

    // 2295 is the least width. For "Run" the link would end near 195 + 428 + 90 + 540 = 1253, and
    // even with the 75 beyond it that the long word gets, this stays far below 2295. The height is
    // 1350 for either width.
    EXPECT_EQ(w.WordPicture.width(), c.width);
    EXPECT_EQ(w.Shape1.width(), c.width);
    EXPECT_EQ(w.WordPicture.height(), 1350);
    EXPECT_EQ(w.WordPicture.left(), c.left);
    EXPECT_EQ(w.WordPicture.top(), c.top);
}

// Each direction is decided by itself: near the right edge only the left changes and the top stays
// 2030, and near the bottom edge only the top changes and the left stays 3230. Above the cursor a
// gap of 210 remains, as 6840 + 1350 = 8190 against the cursor's 8400.
INSTANTIATE_TEST_SUITE_P(
    Cursor, CardPlacementTest,
    ::testing::Values(
        // 15 × 300 − 1500 + 230, 15 × 200 − 1200 + 230.
        PlacementCase{"below_right", u"run", {300, 200}, 2295, 3230, 2030},
        // 11930 + 2295 > 12000: left of the cursor, touching it: 13200 − 1500 − 2295.
        PlacementCase{"near_the_right_edge", u"run", {880, 200}, 2295, 9405, 2030},
        // 8630 + 1350 > 8550: above the cursor: 9600 − 210 − 1200 − 1350.
        PlacementCase{"near_the_bottom_edge", u"run", {300, 640}, 2295, 3230, 6840},
        PlacementCase{"long_headword", u"internationalization", {300, 200}, 3750, 3230, 2030},
        // 9230 + 3750 > 12000, though the narrow card would fit: 10500 − 1500 − 3750.
        PlacementCase{"long_headword_near_the_right_edge", u"internationalization", {700, 200}, 3750, 5250, 2030},
        // The card is not kept inside the window's left edge.
        PlacementCase{"left_of_the_window", u"run", {50, 200}, 2295, -520, 2030}),
    [](const auto& row) { return std::string(row.param.name); });

// The width is worked out anew for each word and is not kept as a maximum: 3750 for the long word
// goes back to 2295.
TEST(WordCard, ACardFoundAfterALongOneNarrowsAgain) {
    WordCard card;
    card.Show(u"internationalization");
    card.Show(u"run");
    EXPECT_EQ(card.app.w.WordPicture.width(), 2295);
    EXPECT_EQ(card.app.w.Shape1.width(), 2295);
}

// The recording follows the headword on the card: "running" shows "Run", and run.wav is found
// although its case differs. ReadWord only starts a wait; nothing is opened after 9 steps of the
// clock and the file is opened at the tenth. The second call adds no second playback, and the
// timer is off once the tick is done.
TEST(ReadWord, PlaysTheRecordingOfTheWordTheCardShowsOnTheTickOnce) {
    WordCard card;
    const std::u16string run = card.AddRecording(u"r", u"run.wav");  // the card shows "Run"
    card.Show(u"running");
    card.app.engine.ReadWord();
    card.app.engine.ReadWord();
    card.app.host.advance(9);
    EXPECT_EQ(card.app.w.WindowsMediaPlayer2.url(), u"");

    card.app.host.advance(1);
    EXPECT_EQ(card.app.w.WindowsMediaPlayer2.url(), run);
    EXPECT_EQ(card.app.w.WindowsMediaPlayer2.playState(), media::PlayState::Playing);
    EXPECT_EQ(card.WordPlayerOpens().size(), 1u);
    EXPECT_FALSE(card.app.w.Timer1.enabled());
}

TEST(ReadWord, AWordNotFoundStopsTheWordStillSoundingAndItsOwnRecordingIsTried) {
    WordCard card;
    card.AddRecording(u"r", u"run.wav");
    const std::u16string tom = card.AddRecording(u"t", u"Tom.wav");
    card.Show(u"run");
    card.app.engine.ReadWord();
    card.app.host.advance(10);
    ASSERT_EQ(card.app.w.WindowsMediaPlayer2.playState(), media::PlayState::Playing);

    card.Show(u"Tom");
    EXPECT_EQ(card.app.w.WordChineseTextLabel.caption(), kNotFound);
    // Looking up the next word is enough to stop the old recording; ReadWord has not been called
    // again at this point.
    EXPECT_EQ(card.app.w.WindowsMediaPlayer2.playState(), media::PlayState::Stopped);

    // A word without an entry still has its recording tried, under the folder of its first letter
    // in lower case, here Word/t/Tom.wav.
    card.app.engine.ReadWord();
    card.app.host.advance(10);
    EXPECT_EQ(card.app.w.WindowsMediaPlayer2.url(), tom);
}

// Mended: the word on the card went into the recording's path as it stood, so a word key could
// name a file outside the app folder; now such a word, like a missing recording, plays nothing and
// stops the word before it.
TEST(ReadWord, AWordThatWouldLeaveTheAppFolderOrHasNoRecordingPlaysNothing) {
    for (std::u16string_view word : {u"..", u"../secret", u"a\\..\\..\\secret", u"a/../../secret", u"zzz"}) {
        SCOPED_TRACE(ToUtf8ForTest(word));
        // A new window for each word, so that neither the address nor the number of opens is
        // carried over from the word before.
        WordCard card;
        card.AddRecording(u"r", u"run.wav");
        card.Show(u"run");
        card.app.engine.ReadWord();
        card.app.host.advance(10);

        // Sets the caption directly, since ReadWord takes the word from this label; a lookup is
        // not needed to put the odd text there.
        card.app.w.WordEnglishTextLabel.setCaption(std::u16string(word));
        card.app.engine.ReadWord();
        card.app.host.advance(10);
        // The address is cleared, and the count of 1 is the first "run" alone, so the second
        // ReadWord opened nothing.
        EXPECT_EQ(card.app.w.WindowsMediaPlayer2.url(), u"");
        EXPECT_EQ(card.WordPlayerOpens().size(), 1u);
    }
}

struct LinkCase {
    const char* name;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
    std::u16string_view word;
    std::string_view segment;  // empty: nothing opened
};

class WebWordFindTest : public ::testing::TestWithParam<LinkCase> {};

// Mended: the word went into the address as it stood, so a word could change what was opened; now
// it is one percent-encoded path segment of the dictionary's address.
TEST_P(WebWordFindTest, PressMovesTheLinkAndReleaseOpensTheWordsPage) {
    const LinkCase& c = GetParam();
    WordCard card;
    trainer::Form1& w = card.app.w;
    card.Show(u"run");
    w.WordEnglishTextLabel.setCaption(std::u16string(c.word));
    // ShowWordCard leaves the card hidden, so the window and the card are made visible before the
    // host delivers mouse events to the link.
    w.show();
    w.WordPicture.setVisible(true);
    const forms::Twips left = w.WebWordFindLabel.left();
    const forms::Twips top = w.WebWordFindLabel.top();

    // The right button is used, so this also shows that the link does not depend on the left one.
    // The press only shifts the link by 15 twips; the page is opened on release, when the link
    // returns to its place.
    card.app.host.press(w.WebWordFindLabel, forms::kRightButton);
    EXPECT_EQ(w.WebWordFindLabel.left(), left + 15);
    EXPECT_EQ(w.WebWordFindLabel.top(), top + 15);
    EXPECT_TRUE(card.app.host.openedUrls().empty());

    card.app.host.release(w.WebWordFindLabel, forms::kRightButton);
    EXPECT_EQ(w.WebWordFindLabel.left(), left);
    EXPECT_EQ(w.WebWordFindLabel.top(), top);
    // With an empty segment nothing is opened and no message appears, yet the link has still moved
    // back.
    if (c.segment.empty()) {
        EXPECT_TRUE(card.app.host.openedUrls().empty());
    } else {
        EXPECT_EQ(card.app.host.openedUrls(), std::vector<std::string>{std::string(kDictionaryPage) + std::string(c.segment)});
    }
    EXPECT_TRUE(card.app.host.messageBoxes().empty());
}

// A "%" in the word is itself encoded, so "%2F" becomes "%252F" and is not taken for a slash.
// Chinese is encoded byte by byte in UTF-8, three bytes to each of these characters.
// Percent-encoding leaves dots as they are, so ".." would still mean the parent path, and it opens
// nothing, like the empty word.
INSTANTIATE_TEST_SUITE_P(
    Words, WebWordFindTest,
    ::testing::Values(LinkCase{"plain_word", u"Run", "Run"}, LinkCase{"space", u"New York", "New%20York"},
                      LinkCase{"path_query_and_fragment", u"a/../b?c=1#d", "a%2F..%2Fb%3Fc%3D1%23d"},
                      LinkCase{"backslash_and_percent", u"a\\b%2F", "a%5Cb%252F"},
                      LinkCase{"chinese", u"咖啡", "%E5%92%96%E5%95%A1"}, LinkCase{"dot_segment", u"..", ""},
                      LinkCase{"empty", u"", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WebWordFind, APageThatCannotBeOpenedIsReported) {
    WordCard card;
    card.Show(u"run");
    // The failure is arranged before the click. The two handlers are called directly, press before
    // release, so the window need not be visible.
    card.app.host.setOpenUrlResult(
        platform::ServiceResult::failed(platform::ServiceResult::Failure::NoHandler, "no browser"));
    card.app.engine.WebWordFindLabel_MouseDown();
    card.app.engine.WebWordFindLabel_MouseUp();
    ASSERT_EQ(card.app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(card.app.host.messageBoxes()[0].title, u"提示");
}

}  // namespace
}  // namespace engine_test
