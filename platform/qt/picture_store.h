#pragma once
// The pictures the controls name (Picture, DownPicture, HoverPicture, MouseIcon): a file path,
// absolute or relative to the app folder, with "\" or "/" between names. Each is loaded once;
// a missing or unreadable file is an empty picture, and the control paints a stand-in. Pictures
// are drawn for 96 dpi: on a screen at another dpi each is scaled once, as it loads, to keep its
// size in twips.
#include <QPixmap>
#include <filesystem>
#include <map>
#include <utility>
#include <string>

namespace qthost {

class PictureStore {
public:
    explicit PictureStore(std::filesystem::path appFolder) : appFolder_(std::move(appFolder)) {}

    // Empty for an empty name or a picture that cannot be read.
    const QPixmap& picture(const std::string& name);

private:
    std::filesystem::path appFolder_;
    std::map<std::string, QPixmap, std::less<>> loaded_;
};

}  // namespace qthost
