#include "platform/qt/picture_store.h"

#include <QFileInfo>
#include <algorithm>

namespace qthost {

const QPixmap& PictureStore::picture(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second;
    QPixmap pixmap;
    if (!name.empty()) {
        QString path = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QFileInfo(path).isAbsolute() || !QFileInfo::exists(path)) {
            while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
            path = QString::fromStdU16String(appFolder_.u16string()) + QLatin1Char('/') + path;
        }
        pixmap.load(path);
    }
    return loaded_.emplace(name, std::move(pixmap)).first->second;
}

}  // namespace qthost
