/*
 * Checks each request before the desktop or the system sees it, and turns the outcome into a
 * ServiceResult. openUrl() parses the text and tests it before calling opener_, while
 * startProgram() tests the path on disk and then launches it detached.
 */
#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <string>
#include <utility>

namespace qthost {

using platform::ServiceResult;

QtShell::QtShell() : opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

QtShell::QtShell(UrlOpener opener) : opener_(std::move(opener)) {}

ServiceResult QtShell::openUrl(std::string_view url) {
    const QString text = QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())).trimmed();
    const QUrl address(text, QUrl::TolerantMode);
    const QString scheme = address.scheme().toLower();
    // The scheme alone is not enough: "https:" without a host and "mailto:" with nothing after it
    // are both refused.
    const bool web = (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
    const bool mail = scheme == u"mailto" && !address.path().isEmpty();
    if (!address.isValid() || !(web || mail))
        return ServiceResult::failed(ServiceResult::Failure::NoHandler,
                                     "not a web or mail address: " + std::string(url));
    if (!opener_(address))
        return ServiceResult::failed(ServiceResult::Failure::NoHandler,
                                     "nothing on this desktop opens " + address.toString().toStdString());
    return ServiceResult::success();
}

ServiceResult QtShell::startProgram(const std::filesystem::path& program) {
    const QFileInfo file(QString::fromStdString(program.string()));
    const std::string name = program.string();
    if (!file.exists()) return ServiceResult::failed(ServiceResult::Failure::NotFound, "no program " + name);
    if (!file.isFile() || !file.isExecutable())
        return ServiceResult::failed(ServiceResult::Failure::CannotStart, name + " is not a program");
    // The absolute path keeps a bare file name from being searched for in PATH. Success means only
    // that the process was launched; how it ends is not seen here.
    if (!QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath()))
        return ServiceResult::failed(ServiceResult::Failure::CannotStart, "the system did not start " + name);
    return ServiceResult::success();
}

}  // namespace qthost
