#include "platform/qt/qt_player_backend.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/start_up_hold.h"

namespace qthost {

QtPlayerBackend::QtPlayerBackend(std::string name, StartUpHold* hold) : name_(std::move(name)), hold_(hold) {}

QtPlayerBackend::~QtPlayerBackend() {
    events = {};
    if (!engine_) return;
    engine_->disconnect();
    delete engine_;
}

QtPlayerBackend* QtPlayerBackend::from(media::PlayerBackend& backend) {
    return dynamic_cast<QtPlayerBackend*>(&backend);
}

void QtPlayerBackend::newEngine() {
    dropEngine();
    engine_ = new QMediaPlayer;
    auto* audio = new QAudioOutput(engine_);  // without one the engine refuses audio-only files
    audio->setVolume(volume_);
    engine_->setAudioOutput(audio);
    engine_->setPlaybackRate(rate_);
    if (video_output_) engine_->setVideoOutput(video_output_.data());
    QObject::connect(engine_, &QMediaPlayer::mediaStatusChanged, engine_,
                     [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
    QObject::connect(engine_, &QMediaPlayer::errorOccurred, engine_,
                     [this](QMediaPlayer::Error, const QString& text) { onError(text); });
}

void QtPlayerBackend::dropEngine() {
    if (!engine_) return;
    engine_->disconnect();  // nothing it still reports reaches this backend
    engine_->stop();
    engine_->setVideoOutput(static_cast<QObject*>(nullptr));
    engine_->deleteLater();  // open() may run inside one of its reports
    engine_ = nullptr;
}

void QtPlayerBackend::open(const std::u16string& url, media::Generation generation) {
    path_ = url;
    open_generation_ = generation;
    play_generation_ = generation;
    opening_ = false;
    open_ = false;
    at_end_ = false;
    const QString path = QString::fromStdU16String(url);
    dropEngine();
    if (!QFileInfo(path).isFile()) {
        failOpen(media::FailureKind::MissingFile, "no file " + path.toStdString());
        return;
    }
    if (hold_ && hold_->holding()) {
        opening_ = true;
        hold_->later(life_, [this, generation] {
            if (generation == open_generation_ && opening_) startEngine();
        });
        return;
    }
    startEngine();
}

void QtPlayerBackend::startEngine() {
    newEngine();
    opening_ = false;  // what the engine reports while it takes the source is read below
    engine_->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdU16String(path_)).absoluteFilePath()));
    opening_ = true;
    if (engine_->error() != QMediaPlayer::NoError) {
        onError(engine_->errorString());
    } else if (engine_->mediaStatus() == QMediaPlayer::LoadedMedia ||
               engine_->mediaStatus() == QMediaPlayer::BufferedMedia) {
        reportOpenedLater();
    }
}

void QtPlayerBackend::close() {
    opening_ = false;
    open_ = false;
    at_end_ = false;
    path_.clear();
    dropEngine();
}

void QtPlayerBackend::onStatus(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
            if (opening_) reportOpenedLater();
            break;
        case QMediaPlayer::EndOfMedia:
            if (open_ && !at_end_) reachEnd();
            break;
        case QMediaPlayer::InvalidMedia:
            onError(QStringLiteral("the file cannot be played"));
            break;
        default:
            break;
    }
}

void QtPlayerBackend::reportOpenedLater() {
    const media::Generation generation = open_generation_;
    opening_ = false;
    // Seeks given inside the engine's own report are lost: answer from the next turn.
    QTimer::singleShot(0, engine_, [this, generation] {
        if (generation != open_generation_ || open_ || path_.empty()) return;
        open_ = true;
        if (events.opened) events.opened(generation);
    });
}

void QtPlayerBackend::onError(const QString& text) {
    if (opening_) {
        const bool missing = !QFileInfo(QString::fromStdU16String(path_)).isFile();
        failOpen(missing ? media::FailureKind::MissingFile : media::FailureKind::CannotDecode, text.toStdString());
        return;
    }
    if (open_ && !at_end_) reachEnd();
}

void QtPlayerBackend::failOpen(media::FailureKind kind, std::string reason) {
    opening_ = false;
    open_ = false;
    if (events.failed) events.failed(open_generation_, media::Failure{kind, std::move(reason)});
}

void QtPlayerBackend::reachEnd() {
    at_end_ = true;
    if (events.ended) events.ended(play_generation_);
}

void QtPlayerBackend::play(media::Generation generation) {
    if (!open_) return;
    play_generation_ = generation;
    at_end_ = false;
    engine_->play();
}

void QtPlayerBackend::pause() {
    if (open_) engine_->pause();
}

void QtPlayerBackend::stop() {
    if (!open_) return;
    at_end_ = false;
    engine_->stop();
}

void QtPlayerBackend::seek(double position_s, media::Generation generation) {
    if (!open_) return;
    play_generation_ = generation;
    at_end_ = false;
    double ms = std::max(0.0, position_s * 1000.0);
    if (const qint64 length_ms = engine_->duration(); length_ms > 0) ms = std::min(ms, static_cast<double>(length_ms));
    engine_->setPosition(std::llround(ms));
}

std::optional<double> QtPlayerBackend::position_s() const {
    if (!open_) return 0.0;
    const qint64 ms = at_end_ ? std::max(engine_->duration(), engine_->position()) : engine_->position();
    return static_cast<double>(ms) / 1000.0;
}

void QtPlayerBackend::setVolume(int volume) {
    volume_ = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
    if (engine_) engine_->audioOutput()->setVolume(volume_);
}

void QtPlayerBackend::setRate(double rate) {
    if (!(rate > 0)) return;
    rate_ = rate;
    if (engine_) engine_->setPlaybackRate(rate_);
}

bool QtPlayerBackend::playing() const { return open_ && engine_->playbackState() == QMediaPlayer::PlayingState; }

bool QtPlayerBackend::hasVideo() const { return open_ && engine_->hasVideo(); }

void QtPlayerBackend::setVideoOutput(QObject* output) {
    video_output_ = output;
    if (engine_) engine_->setVideoOutput(output);
}

}  // namespace qthost
