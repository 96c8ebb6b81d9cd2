// The word dictionary, the word card at the mouse cursor, the word recordings and the card's link
// to an online dictionary.
//
// The dictionary text is "$" Headword "[" Phonetic "]" Meaning, entry after entry, closed by "$";
// content::WordLibrary finds an entry's place in it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "content/lesson_text.h"
#include "engine/content_files.h"
#include "engine/lesson_engine.h"
#include "platform/host.h"
#include "platform/text/content_path.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"

namespace engine {

namespace {

constexpr std::u16string_view kWordLibFile = u"lib.dll";
constexpr std::u16string_view kWordFolder = u"Word";
constexpr std::u16string_view kNotFound = u"<没找到!>";
constexpr char16_t kEntryOpen = u'$';
constexpr char16_t kPhoneticOpen = u'[';
constexpr char16_t kPhoneticClose = u']';

// The online dictionary's word page: the word, percent-encoded, is its last path segment.
constexpr std::string_view kOnlineDictionaryPage =
    "https://dictionary.cambridge.org/dictionary/english-chinese-simplified/";

constexpr forms::Twips kCardWidth = 2295;
constexpr forms::Twips kLinkGap = 90;      // between the word and the link
constexpr forms::Twips kLinkMargin = 75;   // between the link and a widened card's right edge
constexpr forms::Twips kTwipsPerPixel = 15;
constexpr forms::Twips kBelowCursor = 230;
constexpr forms::Twips kAboveCursor = 210;
constexpr forms::Twips kLinkPress = 15;

// The fallbacks for an inflected form: cut `cut` characters off the end, then add `add`.
struct Candidate {
    std::size_t cut = 0;
    std::u16string_view add;
};
struct SuffixRule {
    std::u16string_view ending;
    std::array<Candidate, 4> candidates;
    std::size_t count;
};
// The endings end in five different letters, so at most one applies; compared with case.
constexpr SuffixRule kSuffixRules[] = {
    {u"ing", {{{3, u""}, {3, u"e"}, {4, u""}}}, 3},
    {u"er", {{{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}}, 4},
    {u"est", {{{3, u""}, {2, u""}, {4, u"y"}}}, 3},
    {u"s", {{{1, u""}, {2, u""}, {3, u"y"}}}, 3},
    {u"ed", {{{2, u""}, {2, u"e"}, {3, u"y"}, {3, u""}}}, 4},
};

struct WordEntry {
    std::u16string_view headword;
    std::u16string_view phonetic;
    std::u16string_view meaning;
};

// The entry that opens at `pos`, up to the next "$". A last entry without its closing "$" runs to
// the end of the text, and one without "]" has its phonetics run to its end: a malformed
// dictionary shows what it holds and never reads outside its text.
WordEntry EntryAt(std::u16string_view lib, std::size_t pos) {
    const std::size_t next = text::Find(lib, kEntryOpen, pos + 1);
    const std::u16string_view entry =
        next != 0 ? text::Range(lib, pos, next - 1) : content::WithoutTrailingLineBreaks(text::From(lib, pos));
    const std::size_t open = text::Find(entry, kPhoneticOpen);
    const std::size_t close = text::Find(entry, kPhoneticClose, open + 1);
    WordEntry e;
    e.headword = text::Range(entry, 2, open - 1);
    e.phonetic = close != 0 ? text::Range(entry, open + 1, close - 1) : text::From(entry, open + 1);
    e.meaning = close != 0 ? text::From(entry, close + 1) : std::u16string_view();
    return e;
}

// The link stands 90 twips right of the word, whatever width the word has just taken.
void MoveLink(trainer::Form1& w) {
    w.WebWordFindLabel.setLeft(w.WordEnglishTextLabel.left() + w.WordEnglishTextLabel.width() + kLinkGap);
}

// One search for `word`: on a match the card shows the entry; WordMatchPos says whether it matched.
void SearchWord(trainer::Form1& w, std::u16string_view word) {
    w.WordMatchPos = w.WordLibText.find(word);
    if (w.WordMatchPos == 0) return;
    const WordEntry entry = EntryAt(w.WordLibText.text(), w.WordMatchPos);
    w.WordEnglishTextLabel.setCaption(std::u16string(entry.headword));
    MoveLink(w);
    w.WordPronTextLabel.setCaption(std::u16string(entry.phonetic));
    w.WordChineseTextLabel.setCaption(std::u16string(entry.meaning));
}

// The first code point of a word: a character outside the basic plane keeps both its halves.
std::u16string_view FirstCharacter(std::u16string_view word) {
    if (word.empty()) return {};
    const bool pair =
        word.size() >= 2 && word[0] >= 0xD800 && word[0] <= 0xDBFF && word[1] >= 0xDC00 && word[1] <= 0xDFFF;
    return word.substr(0, pair ? 2 : 1);
}

// Percent-encodes every byte of the word's UTF-8 but the unreserved characters, so no word can add
// a path, a query or another host to the address.
std::string EncodePathSegment(std::u16string_view word) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text::ToUtf8(word)) {
        const auto b = static_cast<unsigned char>(ch);
        const bool unreserved = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

}  // namespace

void LessonEngine::LoadWordLibrary() {
    const text::ContentPath path = text::JoinContentPath(w.host().appFolder(), {kWordLibFile}, text::PathUse::Read);
    text::LoadedDocument loaded =
        path.ok() ? text::LoadDocument(path.path) : text::LoadedDocument{path.status, {}};
    if (loaded.ok()) {
        w.WordLibText = std::move(loaded.document.text);
        return;
    }
    // Without the dictionary every word is not found; the learner should know why.
    w.WordLibText.clear();
    w.host().messageBox(u"无法读取词典文件 lib.dll：" + FileProblemText(loaded.status) + u"本次无法查词。",
                        u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void LessonEngine::LookupWordCaption() { SearchWord(w, w.WordEnglishTextLabel.caption()); }

void LessonEngine::ShowWordCard() {
    const std::u16string word = w.LookupWord;
    SearchWord(w, word);
    if (w.WordMatchPos == 0) {
        for (const SuffixRule& rule : kSuffixRules) {
            if (!word.ends_with(rule.ending)) continue;
            for (std::size_t i = 0; i < rule.count && w.WordMatchPos == 0; ++i) {
                const Candidate& c = rule.candidates[i];
                // A word shorter than the cut has no such candidate.
                if (c.cut > word.size()) continue;
                w.WordEnglishTextLabel.setCaption(std::u16string(text::Head(word, word.size() - c.cut)) +
                                                  std::u16string(c.add));
                LookupWordCaption();
            }
            break;
        }
    }
    if (w.WordMatchPos == 0) {
        w.WordEnglishTextLabel.setCaption(word);
        MoveLink(w);
        w.WordPronTextLabel.setCaption(u"");
        w.WordChineseTextLabel.setCaption(std::u16string(kNotFound));
        w.WindowsMediaPlayer2.stop();
    }

    // A long headword pushes the link out: the card widens to keep it inside.
    forms::Twips width = kCardWidth;
    const forms::Twips link_end = w.WebWordFindLabel.left() + w.WebWordFindLabel.width();
    if (link_end > kCardWidth) width = link_end + kLinkMargin;
    w.WordPicture.setWidth(width);
    w.Shape1.setWidth(width);

    // Below right of the cursor; left of it or above it where the window ends.
    const platform::PixelPoint cursor = w.host().cursorPos();
    const forms::Twips x = kTwipsPerPixel * cursor.x;
    const forms::Twips y = kTwipsPerPixel * cursor.y;
    const forms::Twips height = w.WordPicture.height();
    forms::Twips left = x - w.left() + kBelowCursor;
    if (left + width > w.width()) left = x - w.left() - width;
    forms::Twips top = y - w.top() + kBelowCursor;
    if (top + height > w.height()) top = y - kAboveCursor - w.top() - height;
    w.WordPicture.setLeft(left);
    w.WordPicture.setTop(top);
}

void LessonEngine::ReadWord() { w.Timer1.setEnabled(true); }

void LessonEngine::Timer1_Timer() {
    w.Timer1.setEnabled(false);
    // The word the card shows now: its letter's folder, its own name. A name that would leave the
    // app folder, or a recording that is not there, plays nothing and stops the word before it.
    const std::u16string& word = w.WordEnglishTextLabel.caption();
    const text::ContentPath file = text::JoinContentPath(
        w.host().appFolder(), {kWordFolder, FirstCharacter(word), word + u".wav"}, text::PathUse::Read);
    w.WindowsMediaPlayer2.setUrl(file.ok() ? PathText(file.path) : std::u16string());
}

void LessonEngine::WebWordFindLabel_MouseDown() {
    w.WebWordFindLabel.setLeft(w.WebWordFindLabel.left() + kLinkPress);
    w.WebWordFindLabel.setTop(w.WebWordFindLabel.top() + kLinkPress);
}

void LessonEngine::WebWordFindLabel_MouseUp() {
    w.WebWordFindLabel.setLeft(w.WebWordFindLabel.left() - kLinkPress);
    w.WebWordFindLabel.setTop(w.WebWordFindLabel.top() - kLinkPress);
    // "." and ".." would name another page of the site, even encoded; an empty word names none.
    const std::u16string& word = w.WordEnglishTextLabel.caption();
    if (word.empty() || word == u"." || word == u"..") return;
    const std::string address = std::string(kOnlineDictionaryPage) + EncodePathSegment(word);
    const platform::ServiceResult opened = w.host().openUrl(address);
    if (!opened.ok())
        w.host().messageBox(u"无法打开在线词典的网页。", u"提示", platform::MessageIcon::Information,
                            platform::MessageButtons::Ok);
}

}  // namespace engine
