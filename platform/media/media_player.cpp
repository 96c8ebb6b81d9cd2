/*
 * Drives a playback backend through a small state machine and sorts out its asynchronous reports
 * by number. Opens, plays, seeks, pauses and stops draw a new tag from one rising counter, and a
 * report counts only if it carries the tag still expected: the open's for opened and failed, the
 * latest transport call's for ended. While a URL is opening, requests are stored in the waiting
 * fields, and onOpened carries them out.
 */
#include "platform/media/media_player.h"

#include <algorithm>
#include <utility>

namespace media {

MediaPlayer::MediaPlayer(std::unique_ptr<PlayerBackend> backend) : backend_(std::move(backend)) {
    backend_->events.opened = [this](Generation g) { onOpened(g); };
    backend_->events.failed = [this](Generation g, const Failure& f) { onFailed(g, f); };
    backend_->events.ended = [this](Generation g) { onEnded(g); };
}

// The handlers capture this, and the backend outlives this body as a member, so they are cleared
// before the other members go.
MediaPlayer::~MediaPlayer() { backend_->events = {}; }

bool MediaPlayer::hasMedia() const {
    return state_ == PlayState::Stopped || state_ == PlayState::Paused || state_ == PlayState::Playing;
}

void MediaPlayer::setUrl(std::u16string url) {
    url_ = std::move(url);
    failure_.reset();
    at_end_ = false;
    waiting_seek_s_.reset();
    waiting_end_s_.reset();
    // Automatic start is read here, so changing it while the file opens does not affect this open.
    waiting_play_ = auto_start_;
    // Drawn for an empty URL too, so that late reports about the previous recording no longer
    // match.
    open_generation_ = ++generation_;
    play_generation_ = open_generation_;
    if (url_.empty()) {
        waiting_play_ = false;
        state_ = PlayState::Undefined;
        backend_->close();
        return;
    }
    // Must come before the open call, since onOpened drops an answer that finds any other state.
    state_ = PlayState::Opening;
    backend_->open(url_, open_generation_);  // may answer before it returns
}

void MediaPlayer::onOpened(Generation generation) {
    if (generation != open_generation_ || state_ != PlayState::Opening) return;
    state_ = PlayState::Stopped;
    const std::optional<double> seek = std::exchange(waiting_seek_s_, std::nullopt);
    const std::optional<double> end = std::exchange(waiting_end_s_, std::nullopt);
    const bool play = std::exchange(waiting_play_, false);
    // Seek first, so playback starts at the requested place and the play's tag is the last one.
    // With the open tagged 1, the seek gets 2 and the play 3, and only an end tagged 3 stops the
    // player.
    if (seek) seekNow(*seek, end);
    if (play) playNow();
}

void MediaPlayer::onFailed(Generation generation, const Failure& failure) {
    // A failure of the media open now, while it opens or later while it plays; one of an earlier
    // URL is stale.
    if (generation != open_generation_ || state_ == PlayState::Undefined) return;
    state_ = PlayState::Undefined;
    failure_ = failure;
    at_end_ = false;
    waiting_seek_s_.reset();
    waiting_end_s_.reset();
    waiting_play_ = false;
}

void MediaPlayer::onEnded(Generation generation) {
    // An end reported for an earlier play or seek (the previous sentence) is stale.
    if (generation != play_generation_ || state_ != PlayState::Playing) return;
    state_ = PlayState::Stopped;
    at_end_ = true;
}

void MediaPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    backend_->setVolume(volume_);
}

void MediaPlayer::setRate(double rate) {
    // Written as a negation so that NaN is refused along with 0 and negative rates.
    if (!(rate > 0)) return;
    rate_ = rate;
    backend_->setRate(rate_);
}

void MediaPlayer::play() {
    if (state_ == PlayState::Opening) {
        waiting_play_ = true;
        return;
    }
    if (!hasMedia()) return;
    // Passed on even when Playing: the engine may have reached the end while its report is
    // still on the way, and the new tag makes that report stale.
    if (at_end_) seekNow(0);
    playNow();
}

void MediaPlayer::playNow() {
    play_generation_ = ++generation_;
    state_ = PlayState::Playing;
    at_end_ = false;
    backend_->play(play_generation_);
}

void MediaPlayer::seekNow(double position_s, std::optional<double> end_s) {
    // A new tag keeps an end reached before the seek from stopping playback at the new position.
    play_generation_ = ++generation_;
    at_end_ = false;
    if (end_s)
        backend_->seekStretch(position_s, *end_s, play_generation_);
    else
        backend_->seek(position_s, play_generation_);
}

void MediaPlayer::pause() {
    if (state_ == PlayState::Opening) {
        waiting_play_ = false;
        return;
    }
    if (state_ != PlayState::Playing) return;
    // The backend is not given this tag, so an end report already on its way cannot match it.
    play_generation_ = ++generation_;
    state_ = PlayState::Paused;
    backend_->pause();
}

void MediaPlayer::stop() {
    if (state_ == PlayState::Opening) {
        waiting_play_ = false;
        waiting_seek_s_.reset();
        waiting_end_s_.reset();
        return;
    }
    if (!hasMedia()) return;
    play_generation_ = ++generation_;
    state_ = PlayState::Stopped;
    at_end_ = false;
    backend_->stop();
}

std::optional<double> MediaPlayer::position_s() const {
    // Read even when a seek is waiting, so that a failed read comes back empty instead of being
    // hidden by the requested position.
    const std::optional<double> read = backend_->position_s();
    if (!read) return std::nullopt;
    if (state_ == PlayState::Opening && waiting_seek_s_) return waiting_seek_s_;
    return read;
}

void MediaPlayer::setPosition_s(double position_s) { seekTo(position_s, std::nullopt); }

void MediaPlayer::setStretch_s(double start_s, double end_s) {
    // An end at or before the start is dropped, which leaves a plain seek.
    seekTo(start_s, end_s > start_s ? std::optional<double>(end_s) : std::nullopt);
}

void MediaPlayer::seekTo(double position_s, std::optional<double> end_s) {
    if (!(position_s > 0)) position_s = 0;  // negative and NaN alike
    if (state_ == PlayState::Opening) {
        waiting_seek_s_ = position_s;
        waiting_end_s_ = end_s;
        return;
    }
    if (hasMedia()) seekNow(position_s, end_s);
}

bool MediaPlayer::hasVideo() const { return hasMedia() && backend_->hasVideo(); }

}  // namespace media
