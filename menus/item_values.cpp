/*
 * Exact lookup of a value's place in a list; text is first parsed to a number, then takes the same
 * search.
 */
#include "menus/item_values.h"

#include "content/settings_text.h"

namespace menus {

std::optional<std::size_t> ItemOfValue(std::span<const int> values, double value) {
    // Ints compare exactly as doubles, so 2.5 matches neither 2 nor 3.
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k] == value) return k;
    return std::nullopt;
}

std::optional<std::size_t> ItemOfValue(std::span<const int> values, std::u16string_view value_text) {
    const auto value = content::ReadNumberText(value_text, content::Program::Trainer);
    return value ? ItemOfValue(values, *value) : std::nullopt;
}

}  // namespace menus
