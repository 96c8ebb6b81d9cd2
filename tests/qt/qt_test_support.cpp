/*
 * Gives the Qt tests a shared application and small drivers for it. The application is created the
 * first time app() is called, and runUntil() calls it itself, so a wait works in a test that did
 * no set-up. Mouse and key helpers deliver their events directly to the widget, while runUntil()
 * lets timers and queued events run until a condition holds. The remaining helpers put media on
 * disk: a computed tone, a fixture path, and a book folder with one lesson and its recording.
 */
#include "qt_test_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "platform/qt/wav_file.h"
#include "platform/text/document.h"
#include "platform/text/substr.h"

namespace qttest {

QApplication& app() {
    // QApplication keeps references to argc and argv for its whole life, so all three are static
    // rather than locals.
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        return new QApplication(argc, argv);  // never deleted: media threads may outlive main()
    }();
    return *application;
}

bool runUntil(const std::function<bool()>& done, int guard_ms) {
    app();
    QElapsedTimer guard;
    guard.start();
    // The condition is tested before the deadline, so one that already holds returns true without
    // running the loop.
    while (!done()) {
        if (guard.elapsed() > guard_ms) return false;
        QEventLoop loop;
        // Each turn runs a local loop for about 5 ms, so the wait can also be used inside a
        // handler that is itself running on an event loop.
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Qt reports the buttons still down after the event: none once the button is released,
    // otherwise the given one, so a move counts as a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void click(QWidget* w, QPoint at, Qt::MouseButton button) {
    sendMouse(w, QEvent::MouseButtonPress, at, button);
    sendMouse(w, QEvent::MouseButtonRelease, at, button);
}

bool key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* target = window->focusWidget();
    if (!target) return false;
    QKeyEvent press(QEvent::KeyPress, k, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

void writeToneWav(const QString& path, double seconds) {
    constexpr int kRate = 8000;
    // Half a second gives 4000 samples, which take 8000 bytes at two bytes each.
    const int samples = static_cast<int>(std::lround(seconds * kRate));
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440.0 * i / kRate);
        qToLittleEndian(static_cast<qint16>(std::lround(8000 * wave)), pcm.data() + 2 * i);
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(qthost::wavFile({kRate, 1}, pcm));
}

std::u16string fixture(const char* name) {
    return (QStringLiteral(SORVANE_FIXTURES "/qt/") + QString::fromUtf8(name)).toStdU16String();
}

bool layOutLesson(const std::filesystem::path& app_folder, std::u16string_view book, std::u16string_view lesson,
                  const char* recording) {
    const std::filesystem::path name = text::ToUtf8(book);
    std::error_code error;
    // Folder errors are not checked here, because a missing folder makes the save or the copy
    // below fail.
    std::filesystem::create_directories(app_folder / "Book" / name, error);
    std::filesystem::create_directories(app_folder / "Sound" / name, error);
    if (!text::SaveDocument(app_folder / "Book" / name / "1.dat", lesson).ok()) return false;
    // copy_file does not overwrite, so laying out the same book twice in one folder returns false.
    return std::filesystem::copy_file(text::ToUtf8(fixture(recording)), app_folder / "Sound" / name / "1.mp3", error);
}

}  // namespace qttest
