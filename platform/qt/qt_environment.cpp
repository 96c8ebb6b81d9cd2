#include "platform/qt/qt_environment.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qthost {

void pinMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

bool hasGpuRenderNode(const std::filesystem::path& dri) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(dri, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with("renderD")) return true;
    return false;
}

void avoidSoftwareGl() {
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION") && !hasGpuRenderNode())
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

bool loadChineseQtTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace qthost
