#include "platform/qt/qt_program.h"

#include <QApplication>
#include <QMetaObject>
#include <QSessionManager>
#include <QtGlobal>
#include <exception>
#include <filesystem>
#include <memory>

#include "platform/forms/form.h"
#include "platform/qt/qt_environment.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/termination_signals.h"

namespace qthost {

void prepareProcess() {
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
}

int runProgram(int argc, char** argv, std::u16string title, const MainFormMaker& makeMainForm, Copies copies) {
    prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(toQString(title));
    QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the program ends
    loadChineseQtTranslations(app);

    // The main form is made further down: a signal that comes before is kept until it is there.
    QtHost* running = nullptr;
    forms::Form* mainForm = nullptr;
    bool endAsked = false;
    const auto unloadMain = [&running, &mainForm, &endAsked] {
        endAsked = !running || !mainForm;
        if (endAsked) return;
        running->dispatch([&running, &mainForm] {
            // At start-up with a notice open: the notices end, the Load goes on to its end (the
            // settings read, every window it loads made) and the main window unloads then.
            if (mainForm->loading()) running->dialogs().closeForTheEnd();
            mainForm->unloadOnceLoaded();
        });
    };
    // Before a later copy can find this one: a copy that can be found can be ended properly.
    const TerminationSignals endedBySignal(unloadMain);

    const std::filesystem::path appFolder = QCoreApplication::applicationDirPath().toStdU16String();
    std::unique_ptr<SingleInstance> single;
    if (copies == Copies::OnePerAppFolder) {
        single = std::make_unique<SingleInstance>(QApplication::applicationName(), appFolder);
        if (single->anotherRuns()) return 0;
    }

    QtHost host(std::move(title), appFolder);
    std::unique_ptr<forms::Form> main;
    try {
        main = makeMainForm(host);
    } catch (const std::exception& fault) {
        qCritical("the main window could not be made: %s", fault.what());
        return 1;
    }
    running = &host;
    mainForm = main.get();
    if (endAsked) QMetaObject::invokeMethod(&app, unloadMain, Qt::QueuedConnection);  // once it has loaded
    if (single) {
        single->setComeForward([&host, &main] {
            host.dispatch([&main] {
                // A form unloaded meanwhile (a signal handled first) is not loaded again.
                if (!main->loaded()) return;
                main->setWindowState(forms::WindowState::Normal);
                main->show();  // shown already: brought to the front
            });
        });
    }
    // Qt 6 no longer closes windows when the desktop session ends: run the same unload as a close.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&unloadMain](QSessionManager&) { unloadMain(); });
    const int code = host.run(*main);
    running = nullptr;
    mainForm = nullptr;
    if (single) single->setComeForward(nullptr);
    return code;
}

}  // namespace qthost
