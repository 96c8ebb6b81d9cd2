#include "platform/qt/qt_sound_backend.h"

#include <QFileInfo>

#include "platform/qt/audio_devices.h"

namespace qthost {

QtSoundBackend::QtSoundBackend(DeviceCheck check) : check_(check) {
    channel_.setVolume(100);
    channel_.events.opened = [this](media::Generation generation) {
        if (generation != generation_) return;
        current_open_ = true;
        channel_.play(++generation_);
    };
    channel_.events.failed = [this](media::Generation generation, const media::Failure&) {
        if (generation == generation_) current_.clear();
    };
}

std::optional<media::Failure> QtSoundBackend::silence(media::Failure why) {
    ++generation_;
    channel_.close();
    current_.clear();
    current_open_ = false;
    return why;
}

std::optional<media::Failure> QtSoundBackend::play(const std::u16string& path) {
    const QFileInfo file(QString::fromStdU16String(path));
    if (!file.isFile())
        return silence({media::FailureKind::MissingFile, "no file " + file.filePath().toStdString()});
    if (check_ == DeviceCheck::Required && !hasAudioOutput())
        return silence({media::FailureKind::NoDevice, "no sound output device"});
    if (path == current_) {
        if (current_open_) {  // else it is still opening and starts once open
            channel_.seek(0, ++generation_);
            channel_.play(generation_);
        }
        return std::nullopt;
    }
    current_ = path;
    current_open_ = false;
    channel_.open(path, ++generation_);  // cuts off the sound playing
    return std::nullopt;
}

}  // namespace qthost
