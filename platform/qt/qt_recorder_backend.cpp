/*
 * Moves a take from the capture device into memory, from there into a temporary WAV file, and from
 * that file into the player. A non-null buffer_ means a recording is under way, and a non-null
 * take_ means there is something to play. Playback is asynchronous: play() only opens the file,
 * and the opened event then seeks and starts it.
 */
#include "platform/qt/qt_recorder_backend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace qthost {

// Takes what the capture writes, up to a cap; the rest is dropped quietly so the capture runs on.
class CappedPcmBuffer final : public QIODevice {
public:
    explicit CappedPcmBuffer(qint64 cap_bytes) : cap_bytes_(cap_bytes) { QIODevice::open(QIODevice::WriteOnly); }
    const QByteArray& data() const { return data_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* bytes, qint64 length) override {
        // With a cap of 100 and 90 bytes held, a write of 20 keeps 10 but still returns 20, since
        // a smaller count would look like a failed or partial write.
        const qint64 room = std::max<qint64>(0, cap_bytes_ - data_.size());
        data_.append(bytes, static_cast<qsizetype>(std::min(length, room)));
        return length;
    }

private:
    qint64 cap_bytes_;
    QByteArray data_;
};

namespace {

media::Failure failure(media::FailureKind kind, std::string reason) { return {kind, std::move(reason)}; }

}  // namespace

QtRecorderBackend::QtRecorderBackend(std::string name, std::unique_ptr<AudioCapture> capture)
    : name_(std::move(name)), capture_(std::move(capture)), playback_(name_ + " playback") {
    playback_.events.opened = [this](media::Generation generation) {
        // play() and close() raise the number, so an event that belongs to an open they have
        // overtaken is ignored.
        if (generation != playback_generation_) return;
        playback_.seek(play_from_s_, ++playback_generation_);
        playback_.play(playback_generation_);
    };
}

QtRecorderBackend::~QtRecorderBackend() { close(); }

std::optional<media::Failure> QtRecorderBackend::open(const std::u16string& path, bool shareable) {
    close();
    const QByteArray native = QFile::encodeName(QString::fromStdU16String(path));
    // flock needs only a descriptor, so read access is enough; a file that does not exist yet is
    // created empty.
    const int fd = ::open(native.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return failure(media::FailureKind::MissingFile,
                       "cannot open " + native.toStdString() + ": " + std::strerror(errno));
    if (::flock(fd, (shareable ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        // Saved first, because ::close may overwrite errno before it is tested.
        const int error = errno;
        ::close(fd);
        return failure(error == EWOULDBLOCK ? media::FailureKind::InUse : media::FailureKind::MissingFile,
                       native.toStdString() + " is held by another recorder");
    }
    lock_fd_ = fd;
    return std::nullopt;
}

std::optional<media::Failure> QtRecorderBackend::record() {
    if (lock_fd_ < 0) return failure(media::FailureKind::BadCommand, "the recorder is not open");
    if (buffer_) {
        capture_->stop();
        finishRecording();
    }
    auto buffer = std::make_unique<CappedPcmBuffer>(kMaxRecording_bytes);
    if (auto failed = capture_->start(*buffer)) return failed;
    // Reached only once the capture has started, so a failed start leaves the earlier take
    // playable. The player closes before take_.reset() deletes the file it reads.
    playback_.close();
    take_.reset();
    buffer_ = std::move(buffer);
    return std::nullopt;
}

std::optional<media::Failure> QtRecorderBackend::finishRecording() {
    // Moved out first, so recording() turns false even when the file cannot be written. The buffer
    // is freed on return, so callers stop the capture beforehand.
    const std::unique_ptr<CappedPcmBuffer> buffer = std::move(buffer_);
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/recording-XXXXXX.wav"));
    const QByteArray wav = wavFile(capture_->format(), buffer->data());
    // The player opens the file by name, so bytes still in QFile's own buffer would be missing
    // without the flush.
    if (!file->open() || file->write(wav) != wav.size() || !file->flush()) {
        take_.reset();
        return failure(media::FailureKind::MissingFile,
                       "cannot keep the recording: " + file->errorString().toStdString());
    }
    take_ = std::move(file);
    return std::nullopt;
}

std::optional<media::Failure> QtRecorderBackend::stop() {
    if (buffer_) {
        capture_->stop();
        return finishRecording();
    }
    playback_.stop();
    return std::nullopt;
}

std::optional<media::Failure> QtRecorderBackend::play(std::int64_t from_ms) {
    if (buffer_) return failure(media::FailureKind::BadCommand, "a recording is under way");
    if (!take_) return std::nullopt;
    // 1500 ms becomes 1.5 s, and a negative start becomes 0.
    play_from_s_ = static_cast<double>(std::max<std::int64_t>(0, from_ms)) / 1000.0;
    playback_.open(take_->fileName().toStdU16String(), ++playback_generation_);
    return std::nullopt;
}

void QtRecorderBackend::close() {
    // The capture writes into the buffer, so it must stop before the buffer is freed.
    if (buffer_) capture_->stop();
    buffer_.reset();
    ++playback_generation_;
    playback_.close();
    take_.reset();
    if (lock_fd_ >= 0) ::close(lock_fd_);  // releases the lock
    lock_fd_ = -1;
}

}  // namespace qthost
