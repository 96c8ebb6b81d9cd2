#pragma once
// Times of a record (StartTime, EndTime): seconds as a decimal number with "." as the decimal point,
// whatever the system's locale says.
#include <optional>
#include <string_view>

namespace content {

// Digits, optionally a "." and more digits ("2.35", "12", ".5", "3."), with spaces around allowed.
// nullopt for anything else: empty, a sign, a comma, letters, or a whole part of more than 15 digits.
// Fraction digits past 15 significant ones are ignored.
std::optional<double> ParseSeconds(std::u16string_view text);

}  // namespace content
