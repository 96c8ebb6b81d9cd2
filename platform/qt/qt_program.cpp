#include "platform/qt/qt_program.h"

#include <QApplication>
#include <QSessionManager>
#include <QtGlobal>
#include <exception>

#include "platform/forms/form.h"
#include "platform/qt/qt_environment.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"

namespace qthost {

void prepareProcess() {
    pinMediaBackend();
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    avoidSoftwareGl();
}

int runProgram(int argc, char** argv, std::u16string title, const MainFormMaker& makeMainForm) {
    prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(toQString(title));
    QApplication::setQuitOnLastWindowClosed(false);  // the forms decide when the program ends
    loadChineseQtTranslations(app);

    QtHost host(std::move(title), QCoreApplication::applicationDirPath().toStdU16String());
    std::unique_ptr<forms::Form> main;
    try {
        main = makeMainForm(host);
    } catch (const std::exception& fault) {
        qCritical("the main window could not be made: %s", fault.what());
        return 1;
    }
    // Qt 6 no longer closes windows when the desktop session ends: run the same unload as a close.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&host, &main](QSessionManager&) {
        host.dispatch([&main] { main->unload(); });
    });
    return host.run(*main);
}

}  // namespace qthost
