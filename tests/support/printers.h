#pragma once
// Test support shared by every test program. GoogleTest prints std::u16string by itself; printers
// for the model's own types live here as they come.
#include <string>
#include <string_view>

// UTF-8 with CR and LF spelled out, for SCOPED_TRACE and failure messages.
std::string ToUtf8ForTest(std::u16string_view text);
