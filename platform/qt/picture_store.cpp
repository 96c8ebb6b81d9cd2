#include "platform/qt/picture_store.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "platform/qt/pixels.h"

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
        // Pictures are drawn for 15 twips a pixel; on another screen they keep their size in
        // twips, as the controls laid out for them do.
        const double scale = kDesignTwipsPerPixel / twipsPerPixel();
        if (!pixmap.isNull() && std::abs(scale - 1.0) > 1e-9) {
            pixmap = pixmap.scaled(qRound(pixmap.width() * scale), qRound(pixmap.height() * scale),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return loaded_.emplace(name, std::move(pixmap)).first->second;
}

}  // namespace qthost
