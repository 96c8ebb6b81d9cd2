/*
 * Cuts settings text into fields, reads numbers and truth values from them, and writes values back
 * in the same separator-closed form. Number reading runs through NumberScanner, which copies the
 * accepted characters into an ASCII buffer and leaves the conversion to from_chars, so the locale
 * plays no part. ReadNumberText adds the demand that nothing but blanks follows, and
 * ReadTruthValue falls back on it when the text is neither word.
 */
#include "content/settings_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace content {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string_view TrimBlanks(std::u16string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Walks a field by one program's rule and copies the characters it takes, as ASCII, for from_chars.
class NumberScanner {
public:
    NumberScanner(std::u16string_view text, Program program)
        : text_(text), blanks_anywhere_(program == Program::Trainer), exponent_(program == Program::Trainer) {}

    // Sign, mantissa and exponent must be scanned in this order, since each step continues at pos_
    // and appends to ascii_. For the trainer, "-1 500x" builds "-1500" and returns length 6,
    // leaving the "x" unread.
    LeadingNumber Scan() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        const char16_t sign = Next();
        if (sign == u'-' || sign == u'+') {
            // Only a minus is copied, because from_chars does not accept a leading plus.
            if (sign == u'-') ascii_ += '-';
            ++pos_;
        }
        ScanMantissa();
        // A lone sign or point ends here with found false and length 0.
        if (mantissa_digits_ == 0) return {};
        if (exponent_) ScanExponent();
        return {Convert(), true, end_};
    }

private:
    // The character at the scan position; the trainer's rule steps over blanks first.
    char16_t Next() {
        // This moves pos_ but not end_, so blanks after the number are not counted in its length
        // unless another accepted character follows.
        if (blanks_anywhere_)
            while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
        // The 0 returned at the end of the text is no digit, sign, point or "e", so it stops the
        // scanning loops.
        return pos_ < text_.size() ? text_[pos_] : char16_t{0};
    }

    void ScanMantissa() {
        bool point = false;
        for (char16_t c = Next();; c = Next()) {
            if (IsDigit(c)) {
                ascii_ += static_cast<char>(c);
                ++mantissa_digits_;
                // These counts serve only the magnitude estimate in Convert: "0012" has 2 whole
                // digits, and "0.005" has none but 2 fraction zeros.
                if (!point && (c != u'0' || whole_digits_ > 0)) ++whole_digits_;
                if (point && whole_digits_ == 0 && c == u'0' && !nonzero_) ++fraction_zeros_;
                if (c != u'0') nonzero_ = true;
            } else if (c == u'.' && !point) {
                point = true;
                ascii_ += '.';
            } else {
                return;
            }
            ++pos_;
            // "5." takes its point; a point alone is no number.
            if (mantissa_digits_ > 0) end_ = pos_;
        }
    }

    void ScanExponent() {
        char16_t c = Next();
        if (c != u'e' && c != u'E') return;
        ++pos_;
        // The exponent is gathered apart and joined to ascii_ only once it has a digit, so "1e+"
        // leaves both the buffer and end_ as the mantissa left them.
        std::string exponent = "e";
        bool negative = false;
        c = Next();
        if (c == u'-' || c == u'+') {
            negative = c == u'-';
            if (negative) exponent += '-';
            ++pos_;
        }
        long long value = 0;
        bool any = false;
        for (c = Next(); IsDigit(c); c = Next()) {
            exponent += static_cast<char>(c);
            // The cap keeps a long run of exponent digits from overflowing value; the digits
            // themselves still all go to from_chars.
            value = std::min<long long>(value * 10 + (c - u'0'), kExponentCap);
            any = true;
            ++pos_;
        }
        if (!any) return;  // "1e" reads 1: the "e" is the first other character
        ascii_ += exponent;
        exponent_value_ = negative ? -value : value;
        end_ = pos_;
    }

    // On an out-of-range result from_chars leaves value untouched and does not say which way it
    // failed. "1e400" has magnitude 1 + 400, so it becomes infinity; "0.001e-400" has -2 - 400, so
    // it becomes 0.
    double Convert() const {
        double value = 0;
        const auto [ptr, ec] = std::from_chars(ascii_.data(), ascii_.data() + ascii_.size(), value);
        if (ec != std::errc::result_out_of_range) return value;
        // Too large or too small for a double: tell which from the decimal magnitude.
        const long long magnitude =
            (whole_digits_ > 0 ? whole_digits_ : -fraction_zeros_) + exponent_value_;
        const bool negative = !ascii_.empty() && ascii_.front() == '-';
        if (magnitude > 0) return negative ? -std::numeric_limits<double>::infinity()
                                           : std::numeric_limits<double>::infinity();
        return 0.0;
    }

    // Far beyond any double's exponent, and far from overflowing the sum in Convert.
    static constexpr long long kExponentCap = 1'000'000'000'000LL;

    std::u16string_view text_;
    bool blanks_anywhere_;
    bool exponent_;
    std::size_t pos_ = 0;
    // One past the last character that belongs to the number; it trails pos_ when blanks or an
    // unfinished exponent were passed over.
    std::size_t end_ = 0;
    std::string ascii_;
    long long mantissa_digits_ = 0;
    long long whole_digits_ = 0;    // digits before the point, leading zeros left out
    long long fraction_zeros_ = 0;  // zeros after the point before the first other digit
    bool nonzero_ = false;
    long long exponent_value_ = 0;
};

}  // namespace

// Two separators in a row give an empty field, which still counts, so later fields keep their
// numbers. With "*" and a count of 3, "1**3" gives "1" and an empty field; the unclosed "3" is
// left out.
std::vector<std::u16string_view> CutFields(std::u16string_view text, char16_t separator, std::size_t count) {
    std::vector<std::u16string_view> fields;
    std::size_t start = 0;
    while (fields.size() < count) {
        const std::size_t at = text.find(separator, start);
        if (at == std::u16string_view::npos) break;
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return fields;
}

// Both the text and the states array stay the caller's and must outlive this object, which holds
// only views of them. The size of states sets how many fields are cut.
SettingsFields::SettingsFields(std::u16string_view text, char16_t separator, std::span<FieldState> states)
    : fields_(CutFields(text, separator, states.size())), states_(states) {
    for (FieldState& state : states_) state = FieldState::Read;
}

// k must lie between 1 and the size of states. A state changes only when its field is asked for,
// so a missing field that is never taken still says Read.
std::optional<std::u16string_view> SettingsFields::take(std::size_t k) {
    if (k > fields_.size()) {
        states_[k - 1] = FieldState::Missing;
        return std::nullopt;
    }
    return fields_[k - 1];
}

LeadingNumber ReadLeadingNumber(std::u16string_view text, Program program) {
    return NumberScanner(text, program).Scan();
}

std::optional<double> ReadNumberText(std::u16string_view text, Program program) {
    const LeadingNumber n = ReadLeadingNumber(text, program);
    if (!n.found || !std::isfinite(n.value)) return std::nullopt;
    // The remainder is judged after the program's own rule has stopped: "1 500" passes as 1500 for
    // the trainer, but the bar stops after the "1" and the leftover "500" refuses it.
    if (!TrimBlanks(text.substr(n.length)).empty()) return std::nullopt;
    return n.value;
}

std::optional<long long> RoundHalfEven(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::floor(value);
    const double fraction = value - whole;  // exact for doubles
    double rounded = whole;
    // Working up from the floor handles negatives too: -2.5 has floor -3 and fraction 0.5, and as
    // -3 is odd the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) rounded = whole + 1.0;
    // 2^63 is exact as a double; the long long range is [-2^63, 2^63).
    constexpr double kLimit = 9223372036854775808.0;
    // Tested before the cast, because converting a double outside the integer's range is undefined
    // behaviour.
    if (rounded < -kLimit || rounded >= kLimit) return std::nullopt;
    return static_cast<long long>(rounded);
}

std::optional<bool> ReadTruthValue(std::u16string_view text) {
    const std::u16string_view t = TrimBlanks(text);
    // Only the field's letters are folded, so the word passed in must be lower case.
    auto equals_ignoring_case = [&](std::u16string_view word) {
        if (t.size() != word.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            char16_t c = t[i];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals_ignoring_case(u"true")) return true;
    if (equals_ignoring_case(u"false")) return false;
    // The trainer's number rule applies whichever program asks, so "1 0" reads as 10 and is true.
    if (const auto number = ReadNumberText(t, Program::Trainer)) return *number != 0.0;
    return std::nullopt;
}

std::u16string WriteNumber(double value) {
    // Negative zero compares equal to 0.0, so it is caught here and never written as "-0".
    if (!std::isfinite(value) || value == 0.0) return u"0";
    // Fixed notation, shortest digits that round-trip: a double needs at most 309 whole digits
    // and 767 fraction digits.
    std::array<char, 1100> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed);
    if (ec != std::errc{}) return u"0";
    // The iterator-pair constructor widens each char, which is exact as to_chars writes only ASCII
    // here.
    return std::u16string(buffer.data(), end);
}

// The separator is written even after an empty value, so the following values keep their field
// numbers when CutFields reads the text back.
void SettingsWriter::text(std::u16string_view value) {
    for (char16_t c : value)
        if (c != separator_) out_ += c;
    out_ += separator_;
}

}  // namespace content
