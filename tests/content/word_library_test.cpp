/*
 * Checks the dictionary search against a slow but plain reference: FirstMatchByDefinition scans
 * the text from its start, and WordLibrary::find must give the same 1-based place, or 0. Small
 * dictionaries cover the edge cases, a generated one covers a crowded index, and the last test
 * changes the text between searches. As most expected values come from the scan, a change to the
 * search rule has to be made there as well.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/word_library.h"
#include "support/printers.h"

namespace {

char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// What a search must answer: the 1-based place of the first "$" word "[" in the text, letters A-Z
// compared without regard to case; 0 when there is none.
std::size_t FirstMatchByDefinition(std::u16string_view lib, std::u16string_view word) {
    if (word.empty()) return 0;
    // The 2 leaves room for the "$" and the "[". Adding on the left, rather than subtracting from
    // lib.size(), keeps the unsigned arithmetic from wrapping when the text is shorter than the
    // word.
    for (std::size_t at = 0; at + word.size() + 2 <= lib.size(); ++at) {
        if (lib[at] != u'$' || lib[at + 1 + word.size()] != u'[') continue;
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) same = Fold(lib[at + 1 + i]) == Fold(word[i]);
        if (same) return at + 1;
    }
    return 0;
}

// The views point at string literals, which outlive the stored parameters.
struct SearchCase {
    const char* name;
    std::u16string_view lib;
    std::u16string_view word;
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class WordLibrarySearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WordLibrarySearch, AnswersWhatAScanOfTheTextAnswers) {
    const SearchCase& c = GetParam();
    const content::WordLibrary lib{std::u16string(c.lib)};
    EXPECT_EQ(lib.find(c.word), FirstMatchByDefinition(c.lib, c.word));
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, WordLibrarySearch,
    ::testing::Values(
        SearchCase{"first_entry_wins_whatever_its_case", u"$Run[rʌn]v.$run[rʌn]n.$", u"RUN"},
        SearchCase{"later_word_found", u"$big[b]大$baby[b]婴儿$", u"baby"},
        SearchCase{"prefix_of_a_headword_is_not_it", u"$running[r]跑$", u"run"},
        SearchCase{"headword_longer_than_the_word", u"$run[r]跑$", u"running"},
        SearchCase{"word_not_there", u"$run[r]跑$", u"walk"},
        SearchCase{"no_closing_dollar", u"$big[b]大$run[r]跑\r\n", u"run"},
        SearchCase{"no_bracket_after_the_headword", u"$run$run[r]跑$", u"run"},
        SearchCase{"word_at_the_very_end", u"$big[b]大$run", u"run"},
        SearchCase{"empty_headword_entry", u"$[x]y$a[b]c$", u"a"},
        SearchCase{"word_spanning_two_entries", u"$a[b]x$c[d]y$", u"a[b]x$c"},
        SearchCase{"word_holding_a_bracket", u"$a[b[c]d$", u"a[b"},
        SearchCase{"letters_outside_a_to_z_keep_their_case", u"$Éclair[e]$éclair[e]$", u"éclair"},
        SearchCase{"empty_word", u"$[x]y$", u""},
        SearchCase{"empty_text", u"", u"run"}),
    [](const auto& row) { return std::string(row.param.name); });

// A dictionary large enough that many headwords share index slots, with every headword present in
// two spellings: each search still finds the first entry, and a word next to a headword none.
TEST(WordLibrary, EveryHeadwordOfALargeDictionaryIsFoundAtItsFirstEntry) {
    std::u16string text;
    std::vector<std::u16string> words;
    for (int i = 0; i < 3000; ++i) {
        std::u16string word;
        // Writes i in base 26, lowest digit first: 26 gives "ab" and 27 gives "bb". No two numbers
        // share a word.
        for (int n = i; ; n /= 26) {
            word += static_cast<char16_t>(u'a' + n % 26);
            if (n < 26) break;
        }
        words.push_back(word);
        text += u"$" + word + u"[p]m";
    }
    // Some of these repeat an earlier headword once case is ignored: "Ab" matches "ab", the word
    // for 26, and the earlier place must win.
    for (const std::u16string& word : words) text += u"$" + std::u16string(1, u'A') + word + u"[p]m";
    for (int i = 0; i < 3000; i += 7) {
        std::u16string upper = words[static_cast<std::size_t>(i)];
        upper[0] = static_cast<char16_t>(upper[0] - u'a' + u'A');
        text += u"$" + upper + u"[p]upper";
    }
    text += u"$";
    const content::WordLibrary lib{text};
    for (const std::u16string& word : words) {
        std::u16string upper = word;
        upper[0] = static_cast<char16_t>(upper[0] - u'a' + u'A');
        // For a one-letter headword substr(1) is the empty word, for which the answer is 0.
        for (const std::u16string& w : {word, upper, u"A" + word, word + u"z", word.substr(1)}) {
            // ASSERT ends the test at the first mismatch, so a broken index does not print
            // thousands of failures.
            ASSERT_EQ(lib.find(w), FirstMatchByDefinition(text, w)) << ToUtf8ForTest(w);
        }
    }
}

// The first search runs before the text changes, so places remembered from the old text would show
// up as wrong answers. In the new text "$big[b]大" takes eight characters, which puts the "$" of
// "run" at 9.
TEST(WordLibrary, ASearchAfterTheTextChangesSeesTheNewText) {
    content::WordLibrary lib{u"$run[r]跑$"};
    EXPECT_EQ(lib.find(u"run"), 1u);
    lib = u"$big[b]大$run[r]跑$";
    EXPECT_EQ(lib.find(u"run"), 9u);
    EXPECT_EQ(lib.find(u"big"), 1u);
    lib.clear();
    EXPECT_EQ(lib.find(u"run"), 0u);
}

}  // namespace
