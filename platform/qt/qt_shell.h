#pragma once
// Handing things to the desktop: a web or mail address to its default handler, a program started
// as a process of its own. Neither goes through a shell, and neither waits.
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/host.h"

namespace qthost {

class QtShell {
public:
    // Asks the desktop to open a checked address; QDesktopServices::openUrl by default. A test
    // hands in one that records the address.
    using UrlOpener = std::function<bool(const QUrl& url)>;

    QtShell();
    explicit QtShell(UrlOpener opener);

    // Only http, https (with a host) and mailto addresses are handed on; any other (a local file,
    // a script, a program's own scheme) fails NoHandler without reaching the desktop, as the
    // addresses carry words taken from content files. Spaces and non-ASCII text are percent-encoded.
    platform::ServiceResult openUrl(std::string_view url);

    // Starts `program` directly with no arguments, in its own folder, without waiting. A missing
    // program fails NotFound; a folder, a file that is not executable or a refused start CannotStart.
    platform::ServiceResult startProgram(const std::filesystem::path& program);

private:
    UrlOpener opener_;
};

}  // namespace qthost
