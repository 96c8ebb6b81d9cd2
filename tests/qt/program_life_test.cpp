// How a program ends and how many copies of it run: SIGTERM and SIGHUP run the shut-down, once, and
// a second sentence bar on the same folder brings the first forward instead of running beside it.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "mini/bar.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/termination_signals.h"
#include "qt_test_support.h"
#include "support/printers.h"
#include "text/files.h"

namespace {

// A connection to the socket of the copy running as `program` on `folder`, asking nothing; -1
// when there is none or its queue is full.
int ConnectTo(const QString& program, const std::filesystem::path& folder) {
    const QByteArray name = qthost::SingleInstance::serverName(program, folder).toUtf8();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<std::size_t>(name.size()));
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), length) == 0) return connection;
    ::close(connection);
    return -1;
}

int OpenDescriptors() {
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return static_cast<int>(std::distance(begin(fds), end(fds)));
}

class TerminationSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalTest, ASignalBecomesACallOnTheEventLoop) {
    qttest::app();
    int calls = 0;
    {
        const qthost::TerminationSignals handled([&] { ++calls; });
        ASSERT_EQ(::raise(GetParam()), 0);  // the process lives on: the signal is handled
        EXPECT_TRUE(qttest::runUntil([&] { return calls == 1; }));
    }
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& row) { return std::string(row.param == SIGTERM ? "sigterm" : "sighup"); });

TEST(SingleInstance, ALaterCopyOnTheSameFolderBringsTheFirstForwardAndEnds) {
    qttest::app();
    text::testing::TempFolder folder, elsewhere;
    qthost::SingleInstance first(QStringLiteral("mini"), folder.path());
    ASSERT_FALSE(first.anotherRuns());
    int forward = 0;
    first.setComeForward([&] { ++forward; });

    const qthost::SingleInstance second(QStringLiteral("mini"), folder.path());
    EXPECT_TRUE(second.anotherRuns());
    EXPECT_TRUE(qttest::runUntil([&] { return forward == 1; }));

    const qthost::SingleInstance onAnotherFolder(QStringLiteral("mini"), elsewhere.path());
    EXPECT_FALSE(onAnotherFolder.anotherRuns());
    const qthost::SingleInstance anotherProgram(QStringLiteral("Sorvane"), folder.path());
    EXPECT_FALSE(anotherProgram.anotherRuns());
}

// Mended: the bar's shut-down notice (its settings could not be saved) was open when a second
// SIGTERM came, and the whole shut-down ran again: two notices, two saves.
TEST(TerminationSignal, ASecondSignalDuringTheShutDownDoesNothingMore) {
    qttest::app();
    text::testing::TempFolder folder;
    text::testing::WriteBytes(folder.path() / "SETTING", "a file where the settings folder belongs");
    qthost::QtHost host(u"mini", folder.path());
    mini::Bar bar(host);
    int end_signals = 0;
    int save_notices = 0;
    // As the programs take it: the signal unloads the main form on the event loop.
    const qthost::TerminationSignals ended([&] {
        ++end_signals;
        host.dispatch([&] { bar.unload(); });
    });
    host.dialogs().setRunner([&](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box && box->text().contains(QStringLiteral("设置未能保存")) && ++save_notices == 1) {
            ::raise(SIGTERM);
            qttest::runUntil([&] { return end_signals == 2; });
        }
        return static_cast<int>(QDialog::Accepted);
    });
    host.dispatch([&] { bar.show(); });

    ::raise(SIGTERM);
    EXPECT_TRUE(qttest::runUntil([&] { return !bar.loaded() && end_signals == 2; }));
    EXPECT_EQ(save_notices, 1);
}

// Mended: a process of the same user that opened ~1,100 connections and never wrote took all of
// the bar's descriptors; the bar then hung for good in its painting.
TEST(SingleInstance, IdleConnectionsHoldNoDescriptorsAndALaterCopyStillBringsTheFirstForward) {
    qttest::app();
    text::testing::TempFolder folder;
    qthost::SingleInstance first(QStringLiteral("mini"), folder.path());
    int forward = 0;
    first.setComeForward([&] { ++forward; });

    const int before = OpenDescriptors();
    std::vector<int> idle;
    for (int i = 0; i < 1100; ++i) {
        if (const int connection = ConnectTo(QStringLiteral("mini"), folder.path()); connection >= 0)
            idle.push_back(connection);
        QCoreApplication::processEvents();
    }
    ASSERT_GT(idle.size(), 1000u) << "the running copy stopped taking connections";
    EXPECT_LE(OpenDescriptors() - before - static_cast<int>(idle.size()), 5) << "held for idle connections";

    const qthost::SingleInstance second(QStringLiteral("mini"), folder.path());
    EXPECT_TRUE(second.anotherRuns());
    EXPECT_TRUE(qttest::runUntil([&] { return forward == 1; }));
    // Each idle connection is ended by the running copy.
    EXPECT_TRUE(qttest::runUntil([&] {
        return std::all_of(idle.begin(), idle.end(), [](int connection) {
            char byte = 0;
            return ::recv(connection, &byte, 1, MSG_DONTWAIT) == 0;
        });
    }));
    for (int connection : idle) ::close(connection);
}

#ifdef SORVANE_MINI_PROGRAM

// The built sentence bar in a folder of its own, started as the trainer starts it.
struct BarProgram {
    BarProgram() {
        std::filesystem::copy_file(SORVANE_MINI_PROGRAM, program());
    }
    std::filesystem::path program() const { return folder.path() / "mini"; }
    std::unique_ptr<QProcess> start() const {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QString::fromStdString(program().string()));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start();
        return process;
    }
    // The first copy answers on its socket once it has started, its signal handling in place.
    // Connecting asks nothing: only a written request brings the copy forward.
    bool answering() const {
        const int probe = ConnectTo(QStringLiteral("mini"), folder.path());
        if (probe >= 0) ::close(probe);
        return probe >= 0;
    }

    text::testing::TempFolder folder;
};

// Mended: every start of the bar ran another bar, and each wrote its settings when it closed, the
// last over the others'; and a SIGTERM or SIGHUP ended the bar without saving its settings.
TEST(BarProgram, ASecondStartEndsAtOnceAndSigtermSavesTheSettings) {
    BarProgram bar;
    const std::unique_ptr<QProcess> first = bar.start();
    ASSERT_TRUE(first->waitForStarted(10000));
    // A first start on an empty folder: its notice about the missing book list stays open.
    ASSERT_TRUE(qttest::runUntil([&] { return bar.answering(); }, 20000));

    const std::unique_ptr<QProcess> second = bar.start();
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_FALSE(std::filesystem::exists(bar.folder.path() / "SETTING" / "mnset.dat"));

    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(bar.folder.path() / "SETTING" / "mnset.dat"));
}

TEST(BarProgram, OfTwoStartsAtOnceOneRunsAndAKilledCopyDoesNotBlockTheNextStart) {
    qttest::app();  // the event loop sees a started copy end
    BarProgram bar;
    const std::unique_ptr<QProcess> one = bar.start();
    const std::unique_ptr<QProcess> other = bar.start();
    const auto oneEnded = [&] {
        return one->state() == QProcess::NotRunning || other->state() == QProcess::NotRunning;
    };
    ASSERT_TRUE(qttest::runUntil(oneEnded, 20000));
    QProcess& ended = one->state() == QProcess::NotRunning ? *one : *other;
    QProcess& running = &ended == one.get() ? *other : *one;
    EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode(), 0);
    ASSERT_TRUE(qttest::runUntil([&] { return bar.answering(); }, 20000));
    EXPECT_EQ(running.state(), QProcess::Running);

    running.kill();
    ASSERT_TRUE(running.waitForFinished(20000));
    const std::unique_ptr<QProcess> next = bar.start();
    ASSERT_TRUE(next->waitForStarted(10000));
    ASSERT_TRUE(qttest::runUntil([&] { return bar.answering(); }, 20000));
    EXPECT_EQ(next->state(), QProcess::Running);
    next->kill();
    next->waitForFinished(20000);
}

#endif

}  // namespace
