/*
 * Extracts the text of an RTF document in one forward pass, without building a tree. Reader takes
 * the input byte by byte in Step, sends control words through ControlWord to Act, and gives text
 * bytes to a decoder set to the code page of the current font. What a closing brace must undo
 * lives in group_ and is saved on stack_; the document's code page and the font table hold for the
 * whole document. The decoder is flushed at each brace and before a character is appended
 * directly, which keeps the text in order.
 */
#include "platform/text/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/codepage.h"

namespace text {

namespace {

// Page falls back to this number and its result is dereferenced unchecked, so CodePage::Find must
// know it.
constexpr unsigned kDefaultCodePage = 1252;

// Where the text of a group goes. Nested groups inherit it through the copy of Group, so all that
// lies inside a skipped group is skipped too, unless a font table starts there.
enum class Dest : std::uint8_t { Text, Skip, FontTable };

enum class Word : std::uint8_t {
    SkipDest, FontTable, Font, FontCharset, FontCodePage, DefaultFont, Plain,
    AnsiCodePage, Ansi, Mac, Pc, Pca, Uc, Unicode, Bin, Par, Line, Char,
};

struct WordAction {
    Word word;
    char16_t ch = 0;  // for Word::Char
};

// Built on first use and only read afterwards. The keys are views of string literals, so they stay
// valid, and lookups are case-sensitive. A word that is not listed has no effect beyond using up
// one fallback character.
const std::unordered_map<std::string_view, WordAction>& Words() {
    static const std::unordered_map<std::string_view, WordAction> words = [] {
        std::unordered_map<std::string_view, WordAction> w;
        // Destinations whose text is not part of the document body.
        for (std::string_view d :
             {"colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
              "footerl", "footerr", "footerf", "footnote", "annotation", "object", "objdata", "fldinst",
              "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata",
              "colorschememapping", "latentstyles", "datastore", "generator", "pntext", "pntxta", "pntxtb",
              "listtext", "filetbl", "shp", "shpinst", "shppict", "nonshppict", "bkmkstart", "bkmkend", "xe",
              "tc", "txe", "template", "private", "userprops", "docvar", "pgdsctbl", "atnid", "atnauthor"})
            w.emplace(d, WordAction{Word::SkipDest});
        w.emplace("fonttbl", WordAction{Word::FontTable});
        w.emplace("f", WordAction{Word::Font});
        w.emplace("fcharset", WordAction{Word::FontCharset});
        w.emplace("cpg", WordAction{Word::FontCodePage});
        w.emplace("deff", WordAction{Word::DefaultFont});
        w.emplace("plain", WordAction{Word::Plain});
        w.emplace("ansicpg", WordAction{Word::AnsiCodePage});
        w.emplace("ansi", WordAction{Word::Ansi});
        w.emplace("mac", WordAction{Word::Mac});
        w.emplace("pc", WordAction{Word::Pc});
        w.emplace("pca", WordAction{Word::Pca});
        w.emplace("uc", WordAction{Word::Uc});
        w.emplace("u", WordAction{Word::Unicode});
        w.emplace("bin", WordAction{Word::Bin});
        w.emplace("par", WordAction{Word::Par});
        w.emplace("line", WordAction{Word::Line});
        const std::pair<std::string_view, char16_t> chars[] = {
            {"tab", u'\t'},      {"emdash", u'\u2014'},  {"endash", u'\u2013'},    {"emspace", u'\u2003'},
            {"enspace", u'\u2002'}, {"qmspace", u'\u2005'}, {"bullet", u'\u2022'}, {"lquote", u'\u2018'},
            {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"zwj", u'\u200D'},
            {"zwnj", u'\u200C'},   {"ltrmark", u'\u200E'}, {"rtlmark", u'\u200F'}};
        for (const auto& [name, ch] : chars) w.emplace(name, WordAction{Word::Char, ch});
        return w;
    }();
    return words;
}

// Code page of a font character set; 0 where the document's code page applies (ANSI, DEFAULT, SYMBOL
// and anything unknown), since writers in a Chinese document often tag Chinese fonts as ANSI.
unsigned CharsetCodePage(int charset) {
    // A font tagged 134 has its bytes read in code page 936, whatever the document's own code page
    // is; a result of 0 leaves the choice to UsePageOfFont.
    switch (charset) {
        case 128: return 932;
        case 129: return 949;
        case 130: return 1361;
        case 134: return 936;
        case 136: return 950;
        case 161: return 1253;
        case 162: return 1254;
        case 163: return 1258;
        case 177: return 1255;
        case 178: return 1256;
        case 186: return 1257;
        case 204: return 1251;
        case 222: return 874;
        case 238: return 1250;
        default: return 0;
    }
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for anything but a hex digit, by which Control recognises a broken "\'xx".
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The state that a closing brace restores. OpenGroup saves a copy and goes on with the same
// values, so a nested group starts with its parent's settings.
struct Group {
    Dest dest = Dest::Text;
    int uc = 1;     // fallback characters that follow each \uN
    int font = -1;  // -1: the default font
};

// Serves for one Run, which moves the result out. It keeps only a view of the input, so the bytes
// must outlive it.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in), decoder_(*Page(kDefaultCodePage), result_.text) {
        result_.text.reserve(in.size() / 2);
    }

    RtfText Run() {
        while (pos_ < in_.size() && !done_) Step();
        decoder_.Flush();
        result_.undecodable = decoder_.undecodable();
        std::u16string& out = result_.text;
        // Equal sizes mean that nothing followed the last \par. For "a\par b\par" the text is "a",
        // CR LF, "b", CR LF; both sizes are 6, and cutting to 4 drops the final CR LF. A closing
        // \line does not move last_par_end_ and is kept.
        if (last_par_end_ == out.size() && out.size() >= 2) out.resize(out.size() - 2);
        return std::move(result_);
    }

private:
    static const CodePage* Page(unsigned number) {
        const CodePage* page = number == 0 ? nullptr : CodePage::Find(number);
        return page != nullptr ? page : CodePage::Find(kDefaultCodePage);
    }

    // Outside the document's group, or inside a group too deep to read: nothing counts.
    bool Outside() const { return !in_document_ || overflow_ > 0; }
    bool Skipping() const { return Outside() || group_.dest != Dest::Text; }

    // Takes at least one byte on each call, so the loop in Run always ends.
    void Step() {
        const char c = in_[pos_++];
        switch (c) {
            case '{': OpenGroup(); break;
            case '}': CloseGroup(); break;
            case '\\': Control(); break;
            case '\r':
            case '\n': break;  // line ends of the RTF source are not text
            default: TextByte(static_cast<unsigned char>(c)); break;
        }
    }

    void OpenGroup() {
        decoder_.Flush();
        fallback_left_ = 0;
        if (!in_document_) {
            in_document_ = true;  // the document's own group
            return;
        }
        // The stack holds only the parents, so its size plus one is the present depth: with 255
        // saved the depth is 256 and the next group is too deep. From then on braces are only
        // counted, to find where reading resumes.
        if (overflow_ > 0 || stack_.size() + 1 >= kMaxRtfGroupDepth) {
            ++overflow_;
            result_.too_deep = true;
            return;
        }
        stack_.push_back(group_);
    }

    void CloseGroup() {
        decoder_.Flush();
        fallback_left_ = 0;
        // Groups that were too deep were never pushed, so popping for them would restore the wrong
        // state.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty()) {
            done_ = true;  // the document's group closed: what follows is not part of it
            return;
        }
        group_ = stack_.back();
        stack_.pop_back();
    }

    // True when this character belongs to the fallback of the last \uN, which is skipped.
    bool TakeFallback() {
        if (fallback_left_ == 0) return false;
        --fallback_left_;
        return true;
    }

    void TextByte(unsigned char b) {
        if (Skipping() || TakeFallback()) return;
        // Tested after the fallback, so a control byte that stands as a fallback character is
        // still counted before it is dropped.
        if (b < 0x20) {
            if (b == '\t') Emit(u'\t');
            return;
        }
        // Asked for each byte, as the font or the document's code page may have changed since the
        // last one; it returns early when neither has.
        UsePageOfFont();
        decoder_.Put(b);
    }

    void Emit(char16_t c) {
        // Whatever the decoder still holds belongs before this character.
        decoder_.Flush();
        result_.text += c;
    }

    void LineBreak() {
        Emit(u'\r');
        result_.text += u'\n';
    }

    // Unlike a plain LineBreak, remembers where it ended, so that Run can drop the document's
    // final paragraph mark.
    void Paragraph() {
        LineBreak();
        last_par_end_ = result_.text.size();
    }

    void UsePageOfFont() {
        const int font = group_.font >= 0 ? group_.font : default_font_;
        if (font == page_font_ && doc_code_page_ == page_doc_) return;
        page_font_ = font;
        page_doc_ = doc_code_page_;
        const auto it = font_code_pages_.find(font);
        // The font's own code page comes first, then the document's. Under \ansicpg1252 a font
        // with \fcharset134 is read as 936, while one with \fcharset0 is stored as 0 and read as
        // 1252.
        const unsigned number = it != font_code_pages_.end() && it->second != 0 ? it->second : doc_code_page_;
        decoder_.SetCodePage(*Page(number));
    }

    void Control() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (IsLetter(c)) {
            ControlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            const int hi = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
            const int lo = pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
            // Only the "\'" is dropped here: in "\'4g" the "4g" is still read as text.
            if (hi < 0 || lo < 0) return;
            pos_ += 2;
            // Escaped bytes take the same way as literal ones, so "\'d6\'d0" reaches the decoder
            // as the bytes 0xD6 and 0xD0, one character in code page 936.
            TextByte(static_cast<unsigned char>(hi << 4 | lo));
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            TextByte(static_cast<unsigned char>(c));
            return;
        }
        if (c == '*') {
            // In a group too deep to read, group_ still belongs to the last group that was saved
            // or entered, whose remaining text a change here would lose.
            if (!Outside()) group_.dest = Dest::Skip;
            return;
        }
        if (Skipping() || TakeFallback()) return;
        switch (c) {
            case '\r':
            // A backslash before a source line end acts as \par. With CR LF the CR makes the
            // paragraph and Step drops the LF.
            case '\n': Paragraph(); break;
            case '~': Emit(u'\u00A0'); break;
            case '_': Emit(u'\u2011'); break;
            default: break;  // optional hyphen, index marks and the like show nothing
        }
    }

    void ControlWord() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool has_param = false;
        long long param = 0;
        bool negative = false;
        // A minus sign belongs to the word only when a digit follows; otherwise it stays in the
        // input as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            has_param = true;
            // The cap keeps the product within long long and the result within int for the cast
            // below, however many digits there are.
            param = std::min<long long>(param * 10 + (in_[pos_] - '0'), 1'000'000'000);
            ++pos_;
        }
        if (negative) param = -param;
        // Just one space closes the word and is part of it; a second one is text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

        const auto& words = Words();
        const auto it = words.find(name);
        if (it == words.end()) {
            if (!Skipping()) TakeFallback();
            return;
        }
        Act(it->second, has_param, static_cast<int>(param));
    }

    // The order of the tests matters: \bin acts everywhere, destinations are recognised before the
    // Skip test, and only words in body text can count as fallback or change the settings.
    void Act(const WordAction& action, bool has_param, int param) {
        if (action.word == Word::Bin) {  // binary data: skipped in any destination, braces and all
            const std::size_t n = has_param && param > 0 ? static_cast<std::size_t>(param) : 0;
            // Compares with the bytes left instead of adding first, so an overlong count stops at
            // the end of the input.
            pos_ += n < in_.size() - pos_ ? n : in_.size() - pos_;
            return;
        }
        if (Outside()) return;
        if (group_.dest == Dest::FontTable) {
            FontTableWord(action.word, param);
            return;
        }
        if (action.word == Word::SkipDest) {
            group_.dest = Dest::Skip;
            return;
        }
        // Comes before the Skip test, so a font table marked with "\*" still records its fonts.
        if (action.word == Word::FontTable) {
            group_.dest = Dest::FontTable;
            return;
        }
        if (group_.dest == Dest::Skip) return;
        if (TakeFallback()) return;
        switch (action.word) {
            case Word::Font: group_.font = param; break;
            case Word::Plain: group_.font = -1; break;
            case Word::DefaultFont: default_font_ = param; break;
            // The last of these words wins, so "\ansi\ansicpg936" ends at 936.
            case Word::AnsiCodePage: doc_code_page_ = param > 0 ? static_cast<unsigned>(param) : kDefaultCodePage; break;
            case Word::Ansi: doc_code_page_ = kDefaultCodePage; break;
            case Word::Mac: doc_code_page_ = 10000; break;
            case Word::Pc: doc_code_page_ = 437; break;
            case Word::Pca: doc_code_page_ = 850; break;
            case Word::Uc: group_.uc = param < 0 ? 0 : (param > 8 ? 8 : param); break;
            case Word::Unicode:
                Emit(static_cast<char16_t>(param & 0xFFFF));
                fallback_left_ = group_.uc;
                break;
            case Word::Par: Paragraph(); break;
            case Word::Line: LineBreak(); break;
            case Word::Char: Emit(action.ch); break;
            default: break;
        }
    }

    // \fN picks the entry and the words after it fill it in: "{\f0\fcharset134 SimSun;}" stores
    // 936 for font 0. The name is dropped, as text bytes count only in Dest::Text.
    void FontTableWord(Word word, int param) {
        switch (word) {
            case Word::Font: defining_font_ = param; break;
            case Word::FontCharset: font_code_pages_[defining_font_] = CharsetCodePage(param); break;
            case Word::FontCodePage: font_code_pages_[defining_font_] = param > 0 ? static_cast<unsigned>(param) : 0; break;
            case Word::SkipDest: group_.dest = Dest::Skip; break;
            default: break;
        }
        page_font_ = -2;  // the table may have changed the current font's code page
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    RtfText result_;
    // Declared after result_, as the constructor hands it result_.text, which must exist by then.
    ByteDecoder decoder_;
    Group group_;
    std::vector<Group> stack_;
    bool in_document_ = false;
    // Open groups that were not saved on stack_; while it is above zero nothing is read.
    std::size_t overflow_ = 0;
    bool done_ = false;
    int fallback_left_ = 0;
    // No text reaches this length, so a document without \par loses nothing at its end.
    std::size_t last_par_end_ = static_cast<std::size_t>(-1);
    unsigned doc_code_page_ = kDefaultCodePage;
    int default_font_ = -1;
    int defining_font_ = -1;
    std::unordered_map<int, unsigned> font_code_pages_;
    // -2 forces a fresh choice of code page; -1 would not do, as it stands for a default font that
    // was never named.
    int page_font_ = -2;  // font and document code page the decoder was last set for
    unsigned page_doc_ = 0;
};

}  // namespace

bool IsRtf(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

RtfText ReadRtf(std::string_view rtf) { return Reader(rtf).Run(); }

}  // namespace text
