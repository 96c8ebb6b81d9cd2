/*
 * Builds content paths as component lists from titles and lesson numbers, and joins them with
 * single backslashes on request, with none in front.
 */
#include "content/relative_path.h"

namespace content {

std::u16string RelativePath::text() const {
    std::u16string out;
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0) out += u'\\';
        out += components[i];
    }
    return out;
}

// std::to_string yields only ASCII digits and a minus sign, so widening each char is exact.
std::u16string DecimalText(long long number) {
    std::u16string out;
    for (char c : std::to_string(number)) out += static_cast<char16_t>(c);
    return out;
}

RelativePath LessonFilePath(std::u16string_view book, int lesson_number) {
    return {{u"Book", std::u16string(book), DecimalText(lesson_number) + u".dat"}};
}

RelativePath BookListPath(std::u16string_view book) {
    return {{u"SETTING", u"BookList", std::u16string(book) + u".dat"}};
}

}  // namespace content
