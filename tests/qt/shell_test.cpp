// Addresses handed to the desktop and programs started: only web and mail addresses go out, and a
// program that is not there or cannot run is reported, not a crash.
#include "platform/qt/qt_shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "qt_test_support.h"

namespace {

using platform::ServiceResult;
using qthost::QtShell;

// An address as a caller passes it and the form in which the desktop should receive it. The name
// also becomes the test's suffix, so it uses just letters and underscores.
struct UrlRow {
    const char* name;
    const char* url;
    const char* handed_on;  // null: refused before it reaches the desktop
    friend void PrintTo(const UrlRow& row, std::ostream* os) { *os << row.name; }
};

class QtOpenUrlTest : public ::testing::TestWithParam<UrlRow> {};

TEST_P(QtOpenUrlTest, OnlyWebAndMailAddressesReachTheDesktop) {
    const UrlRow& row = GetParam();
    std::vector<QString> opened;
    QtShell shell([&](const QUrl& url) {
        // The fully encoded form makes the escaping visible: "good morning" is compared as
        // "good%20morning".
        opened.push_back(url.toString(QUrl::FullyEncoded));
        return true;
    });
    const ServiceResult result = shell.openUrl(row.url);
    if (row.handed_on) {
        EXPECT_TRUE(result.ok()) << result.reason;
        EXPECT_EQ(opened, std::vector<QString>{QString::fromUtf8(row.handed_on)});
    } else {
        EXPECT_EQ(result.failure, ServiceResult::Failure::NoHandler);
        // NoHandler is also the answer when the desktop declines an address, so the empty list is
        // what proves that this one was stopped earlier.
        EXPECT_TRUE(opened.empty());
    }
}

// The refused rows cover other schemes, a path with no scheme, an allowed scheme with no host, and
// an empty string.
INSTANTIATE_TEST_SUITE_P(
    Addresses, QtOpenUrlTest,
    ::testing::Values(UrlRow{"web", "https://dict.example.org/w/apple", "https://dict.example.org/w/apple"},
                      UrlRow{"word_with_space", "http://dict.example.org/w/good morning",
                             "http://dict.example.org/w/good%20morning"},
                      UrlRow{"mail", "mailto:help@example.org", "mailto:help@example.org"},
                      UrlRow{"local_file", "file:///etc/passwd", nullptr},
                      UrlRow{"script", "javascript:alert(1)", nullptr},
                      UrlRow{"bare_path", "/usr/bin/xterm", nullptr},
                      UrlRow{"web_without_host", "https://", nullptr},
                      UrlRow{"empty", "", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

// The address is acceptable here, but the desktop's callback returns false, and that result must
// reach the caller.
TEST(QtOpenUrl, DesktopWithoutAHandlerIsReported) {
    QtShell shell([](const QUrl&) { return false; });
    EXPECT_EQ(shell.openUrl("https://dict.example.org/").failure, ServiceResult::Failure::NoHandler);
}

class QtStartProgramTest : public ::testing::Test {
protected:
    QtStartProgramTest() { qttest::app(); }

    // Writes a file to start. It is closed before its permissions change and before anyone runs
    // it, since Linux refuses to execute a file that is still open for writing.
    QString writeFile(const char* name, const QByteArray& content, bool executable) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(content);
        file.close();
        if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    QTemporaryDir dir;
    // The start tests open no address, so the callback is just there to fill the constructor's
    // argument.
    QtShell shell{[](const QUrl&) { return false; }};
};

// The script touches a relative name, so the file appears in the scratch folder only if the
// program was started with its own folder as the working directory.
TEST_F(QtStartProgramTest, ProgramStartsInItsOwnFolderWithoutWaiting) {
    const QString program = writeFile("mini", "#!/bin/sh\ntouch started\n", true);
    const ServiceResult result = shell.startProgram(program.toStdString());
    ASSERT_TRUE(result.ok()) << result.reason;
    // A successful start does not mean the script has finished, so the test waits for its file to
    // appear.
    EXPECT_TRUE(qttest::runUntil([&] { return QFileInfo::exists(dir.filePath(QStringLiteral("started"))); }));
}

// No file is written first, so the path leads nowhere. The reason text must be filled in as well
// as the failure kind.
TEST_F(QtStartProgramTest, MissingProgramIsReportedAsNotFound) {
    const ServiceResult result = shell.startProgram(dir.filePath(QStringLiteral("mini")).toStdString());
    EXPECT_EQ(result.failure, ServiceResult::Failure::NotFound);
    EXPECT_FALSE(result.reason.empty());
}

// Both paths exist, so the answer must differ from NotFound: the first is a directory, and the
// second lacks the execute permission.
TEST_F(QtStartProgramTest, FolderOrPlainFileCannotStart) {
    EXPECT_EQ(shell.startProgram(dir.path().toStdString()).failure, ServiceResult::Failure::CannotStart);
    const QString text = writeFile("mini", "not a program", false);
    EXPECT_EQ(shell.startProgram(text.toStdString()).failure, ServiceResult::Failure::CannotStart);
}

}  // namespace
