/*
 * Simulates players, recorders and a sound device on a forms::Clock: positions, ends and failures
 * are worked out from catalogue entries and elapsed clock time, and no media is decoded.
 * FakeMediaServices gives its devices one FakeMediaShared, which holds the catalogue, the log and
 * the switches that provoke failures. Delayed player events go through FakeAlarm, so they arrive
 * as the clock's timers tick, or at once when already due. Commands are logged with the player's
 * position, from which heard() later rebuilds the stretches that were played.
 */
#include "platform/testing/fake_media.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <utility>

#include "platform/text/substr.h"

namespace testing {

using forms::Ms;
using media::Failure;
using media::FailureKind;

// Who holds which file, shared by every recorder that should see the others' holds.
struct FakeFileLocks {
    // A held file has either any number of shareable holders or a single exclusive one.
    struct Hold {
        int shareable = 0;
        bool exclusive = false;
    };
    std::map<std::u16string, Hold> held;

    bool acquire(const std::u16string& path, bool shareable) {
        // This may create an entry, but a fresh one has no holders and is not refused, so a
        // refusal leaves no empty entry behind.
        Hold& hold = held[path];
        if (hold.exclusive || (!shareable && hold.shareable > 0)) return false;
        if (shareable) ++hold.shareable;
        else hold.exclusive = true;
        return true;
    }
    void release(const std::u16string& path, bool shareable) {
        auto it = held.find(path);
        if (it == held.end()) return;
        if (shareable) --it->second.shareable;
        else it->second.exclusive = false;
        // The entry goes with its last holder; a path without an entry counts as free.
        if (it->second.shareable <= 0 && !it->second.exclusive) held.erase(it);
    }
};

// The state common to the devices of one FakeMediaServices. Devices hold it by shared_ptr, so it
// outlives the services object if they do; the clock is a plain reference and must outlive them
// all.
struct FakeMediaShared {
    explicit FakeMediaShared(forms::Clock& c) : clock(c) {}

    forms::Clock& clock;
    std::map<std::u16string, FakeMediaFile> catalogue;
    std::vector<MediaOp> log;
    std::set<std::string, std::less<>> failing_reads;
    Ms end_report_delay_ms = 0;
    bool capture_device = true;
    // Held through its own pointer so that shareFileLocksWith() can put two sets of services on
    // one table.
    std::shared_ptr<FakeFileLocks> locks = std::make_shared<FakeFileLocks>();
    // Not owned: devices enter themselves when constructed and leave when destroyed, so a search
    // by name finds live ones.
    std::vector<const FakePlayer*> players;
    std::vector<const FakeRecorder*> recorders;

    std::optional<FakeMediaFile> find(const std::u16string& path) const {
        auto it = catalogue.find(path);
        if (it == catalogue.end()) return std::nullopt;
        return it->second;
    }
};

namespace {

// Without a format to_chars gives the shortest text that reads back as the same value, so 2.0 is
// logged as "2" and 1.5 as "1.5".
std::string number(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("?");
}

// Whole milliseconds until `seconds` of media have played at `rate`; a hair of rounding noise
// must not push the end one millisecond late.
Ms msToPlay(double seconds, double rate) { return static_cast<Ms>(std::ceil(seconds * 1000.0 / rate - 1e-6)); }

template <class T>
const T* findByName(const std::vector<const T*>& list, std::string_view name) {
    // Names need not be unique: the device constructed first wins.
    for (const T* item : list)
        if (item->name() == name) return item;
    return nullptr;
}

template <class T>
void forget(std::vector<const T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

void PrintTo(const HeardStretch& stretch, std::ostream* os) {
    *os << "[" << number(stretch.from_s) << ", " << number(stretch.to_s) << "]";
}

std::string MediaOp::str() const { return arg.empty() ? device + " " + op : device + " " + op + " " + arg; }

// --- FakeAlarm ---------------------------------------------------------------------------------

FakeAlarm::FakeAlarm(forms::Clock& clock) : clock_(clock), timer_(clock, "fake media") {
    timer_.Tick = [this] {
        // One shot: the timer is stopped and fire_ emptied before the callback runs, so the
        // callback may set this same alarm again without losing the new setting.
        timer_.setEnabled(false);
        run(std::exchange(fire_, nullptr));
    };
}

void FakeAlarm::run(const std::function<void()>& fire) {
    // Marks the alarm as in use while its callback runs, so that reachEnd(), if entered from
    // within it, does not delete the alarm.
    firing_ = true;
    if (fire) fire();
    firing_ = false;
}

void FakeAlarm::at(Ms due_ms, std::function<void()> fire) {
    cancel();
    // What is already due runs before at() returns. A file without an open delay thus reports
    // opened or failed from inside open().
    if (due_ms <= clock_.now()) {
        run(fire);
        return;
    }
    fire_ = std::move(fire);
    timer_.setInterval(due_ms - clock_.now());
    timer_.setEnabled(true);
}

void FakeAlarm::cancel() {
    timer_.setEnabled(false);
    fire_ = nullptr;
}

// --- FakePlayer --------------------------------------------------------------------------------

FakePlayer::FakePlayer(std::shared_ptr<FakeMediaShared> shared, std::string name)
    : shared_(std::move(shared)), name_(std::move(name)), open_alarm_(shared_->clock), end_alarm_(shared_->clock) {
    shared_->players.push_back(this);
}

FakePlayer::~FakePlayer() {
    // url_ stays set until close(), even after a failed open, so a player destroyed without being
    // closed still logs a "close", which ends its stretch in heard().
    if (!url_.empty()) log("close");
    forget(shared_->players, static_cast<const FakePlayer*>(this));
}

// The entry takes the position at the moment of the call. Commands therefore log before they
// change base_s_ or playing_, and heard() relies on finding the position from before the command.
void FakePlayer::log(std::string op, std::string arg, double value) {
    shared_->log.push_back({shared_->clock.now(), name_, std::move(op), std::move(arg), value, truePosition_s()});
}

double FakePlayer::truePosition_s() const {
    if (!playing_ || !media_) return base_s_;
    // With base 2 s and rate 1.5, 1000 ms after t0_ms_ the position is 3.5 s; the length caps it.
    const double run_s = static_cast<double>(shared_->clock.now() - t0_ms_) * rate_ / 1000.0;
    return std::min(base_s_ + run_s, media_->length_s);
}

// Turns false as soon as the clock reaches the end, even if the end alarm has not run yet.
bool FakePlayer::playing() const { return playing_ && media_ && truePosition_s() < media_->length_s; }

// Leaves url_ and open_tag_, which breakDown() reads afterwards, and the rate and volume, which
// carry over to the next file. End reports already under way are not cancelled either.
void FakePlayer::reset() {
    open_alarm_.cancel();
    end_alarm_.cancel();
    media_.reset();
    playing_ = false;
    base_s_ = 0;
}

void FakePlayer::open(const std::u16string& url, media::Generation generation) {
    log("open", text::ToUtf8(url));
    reset();
    url_ = url;
    open_tag_ = generation;
    const std::optional<FakeMediaFile> file = shared_->find(url);
    const Ms delay_ms = file ? file->open_delay_ms : 0;
    // The alarm holds its own copy of the catalogue entry, so changing or removing the medium
    // during the delay does not affect this open. Until it fires media_ is empty and commands such
    // as play are dropped; another open or a close cancels it.
    open_alarm_.at(shared_->clock.now() + delay_ms, [this, generation, file] {
        std::optional<Failure> failure;
        if (!file) failure = Failure{FailureKind::MissingFile, "no file " + text::ToUtf8(url_)};
        else if (!file->decodes) failure = Failure{FailureKind::CannotDecode, "cannot decode " + text::ToUtf8(url_)};
        if (failure) {
            log("failed", std::string(media::kindName(failure->kind)));
            if (events.failed) events.failed(generation, *failure);
            return;
        }
        media_ = file;
        log("opened");
        if (events.opened) events.opened(generation);
    });
}

void FakePlayer::close() {
    log("close");
    reset();
    url_.clear();
}

bool FakePlayer::dropWhileClosed(const char* call) {
    // No medium means closed here: before an open completes, after it failed, after a break and
    // after close().
    if (media_) return false;
    log("dropped", call);
    return true;
}

void FakePlayer::play(media::Generation generation) {
    if (dropWhileClosed("play")) return;
    log("play");
    // Taken even when already playing: the run goes on undisturbed, but its end will be reported
    // under the newer generation.
    tag_ = generation;
    if (playing_) return;
    playing_ = true;
    t0_ms_ = shared_->clock.now();
    runFromHere();
}

void FakePlayer::pause() {
    if (dropWhileClosed("pause")) return;
    log("pause");
    if (!playing_) return;
    // Must come before playing_ turns false, since from then on truePosition_s() returns base_s_
    // alone and the time played would be lost.
    base_s_ = truePosition_s();
    playing_ = false;
    end_alarm_.cancel();
}

void FakePlayer::stop() {
    if (dropWhileClosed("stop")) return;
    log("stop");
    base_s_ = 0;
    playing_ = false;
    end_alarm_.cancel();
}

void FakePlayer::seek(double position_s, media::Generation generation) {
    if (dropWhileClosed("seek")) return;
    // A target outside the medium lands on its nearest edge. A seek to the end while playing
    // leaves nothing to play, so reachEnd() runs inside this call.
    position_s = std::clamp(position_s, 0.0, media_->length_s);
    log("seek", number(position_s), position_s);
    tag_ = generation;
    base_s_ = position_s;
    t0_ms_ = shared_->clock.now();
    if (playing_) runFromHere();
}

// Needs base_s_ and t0_ms_ to describe the present moment. It sets the one alarm for whichever
// comes first, the break or the end, replacing an earlier setting: 6 s left at rate 2 fall due
// after 3000 ms. A run starting at or beyond the break point plays through to the end.
void FakePlayer::runFromHere() {
    if (media_->breaks_at_s && base_s_ < *media_->breaks_at_s) {
        end_alarm_.at(t0_ms_ + msToPlay(*media_->breaks_at_s - base_s_, rate_), [this] { breakDown(); });
        return;
    }
    const double left_s = media_->length_s - base_s_;
    end_alarm_.at(t0_ms_ + msToPlay(std::max(left_s, 0.0), rate_), [this] { reachEnd(); });
}

void FakePlayer::breakDown() {
    log("broke");
    reset();
    // The failure concerns the file, so it carries the generation of the open and not that of the
    // last play or seek.
    const media::Generation tag = open_tag_;
    const Failure failure{FailureKind::CannotDecode, "broken stream in " + text::ToUtf8(url_)};
    if (events.failed) events.failed(tag, failure);
}

void FakePlayer::reachEnd() {
    // Set before logging, so the "end" entry shows the full length.
    base_s_ = media_->length_s;
    playing_ = false;
    log("end");
    // The report travels on its own; a later seek or play does not call it back.
    std::erase_if(reports_, [](const std::unique_ptr<FakeAlarm>& a) { return !a->pending() && !a->firing(); });
    auto& report = reports_.emplace_back(std::make_unique<FakeAlarm>(shared_->clock));
    // Copied now because a later play or seek changes tag_ while the report is still waiting.
    const media::Generation tag = tag_;
    report->at(shared_->clock.now() + shared_->end_report_delay_ms, [this, tag] {
        if (events.ended) events.ended(tag);
    });
}

std::optional<double> FakePlayer::position_s() const {
    // Affects callers alone: the log and heard() use truePosition_s() and keep working.
    if (shared_->failing_reads.contains(name_)) return std::nullopt;
    return truePosition_s();
}

void FakePlayer::setVolume(int volume) {
    log("volume", number(volume), volume);
    volume_ = volume;
}

void FakePlayer::setRate(double rate) {
    log("rate", number(rate), rate);
    if (playing_) {
        // The time played so far is settled at the old rate first. After 2 s at rate 1, a change
        // to 2 would otherwise move the position from 2 to 4.
        base_s_ = truePosition_s();
        t0_ms_ = shared_->clock.now();
    }
    rate_ = rate;
    // The remaining stretch now takes a different time, so the alarm is set anew.
    if (playing_) runFromHere();
}

bool FakePlayer::hasVideo() const { return media_ && media_->has_video; }

// --- FakeRecorder ------------------------------------------------------------------------------

FakeRecorder::FakeRecorder(std::shared_ptr<FakeMediaShared> shared, std::string name)
    : shared_(std::move(shared)), name_(std::move(name)) {
    shared_->recorders.push_back(this);
}

FakeRecorder::~FakeRecorder() {
    release();
    forget(shared_->recorders, static_cast<const FakeRecorder*>(this));
}

void FakeRecorder::log(std::string op, std::string arg, double value) {
    shared_->log.push_back({shared_->clock.now(), name_, std::move(op), std::move(arg), value, 0});
}

// Logs and returns the failure in one step, leaving the recorder's state as it was.
std::optional<Failure> FakeRecorder::fail(std::string command, Failure failure) {
    log(std::move(command), "failed " + std::string(media::kindName(failure.kind)));
    return failure;
}

// Gives the file back under the path and sharing it was acquired with, so open() must call this
// before it overwrites them. It logs nothing; close() does that itself.
void FakeRecorder::release() {
    if (state_ != State::Closed) shared_->locks->release(path_, shareable_);
    state_ = State::Closed;
    length_ms_ = 0;
}

FakeRecorder::State FakeRecorder::state() const {
    // Playing has no alarm: its end is noticed when someone asks, and state_ keeps Playing until a
    // later command changes it.
    if (state_ == State::Playing && shared_->clock.now() >= play_end_ms_) return State::Stopped;
    return state_;
}

Ms FakeRecorder::recordedLength_ms() const {
    return state_ == State::Recording ? shared_->clock.now() - record_start_ms_ : length_ms_;
}

std::optional<Failure> FakeRecorder::open(const std::u16string& path, bool shareable) {
    // The former file goes first, so reopening the same file does not collide with the recorder's
    // own hold. If the new one is then refused, the recorder stays closed.
    release();
    if (!shared_->locks->acquire(path, shareable))
        return fail("open", {FailureKind::InUse, text::ToUtf8(path) + " is held by another recorder"});
    log("open", text::ToUtf8(path));
    path_ = path;
    shareable_ = shareable;
    state_ = State::Open;
    return std::nullopt;
}

std::optional<Failure> FakeRecorder::record() {
    if (state_ == State::Closed) return fail("record", {FailureKind::BadCommand, "not open"});
    if (!shared_->capture_device) return fail("record", {FailureKind::NoDevice, "no capture device"});
    log("record");
    state_ = State::Recording;
    record_start_ms_ = shared_->clock.now();
    // A new recording replaces the former one instead of extending it.
    length_ms_ = 0;
    return std::nullopt;
}

std::optional<Failure> FakeRecorder::stop() {
    if (state_ == State::Closed) return fail("stop", {FailureKind::BadCommand, "not open"});
    log("stop");
    // The length is fixed before the state changes, because recordedLength_ms() counts from the
    // clock just while recording. A stop in the Open state succeeds and leaves it Open.
    if (state_ == State::Recording) length_ms_ = shared_->clock.now() - record_start_ms_;
    if (state_ == State::Recording || state_ == State::Playing) state_ = State::Stopped;
    return std::nullopt;
}

std::optional<Failure> FakeRecorder::play(std::int64_t from_ms) {
    if (state_ == State::Closed) return fail("play", {FailureKind::BadCommand, "not open"});
    if (state_ == State::Recording) return fail("play", {FailureKind::BadCommand, "a recording is under way"});
    log("play", number(static_cast<double>(from_ms)), static_cast<double>(from_ms));
    // With 3000 ms recorded, playing from 1000 ends 2000 ms from now. A start at or past the end
    // succeeds too, but leaves the state unchanged.
    if (from_ms < length_ms_) {
        state_ = State::Playing;
        play_end_ms_ = shared_->clock.now() + (length_ms_ - from_ms);
    }
    return std::nullopt;
}

void FakeRecorder::close() {
    if (state_ != State::Closed) log("close");
    release();
}

// --- FakeSound ---------------------------------------------------------------------------------

std::optional<Failure> FakeSound::play(const std::u16string& path) {
    const std::optional<FakeMediaFile> file = shared_->find(path);
    const std::string utf8 = text::ToUtf8(path);
    shared_->log.push_back({shared_->clock.now(), "sound", file ? "play" : "missing", utf8, 0, 0});
    // A missing file also silences the sound that was running, since path_ is emptied either way.
    path_ = file ? path : std::u16string();
    end_ms_ = file ? shared_->clock.now() + msToPlay(file->length_s, 1.0) : 0;
    if (!file) return Failure{FailureKind::MissingFile, "no file " + utf8};
    return std::nullopt;
}

std::optional<std::u16string> FakeSound::current() const {
    if (path_.empty() || shared_->clock.now() >= end_ms_) return std::nullopt;
    return path_;
}

// --- FakeMediaServices -------------------------------------------------------------------------

FakeMediaServices::FakeMediaServices(forms::Clock& clock)
    : shared_(std::make_shared<FakeMediaShared>(clock)), sound_(shared_) {}

FakeMediaServices::~FakeMediaServices() = default;

std::unique_ptr<media::PlayerBackend> FakeMediaServices::createPlayer(std::string_view name) {
    return std::make_unique<FakePlayer>(shared_, std::string(name));
}

std::unique_ptr<media::RecorderBackend> FakeMediaServices::createRecorder(std::string_view name) {
    return std::make_unique<FakeRecorder>(shared_, std::string(name));
}

void FakeMediaServices::addMedia(std::u16string path, FakeMediaFile file) {
    // Replaces an entry of the same path; players that have it open keep their copy.
    shared_->catalogue[std::move(path)] = file;
}

void FakeMediaServices::removeMedia(const std::u16string& path) { shared_->catalogue.erase(path); }

void FakeMediaServices::setPositionReadsFail(std::string_view player, bool fail) {
    // Kept by name, so it can be set before the player exists and also holds for a later player of
    // that name.
    if (fail) shared_->failing_reads.emplace(player);
    else if (auto it = shared_->failing_reads.find(player); it != shared_->failing_reads.end())
        shared_->failing_reads.erase(it);
}

// A negative delay counts as 0, with which the report is made at the very moment the end is
// reached.
void FakeMediaServices::setEndReportDelay_ms(Ms delay_ms) { shared_->end_report_delay_ms = std::max<Ms>(delay_ms, 0); }

void FakeMediaServices::setCaptureDevice(bool present) { shared_->capture_device = present; }

// Call it before these recorders open files: a hold acquired earlier stays in the former table,
// while release() looks in the new one.
void FakeMediaServices::shareFileLocksWith(const FakeMediaServices& other) { shared_->locks = other.shared_->locks; }

const std::vector<MediaOp>& FakeMediaServices::log() const { return shared_->log; }

std::vector<std::string> FakeMediaServices::ops(std::string_view device) const {
    std::vector<std::string> out;
    for (const MediaOp& op : shared_->log)
        if (device.empty() || op.device == device) out.push_back(op.str());
    return out;
}

// Replays the log of one player. Play at 0, a seek from 2 to 5 and a pause at 6 give [0, 2] and
// [5, 6]. Positions are media time, so a change of rate does not split a stretch.
std::vector<HeardStretch> FakeMediaServices::heard(std::string_view player) const {
    std::vector<HeardStretch> out;
    std::optional<double> from_s;
    auto until = [&](double to_s) {
        // A stretch without length, such as a play followed at once by a pause, is left out.
        if (from_s && to_s > *from_s) out.push_back({*from_s, to_s});
        from_s.reset();
    };
    for (const MediaOp& op : shared_->log) {
        if (op.device != player) continue;
        if (op.op == "play") {
            // A second play during a run keeps the stretch's first start.
            if (!from_s) from_s = op.position_s;
        } else if (op.op == "seek") {
            // A seek while paused needs nothing here: the next play logs the position it starts
            // from.
            if (from_s) {
                until(op.position_s);
                from_s = op.value;
            }
        } else if (op.op == "pause" || op.op == "stop" || op.op == "end" || op.op == "broke" || op.op == "open" ||
                   op.op == "close") {
            until(op.position_s);
        }
    }
    // Still running at the end of the log: the stretch reaches to the live player's present
    // position.
    if (from_s) {
        const FakePlayer* live = this->player(player);
        until(live ? live->truePosition_s() : *from_s);
    }
    return out;
}

const FakePlayer* FakeMediaServices::player(std::string_view name) const { return findByName(shared_->players, name); }

const FakeRecorder* FakeMediaServices::recorder(std::string_view name) const {
    return findByName(shared_->recorders, name);
}

}  // namespace testing
