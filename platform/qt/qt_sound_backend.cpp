/*
 * Keeps one Sound with its own player per path, and points current_ at the one given last. play()
 * checks the file and the device, stops a different current sound, then calls start(), which
 * rewinds an open player or opens it and leaves the start to the opened event. A failed check goes
 * through silence(), which also cuts off the current sound.
 */
#include "platform/qt/qt_sound_backend.h"

#include <QFileInfo>

#include "platform/qt/audio_devices.h"
#include "platform/qt/qt_player_backend.h"

namespace qthost {

struct QtSoundBackend::Sound {
    explicit Sound(std::u16string file)
        : path(std::move(file)), player("sound " + QFileInfo(QString::fromStdU16String(path)).fileName().toStdString()) {
        player.setVolume(100);
        player.events.opened = [this](media::Generation opened) {
            if (opened != generation) return;
            open = true;
            // A sound cut off while it was opening has wanted false: it stays open and quiet,
            // ready for the next start().
            if (wanted) player.play(++generation);
        };
        player.events.failed = [this](media::Generation failed_at, const media::Failure&) {
            if (failed_at == generation) opening = false;  // the next play opens it again
        };
    }

    void start() {
        wanted = true;
        // While the file is still opening neither branch runs: setting wanted is enough, and a
        // repeated play does not open it twice.
        if (open) {
            player.seek(0, ++generation);
            player.play(generation);
        } else if (!opening) {
            opening = true;
            player.open(path, ++generation);
        }
    }

    // Cut off: the player stays open, paused, for the next time.
    void stop() {
        wanted = false;
        if (open) player.pause();
    }

    bool failed() const { return !open && !opening; }

    const std::u16string path;
    QtPlayerBackend player;
    media::Generation generation = 0;
    bool opening = false;
    bool open = false;
    bool wanted = false;  // plays once open
};

QtSoundBackend::QtSoundBackend(DeviceCheck check) : check_(check) {}

QtSoundBackend::~QtSoundBackend() = default;

std::optional<media::Failure> QtSoundBackend::silence(media::Failure why) {
    if (current_) current_->stop();
    current_ = nullptr;
    return why;
}

std::optional<media::Failure> QtSoundBackend::play(const std::u16string& path) {
    const QFileInfo file(QString::fromStdU16String(path));
    if (!file.isFile())
        return silence({media::FailureKind::MissingFile, "no file " + file.filePath().toStdString()});
    if (check_ == DeviceCheck::Required && !hasAudioOutput())
        return silence({media::FailureKind::NoDevice, "no sound output device"});
    // The first play of a path inserts a null pointer, filled just below. Entries are never
    // erased, so the raw current_ stays valid as the map grows.
    std::unique_ptr<Sound>& sound = sounds_[path];
    if (!sound) sound = std::make_unique<Sound>(path);
    if (current_ && current_ != sound.get()) current_->stop();
    current_ = sound.get();
    current_->start();
    return std::nullopt;
}

std::u16string QtSoundBackend::current() const {
    // A sound still opening already counts as current; its path gives way to an empty one if that
    // opening fails.
    return current_ && !current_->failed() ? current_->path : std::u16string();
}

bool QtSoundBackend::playing() const { return current_ && current_->player.playing(); }

double QtSoundBackend::position_s() const {
    return current_ ? current_->player.position_s().value_or(0) : 0;
}

}  // namespace qthost
