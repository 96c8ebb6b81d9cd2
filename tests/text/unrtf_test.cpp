// A real RTF reader must read our documents back to the same text. unrtf's text output prints "?"
// for every non-ASCII character, but its HTML output decodes both code page 936 bytes and "\uN"
// escapes into character references, so the check reads that.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <unistd.h>

#include "platform/text/rtf_writer.h"
#include "platform/text/substr.h"
#include "tests/text/files.h"

namespace text {
namespace {

std::filesystem::path FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

std::string RunAndCapture(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

// The text of unrtf's HTML body: "<br>" is a paragraph mark, other tags and the source's own line
// ends are dropped, character references are decoded. An unknown entity fails the test.
std::u16string BodyText(const std::string& html) {
    const std::size_t open = html.find("<body>");
    const std::size_t close = html.rfind("</body>");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        ADD_FAILURE() << "no HTML body in unrtf output:\n" << html;
        return {};
    }
    std::string utf8;
    for (std::size_t i = open + 6; i < close; ++i) {
        const char c = html[i];
        if (c == '\r' || c == '\n') continue;
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            if (html.compare(i, 4, "<br>") == 0) utf8 += "\r\n";
            i = end == std::string::npos ? close : end;
        } else if (c == '&') {
            const std::size_t end = html.find(';', i);
            if (end == std::string::npos || end > close) {
                ADD_FAILURE() << "unterminated entity in unrtf output";
                break;
            }
            const std::string entity = html.substr(i + 1, end - i - 1);
            if (entity.starts_with('#')) {
                utf8 += ToUtf8(std::u16string(1, static_cast<char16_t>(std::stoul(entity.substr(1)))));
            } else if (entity == "lt") {
                utf8 += '<';
            } else if (entity == "gt") {
                utf8 += '>';
            } else if (entity == "amp") {
                utf8 += '&';
            } else if (entity == "quot") {
                utf8 += '"';
            } else {
                ADD_FAILURE() << "unexpected entity &" << entity << ";";
            }
            i = end;
        } else {
            utf8 += c;
        }
    }
    return FromUtf8(utf8);
}

TEST(Unrtf, ReadsOurDocumentToTheSameText) {
    const std::filesystem::path unrtf = FindOnPath("unrtf");
    if (unrtf.empty()) GTEST_SKIP() << "unrtf is not installed";
    // unrtf's HTML collapses runs of spaces and writes tabs as spaces, so the text has neither.
    const std::u16string text =
        u"*^Good$good$^ ^morning$morning$◆^.^#早上好！#0.8#2.35#注意发音：\r\n[ɡʊd ˈmɔːnɪŋ] <a&b> \"q\"#1#"
        u"*^Fine$fine$^#我很好★☆|{x}\\y#4.1#6.02###*";
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "lesson.rtf";
    testing::WriteBytes(file, WriteRtf(text));

    std::u16string got = BodyText(RunAndCapture(unrtf.string() + " --html '" + file.string() + "' 2>/dev/null"));
    // unrtf renders every paragraph mark, the one that ends the document included.
    ASSERT_TRUE(got.ends_with(u"\r\n")) << ToUtf8(got);
    got.resize(got.size() - 2);
    EXPECT_EQ(got, text);
}

}  // namespace
}  // namespace text
