#pragma once
// A media player engine of the Qt host: a GStreamer playbin driven directly, its messages handed
// to the user-interface thread, its pictures handed to a video view (video_view.h).
// Why not QMediaPlayer: on a real sound server its playback froze for good after a few sentences
// (playing, buffered, position still, no sound), and the first sentence after a load started
// about a second late while its position already ran, so the watcher cut off the end the learner
// had not heard yet. Driven directly, the pipeline's position is the sink's clock: what is heard.
// - each open gets a pipeline of its own, so nothing the last file still reports reaches the next;
// - opened() is reported once the pipeline has prerolled (paused on its first sample), from the
//   event loop, so the model's waiting seek and play take effect there;
// - a seek is accurate (the stretch starts on its sample) and reads back at once until the
//   pipeline is read at the target (or past it, as far as playing could have got since);
// - a position read that fails for a moment (a state change under way) gives the last one read;
// - the position never lags behind what the audio sink has taken, less what the sink and the sound
//   server can hold unplayed, whatever the clock reads;
// - after the end the position reads the length;
// - positions are times in the source: the delay a codec puts before the source's first sample
//   (media/codec_delay.h) is left out of every seek, position, length and stretch end, so position p
//   sounds source time p on every medium, as a lesson's times expect;
// - a stretch given with its end (a reading) falls silent on its last sample in the pipeline
//   itself, which plays on silently, so the watcher sees the position pass the end and pauses;
// - for a moment after the sound starts (a play, a seek while playing) the position reads back
//   where it started, without asking the pipeline: the sound server's client library, asked for
//   the time of a stream it is resuming, can give a time so far off that the stream then stands
//   still for good (see kResumeQuiet_ns);
// - a pipeline to which no sound flows for seconds while it plays (the sound server holds its
//   stream up) is replaced by a new one that goes on from the last place read;
// - the pipeline before (of the last open, or one replaced) stays paused until the new one has
//   prerolled, so the sound server keeps a stream of the player throughout (the virtual card,
//   left without one, started the next stream a second late: every first reading of a lesson).
// - a pipeline that stood prerolled a while before its first play is replaced by a fresh one that
//   plays as soon as it prerolls: the sound server's client library runs a new stream's clock while
//   it stands, and the first sound came as late as it stood (see kStaleStream_ns);
// - a pipeline made at volume 0 (the trainer's preview) plays into no stream of the sound server,
//   on the system clock: a second stream made every start of the other player's sound later; once
//   the volume is raised a pipeline with the sound server's sink goes on from where it is;
// Every pipeline, message and sample is released.
// A missing file fails before open() returns; an unplayable one fails once the pipeline gives up.
// A failure after the media opened (a broken stream mid-way) ends the playback: ended() is
// reported and the position reads the length, so a watcher waiting for an end time stops.
// Without a sound server or device the automatic sink falls back to a silent one that runs on
// the system clock, so positions keep moving.
// While the program starts (start_up_hold.h) the pipeline of an open is made once the first frame
// is shown; until then the player is opening, as with any open.
// The picture goes to the view setVideoOutput() names.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/backend.h"

using GstMessage = struct _GstMessage;

namespace qthost {

class StartUpHold;
class VideoView;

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
    // The pipeline silences every sample past `end_s` until the next seek, or a play from past
    // `end_s`; it plays on, so the position runs on as with any playback.
    void seekStretch(double start_s, double end_s, media::Generation generation) override;
    std::optional<double> position_s() const override;
    // Linear gain: volume / 100.
    void setVolume(int volume) override;
    void setRate(double rate) override;
    bool hasVideo() const override;

    // Where the picture is shown; nullptr for nowhere. Completes before returning; kept across opens.
    void setVideoOutput(VideoView* view);

    // Playing now (not paused, stopped, ended or without media).
    bool playing() const;

    // Makes a new pipeline take over where the sound stands, as the player does by itself when no
    // sound flows to the sound server. Reports nothing; the play state is kept.
    void handOver();

    const std::string& name() const { return name_; }
    // The Qt backend behind a model's player, or nullptr when it has another kind (a test fake).
    static QtPlayerBackend* from(media::PlayerBackend& backend);

    struct Pipeline;  // one per open: the playbin and what it reports through

private:
    bool makePipeline();  // false (and failed) without a playbin
    void startPipeline();
    void retirePipeline();  // the current one, paused, until the next has prerolled
    void resetTransport();
    void onMessage(GstMessage* message);  // on the user-interface thread, from the current pipeline
    void failOpen(media::FailureKind kind, std::string reason);
    void reachEnd();
    void startPlaying();
    void seekNow(double position_s, std::optional<double> end_s = std::nullopt);
    void setGate(std::optional<double> end_s);
    void watchFlow();
    // Where the audio sink stands in resuming its stream after the last start of the sound.
    enum class SinkResume {
        NotAsked,  // paused, or no audio sink
        Quiet,     // its clock is not to be read yet
        Resumed,   // it played sound of this start
        GaveUp,    // no sound went in: its clock is read (within a seek's window, see readPosition_s())
    };
    SinkResume sinkResume() const;
    double readPosition_s() const;  // position_s() as the pipeline's clock gives it
    bool staleStream() const;  // the audio sink would start its first sound late (kStaleStream_ns)

    std::string name_;
    StartUpHold* hold_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // for work held past this backend
    std::unique_ptr<QObject> relay_;      // receives what the pipelines report, on this thread
    std::unique_ptr<Pipeline> pipeline_;  // exists from open() to the next open() or close()
    std::unique_ptr<Pipeline> retiring_;  // retirePipeline()
    std::uint64_t pipeline_serial_ = 0;
    QPointer<VideoView> video_view_;
    double volume_ = 0.5;
    double rate_ = 1.0;
    std::u16string path_;
    bool opening_ = false;  // open() given, neither opened nor failed yet
    bool open_ = false;     // opened() reported: the transport may be used
    bool playing_ = false;  // play() given since the last pause, stop, end or open
    bool at_end_ = false;   // ended (or broke) since the last play, seek, stop or open
    mutable std::optional<double> seeking_to_s_;  // a seek the pipeline has not been read at yet
    std::int64_t seek_given_ns_ = 0;              // steady time it was given
    mutable double last_position_s_ = 0;
    std::optional<double> stretch_end_s_;  // the end of the stretch under way (seekStretch)
    std::int64_t resume_asked_ns_ = -1;    // steady time of the last start of the sound, -1 when paused
    QTimer watch_;                          // while playing: does sound flow to the sink?
    std::uint64_t flow_seen_ = 0;           // the pipeline's count of sound buffers it last saw
    std::int64_t flow_seen_at_ns_ = 0;      // and when it saw the count move
    bool restarting_ = false;  // a new pipeline prerolls to take over (handOver())
    double length_s_ = 0;
    double delay_s_ = 0;  // pipeline time less source time (media/codec_delay.h), known once opened
    media::Generation open_generation_ = 0;
    media::Generation play_generation_ = 0;
};

}  // namespace qthost
