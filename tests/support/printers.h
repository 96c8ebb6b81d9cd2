#pragma once
// GoogleTest printers, so a failing comparison of model text shows readable UTF-8.
#include <ostream>
#include <string>
#include <string_view>

std::string ToUtf8ForTest(std::u16string_view text);

namespace std {
void PrintTo(const u16string& text, ostream* os);
}
