#pragma once
// A media player engine on QMediaPlayer + QAudioOutput (GStreamer; see qt_environment.h).
// It carries out the model's calls and works around what the engine does on its own:
// - each open gets an engine of its own: a reused engine keeps the last file's messages, and an
//   end of media from the file let go, arriving once the new one plays, stops the new one;
// - a seek or play given to the engine while it opens a file, or from inside its own "loaded"
//   report, is lost; so opened() is reported one event-loop turn after the engine has loaded,
//   where the model's waiting seek and play take effect;
// - after the end the engine reports a position a little short of the length; the length is read.
// A missing file fails before open() returns; an unplayable one fails once the engine gives up.
// While the program starts (start_up_hold.h) the engine of an open is made once the first frame
// is shown; until then the player is opening, as with any open.
// A failure after the media opened (a broken stream mid-way) ends the playback: ended() is
// reported and the position reads the length, so a watcher waiting for an end time stops.
// Without a sound device the playback runs silently on the engine's clock.
// The picture goes wherever setVideoOutput() points: the window view attaches a QVideoWidget
// (or a QGraphicsVideoItem or QVideoSink) where the player control shows video.
#include <QMediaPlayer>
#include <QPointer>
#include <memory>
#include <string>

#include "platform/media/backend.h"

namespace qthost {

class StartUpHold;

class QtPlayerBackend final : public media::PlayerBackend {
public:
    // `hold`, when given, outlives the backend.
    explicit QtPlayerBackend(std::string name, StartUpHold* hold = nullptr);
    ~QtPlayerBackend() override;
    QtPlayerBackend(const QtPlayerBackend&) = delete;
    QtPlayerBackend& operator=(const QtPlayerBackend&) = delete;

    void open(const std::u16string& url, media::Generation generation) override;
    void close() override;
    void play(media::Generation generation) override;
    void pause() override;
    void stop() override;
    void seek(double position_s, media::Generation generation) override;
    std::optional<double> position_s() const override;
    // Linear gain: volume / 100.
    void setVolume(int volume) override;
    void setRate(double rate) override;
    bool hasVideo() const override;

    // Where the picture is shown: a QVideoWidget, QGraphicsVideoItem or QVideoSink; nullptr for none.
    // Completes before returning; kept across opens.
    void setVideoOutput(QObject* output);

    // The engine's own state: playing now (not paused, stopped, ended or without media).
    bool playing() const;

    const std::string& name() const { return name_; }
    // The Qt backend behind a model's player, or nullptr when it has another kind (a test fake).
    static QtPlayerBackend* from(media::PlayerBackend& backend);

private:
    void startEngine();  // the engine for path_
    void newEngine();
    void dropEngine();
    void onStatus(QMediaPlayer::MediaStatus status);
    void onError(const QString& text);
    void reportOpenedLater();
    void failOpen(media::FailureKind kind, std::string reason);
    void reachEnd();

    std::string name_;
    StartUpHold* hold_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // for work held past this backend
    QMediaPlayer* engine_ = nullptr;  // owned; exists from open() to the next open() or close()
    QPointer<QObject> video_output_;
    float volume_ = 0.5f;
    double rate_ = 1.0;
    std::u16string path_;
    bool opening_ = false;  // open() given, neither opened nor failed yet
    bool open_ = false;     // opened() reported: the transport may be used
    bool at_end_ = false;   // ended (or broke) since the last play, seek, stop or open
    media::Generation open_generation_ = 0;
    media::Generation play_generation_ = 0;
};

}  // namespace qthost
