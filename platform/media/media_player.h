#pragma once
// The media player control as the programs use it: a recording given by URL, the transport, the
// current position in seconds, volume, automatic start and rate. It holds the rules the programs
// lean on whatever the engine underneath does:
// - a seek or play given while the media is still opening waits and is carried out once it has
//   opened; a new URL drops what waited for the old one;
// - the position reads back a requested value at once after a seek;
// - at the end of the media the position stays at the media's length and the state is Stopped;
//   play from there starts again from 0 s;
// - without media (no URL, the file failed to open, or it broke while open) every operation is a
//   harmless no-op, and a reading of it counts as ended (ended());
// - a failed position read is returned as empty, never as a made-up number.
// It is the player's control too (a MediaView): geometry in twips, Visible, Click with button,
// shift and place, MouseMove. It raises no events of its own: the programs only poll the position.
// The URL goes to the engine as given; content paths are resolved by the caller.
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/controls.h"
#include "platform/media/backend.h"

namespace media {

// Play state:
//   Undefined - no media: no URL given, or the last URL failed to open or broke while open
//               (failure() says why)
//   Opening   - a URL is opening; a seek or play waits for it
//   Stopped   - open and at rest: after opening, after stop (at 0 s), at the end (at the length)
//   Paused    - open and held by pause
//   Playing   - open and playing
enum class PlayState { Undefined, Opening, Stopped, Paused, Playing };

class MediaPlayer : public forms::MediaView {
public:
    explicit MediaPlayer(std::unique_ptr<PlayerBackend> backend);
    ~MediaPlayer() override;
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // The recording, a file path. Setting it opens the file (again, when it is the same one) and
    // plays it once open when automatic start is on; an empty URL closes the media.
    const std::u16string& url() const { return url_; }
    void setUrl(std::u16string url);

    // On by default, as the control starts.
    bool autoStart() const { return auto_start_; }
    void setAutoStart(bool on) { auto_start_ = on; }

    // 0-100, clamped; 50 by default. Kept across URLs.
    int volume() const { return volume_; }
    void setVolume(int volume);

    // Playback speed factor, 1.0 by default; a value that is not above 0 is ignored.
    double rate() const { return rate_; }
    void setRate(double rate);

    void play();
    void pause();
    // To 0 s and Stopped; drops a waiting play or seek.
    void stop();

    // The current position in seconds, read fresh; empty when the read fails.
    std::optional<double> position_s() const;
    // Seek, in seconds (negative counts as 0); the play state is kept.
    void setPosition_s(double position_s);
    // Seek to `start_s` for a reading that ends at `end_s`: the sound stops at `end_s` by itself
    // while the position runs on past it, so the watcher that pauses the player there lets nothing
    // be heard past the end. Otherwise as setPosition_s(start_s).
    void setStretch_s(double start_s, double end_s);

    PlayState playState() const { return state_; }
    // Why the current URL could not be opened or played on; empty otherwise.
    const std::optional<Failure>& failure() const { return failure_; }
    // Whether a watcher waiting for the end of a reading should stop waiting, since nothing more
    // will come: the player has no media (Undefined), or it reached the end of its media and no play
    // or seek has come since. Never while a URL is still opening. A watcher that polls only the
    // position would wait for ever on a player without media, which reads 0 s.
    bool ended() const { return state_ == PlayState::Undefined || at_end_; }
    bool hasVideo() const;

    // For the host's view, which shows the engine's picture.
    PlayerBackend& backend() { return *backend_; }

private:
    void onOpened(Generation generation);
    void onFailed(Generation generation, const Failure& failure);
    void onEnded(Generation generation);
    void playNow();
    void seekTo(double position_s, std::optional<double> end_s);
    void seekNow(double position_s, std::optional<double> end_s = std::nullopt);
    bool hasMedia() const;

    std::unique_ptr<PlayerBackend> backend_;
    std::u16string url_;
    bool auto_start_ = true;
    int volume_ = 50;
    double rate_ = 1.0;
    PlayState state_ = PlayState::Undefined;
    std::optional<Failure> failure_;

    Generation generation_ = 0;       // last tag handed out
    Generation open_generation_ = 0;  // tag of the open under way or done
    Generation play_generation_ = 0;  // tag whose end of media counts
    bool at_end_ = false;             // Stopped by the end of media, position at the length
    std::optional<double> waiting_seek_s_;
    std::optional<double> waiting_end_s_;  // the end of the stretch the waiting seek starts
    bool waiting_play_ = false;
};

}  // namespace media
