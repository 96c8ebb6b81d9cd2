#include "content/record_time.h"

#include <cstdint>

namespace content {

namespace {
// Beyond this many digits the mantissa would no longer be exact.
constexpr int kMaxDigits = 15;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
}  // namespace

std::optional<double> ParseSeconds(std::u16string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);

    std::uint64_t mantissa = 0;
    int digits = 0;
    int fraction_digits = 0;
    bool point = false;
    for (char16_t c : s) {
        if (c == u'.' && !point) {
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            if (digits == 0 && c == u'0' && !point) continue;  // leading zeros carry nothing
            if (digits == kMaxDigits) {
                if (point) continue;  // fraction digits past a double's precision change nothing
                return std::nullopt;
            }
            ++digits;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - u'0');
            fraction_digits += point;
        } else {
            return std::nullopt;
        }
    }
    const bool any_digit = s.find_first_of(u"0123456789") != std::u16string_view::npos;
    if (!any_digit) return std::nullopt;

    // mantissa and 10^n are exact doubles, so one division rounds "2.35" to the nearest double.
    double scale = 1.0;
    for (int i = 0; i < fraction_digits; ++i) scale *= 10.0;
    return static_cast<double>(mantissa) / scale;
}

}  // namespace content
