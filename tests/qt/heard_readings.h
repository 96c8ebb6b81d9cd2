#pragma once
// The readings a learner heard, told apart in a capture of the card's monitor (heard_audio.h) and
// judged one by one: each piece of sound is matched to the source and given to the reading it
// belongs to, so a reading the card broke into pieces is still one reading.
// What the program does wrong shows whatever the machine's load: sound before a sentence's start
// or past its end, some of a reading heard again (restarted or replayed), sound that is none of the
// sentences. A machine too busy to feed the card loses sound, or plays it late: a reading that
// lost sound is excused where the capture dropped samples or this process was kept from running
// near it (Starved), and only there, so on a quiet machine every lost sample counts; where other
// work took every processor near a reading, a little of its start may be lost too. Readings
// after readings not heard at all, though, are a player sounding nothing while its position runs.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "heard_audio.h"

namespace heard {

struct Sentence {
    double start_s;
    double end_s;
};

// How far from its start a reading may begin to sound, and how long past its end it may still be
// heard. The players end a reading on its last sample; a reading stopped by the 10 ms watcher
// alone sounds 0-10 ms past the end, so a stop one tick late fails.
inline constexpr double kStartBound_s = 0.004;
inline constexpr double kStopBound_s = 0.004;

struct Reading {
    Sentence sentence;
    std::vector<Piece> pieces;  // in the order heard; pieces without a shift matched nothing
    std::optional<double> from_s;  // the first source time heard
    std::optional<double> to_s;    // the last source time heard
    double lost_s = 0;             // of the sentence not heard: at its start, its end, between pieces
    double start_lost_s = 0;       // of that, at its start
    std::optional<double> again_from_s;  // a piece went back to here: heard again
    std::vector<Starved> starved;        // what was reported near it
    // Readings up to this one not heard at all while the capture dropped nothing near them.
    std::size_t unheard_in_a_row = 0;
    // Empty when heard whole, or when all it lacks is sound the card reported losing; else what
    // was wrong, for a failure message.
    std::string fault() const;
    // Sound lost that the reports excuse; empty where nothing was.
    std::string excuse() const;
    // What was heard of it, piece by piece, for a failure message.
    std::string heardAs() const;
};

// A piece of capture as a failure message tells it: where in the capture, how long, and what of
// the source it was.
std::string describe(const Piece& piece);

struct Heard {
    std::vector<Reading> readings;  // one per expected reading, in order
    std::vector<Piece> unexpected;  // sound that belongs to none of them
    std::vector<Starved> starved;   // all the card reported
    // The time between two captured samples, the samples the capture dropped between included.
    double seconds(std::size_t first, std::size_t last) const;
    // What was reported about the captured samples [first, last], and whether it tells of a
    // starved machine (what excuses lost sound).
    std::vector<Starved> near(std::size_t first, std::size_t last) const;
    bool starvedNear(std::size_t first, std::size_t last) const;
};

// Judges `capture` (with what was reported losing sound) against readings of `expected`, in
// order, of `source`. Where a reading of a sentence follows a reading of the same one, sound of it
// after at least `new_reading_after_s` of silence begins the next reading; where readings of other
// sentences lie between, sound of it that goes back begins the next reading only where reports of
// a starved machine tell that those were lost. Anything else that goes back is heard again.
Heard judgeReadings(const std::vector<std::int16_t>& capture, const std::vector<Starved>& starved,
                    const std::vector<std::int16_t>& source, const std::vector<Sentence>& expected,
                    double new_reading_after_s = 0.1);

}  // namespace heard
