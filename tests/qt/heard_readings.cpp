#include "heard_readings.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace heard {

namespace {

// Silence this long splits what was heard into pieces, each matched on its own.
constexpr double kPieceGap_s = 0.002;
// How far around a sentence its sound is looked for: sound further out is none of it.
constexpr double kMargin_s = 0.06;
// Two pieces of one reading join where the second goes on within this of where the first ended;
// further on is sound lost, further back sound heard again.
constexpr double kJoinSlack_s = 0.006;
// How far from a reading what was reported may lie and still be about it.
constexpr double kReportReach_s = 1.0;
// The most of its start a reading may lose where other work took every processor near it: the
// players lead a start by 10 ms, which covers how far the sound server reads ahead of a stream it
// resumes on a machine with processors to spare.
constexpr double kBusyStartLoss_s = 0.010;
// A machine too busy to feed the card loses a reading or two whole (at load 47 on 8 cores, at
// most two in a row in 300) unless the capture lost them itself; more in a row is a player that
// sounds nothing while its position runs.
constexpr std::size_t kUnheardInARow = 5;

std::string seconds(double s) {
    std::ostringstream out;
    out.precision(3);
    out << std::fixed << s << " s";
    return out.str();
}

bool same(const Sentence& a, const Sentence& b) { return a.start_s == b.start_s && a.end_s == b.end_s; }

bool anyMatched(const std::vector<Piece>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.shift.has_value(); });
}

// Whether `pieces` begin before where what was heard of `reading` ended.
bool goesBack(const std::vector<Piece>& pieces, const Reading& reading) {
    std::optional<double> heard_to_s, from_s;
    for (const Piece& p : reading.pieces)
        if (p.shift) heard_to_s = std::max(heard_to_s.value_or(0), *p.to_s());
    for (const Piece& p : pieces)
        if (p.shift && !from_s) from_s = p.from_s();
    return heard_to_s && from_s && *from_s < *heard_to_s - kJoinSlack_s;
}

// The verdict of a reading from its pieces.
void judge(Reading& r) {
    double heard_to_s = 0;
    bool first = true;
    for (const Piece& p : r.pieces) {
        if (!p.shift) continue;
        const double from_s = *p.from_s(), to_s = *p.to_s();
        if (first) {
            r.from_s = from_s;
            if (from_s - r.sentence.start_s > kStartBound_s) {
                r.start_lost_s = from_s - r.sentence.start_s;
                r.lost_s += r.start_lost_s;
            }
        } else if (from_s < heard_to_s - kJoinSlack_s) {
            if (!r.again_from_s) r.again_from_s = from_s;
        } else if (from_s > heard_to_s + kJoinSlack_s) {
            r.lost_s += from_s - heard_to_s;
        }
        heard_to_s = first ? to_s : std::max(heard_to_s, to_s);
        first = false;
    }
    if (first) {
        r.lost_s = r.sentence.end_s - r.sentence.start_s;
        return;
    }
    r.to_s = heard_to_s;
    if (r.sentence.end_s - heard_to_s > kStopBound_s) r.lost_s += r.sentence.end_s - heard_to_s;
}

// Whether what was reported near a reading excuses the sound it lost: samples the capture
// dropped, or this process kept from running (the players' streaming threads with it). A sound
// server's report that a stream ran dry is no excuse on its own: on a machine with processors to
// spare that is the program's doing.
bool excused(const std::vector<Starved>& near) {
    return std::any_of(near.begin(), near.end(), [](const Starved& s) {
        return s.cause == Starved::Cause::CaptureDropped || s.cause == Starved::Cause::ProcessStalled;
    });
}

std::size_t fragments(const Reading& r) {
    return static_cast<std::size_t>(
        std::count_if(r.pieces.begin(), r.pieces.end(), [](const Piece& p) { return !p.shift; }));
}

// Whether all a reading lost is a little of its start while other work took every processor: the
// sound server, kept waiting, read on past where a player put its first sample by more than the
// player's lead covers.
bool onlyItsStartLostToBusyProcessors(const Reading& r) {
    const bool busy = std::any_of(r.starved.begin(), r.starved.end(),
                                  [](const Starved& s) { return s.cause == Starved::Cause::ProcessorsTaken; });
    return busy && r.from_s && r.start_lost_s > 0 && r.start_lost_s <= kBusyStartLoss_s &&
           r.lost_s - r.start_lost_s <= 0 && fragments(r) == 0;
}

}  // namespace

std::string Reading::fault() const {
    std::ostringstream out;
    const auto add = [&](const std::string& what) { out << (out.tellp() > 0 ? "; " : "") << what; };
    if (from_s && *from_s < sentence.start_s - kStartBound_s)
        add("heard from " + seconds(*from_s) + ", before its start " + seconds(sentence.start_s));
    if (to_s && *to_s > sentence.end_s + kStopBound_s)
        add("heard to " + seconds(*to_s) + ", past its end " + seconds(sentence.end_s));
    if (again_from_s) add("heard again from " + seconds(*again_from_s) + " (restarted or replayed)");
    if (unheard_in_a_row > kUnheardInARow)
        add("reading " + std::to_string(unheard_in_a_row) + " in a row not heard at all: a player sounding nothing");
    if (!excused(starved) && !onlyItsStartLostToBusyProcessors(*this)) {
        if (!from_s)
            add("not heard");
        else if (lost_s > 0)
            add(seconds(lost_s) + " of it not heard");
        if (const std::size_t n = fragments(*this); n > 0)
            add(std::to_string(n) + " short piece(s) of sound that match nothing");
    }
    return out.str();
}

std::string Reading::excuse() const {
    const std::size_t unmatched = fragments(*this);
    if (!excused(starved) && onlyItsStartLostToBusyProcessors(*this))
        return seconds(start_lost_s) + " of its start not heard, while " + describe(Starved::Cause::ProcessorsTaken);
    if (!excused(starved) || (from_s && lost_s == 0 && unmatched == 0)) return {};
    std::string out = from_s ? seconds(lost_s) + " of it not heard" : std::string("not heard");
    if (unmatched > 0) out += ", " + std::to_string(unmatched) + " short piece(s) matching nothing";
    out += ", while";
    for (const Starved::Cause cause : {Starved::Cause::ProcessStalled, Starved::Cause::CaptureDropped,
                                       Starved::Cause::StreamRanDry, Starved::Cause::StreamOverflowed})
        if (std::any_of(starved.begin(), starved.end(), [&](const Starved& s) { return s.cause == cause; }))
            out += std::string(" ") + describe(cause) + ";";
    return out;
}

std::string Reading::heardAs() const {
    std::string out;
    for (const Piece& piece : pieces) out += (out.empty() ? "" : "; ") + describe(piece);
    return out.empty() ? "nothing" : out;
}

std::string describe(const Piece& piece) {
    std::string out = "at " + seconds(static_cast<double>(piece.first) / kRate_hz) + " of the capture, " +
                      seconds(static_cast<double>(piece.last + 1 - piece.first) / kRate_hz) + " long, ";
    if (piece.shift)
        out += "source " + seconds(*piece.from_s()) + " to " + seconds(*piece.to_s());
    else
        out += "no source";
    return out;
}

std::vector<Starved> Heard::near(std::size_t first, std::size_t last) const {
    const auto reach = static_cast<std::size_t>(kReportReach_s * kRate_hz);
    std::vector<Starved> out;
    for (const Starved& s : starved)
        if (s.at + reach >= first && s.at <= last + reach) out.push_back(s);
    return out;
}

bool Heard::starvedNear(std::size_t first, std::size_t last) const { return excused(near(first, last)); }

double Heard::seconds(std::size_t first, std::size_t last) const {
    std::size_t dropped = 0;
    for (const Starved& s : starved)
        if (s.cause == Starved::Cause::CaptureDropped && s.at > first && s.at <= last) dropped += s.lost;
    return static_cast<double>(last - first + dropped) / kRate_hz;
}

Heard judgeReadings(const std::vector<std::int16_t>& capture, const std::vector<Starved>& starved,
                    const std::vector<std::int16_t>& source, const std::vector<Sentence>& expected,
                    double new_reading_after_s) {
    Heard heard;
    heard.starved = starved;
    for (const Sentence& s : expected) heard.readings.push_back({s});
    const auto match = [&](const Run& run, const Sentence& s) {
        return heardPieces(capture, run, source, s.start_s - kMargin_s, s.end_s + kMargin_s);
    };
    std::size_t k = 0;  // the reading under way
    for (const Run& run : soundRuns(capture, kPieceGap_s)) {
        // The reading under way, or a later one: those between went unheard. Each sentence is
        // tried once, at its nearest reading.
        std::vector<Piece> pieces;
        std::vector<Sentence> tried;
        std::size_t j = k;
        for (; j < expected.size(); ++j) {
            if (std::any_of(tried.begin(), tried.end(), [&](const Sentence& s) { return same(s, expected[j]); }))
                continue;
            tried.push_back(expected[j]);
            pieces = match(run, expected[j]);
            if (anyMatched(pieces)) break;
        }
        if (j == expected.size()) {
            // Too short to tell: a fragment of the reading under way. Longer: none of them.
            if (k < expected.size() && run.length_s() < kShortest_s)
                heard.readings[k].pieces.push_back({run.first, run.last, std::nullopt});
            else
                heard.unexpected.push_back({run.first, run.last, std::nullopt});
            continue;
        }
        // The sentence under way again, going back in the source: its next reading, if there is
        // one, straight after it once the pause is over (the card may have lost its start), a few
        // readings on where the readings between were lost to a starved machine and the silence
        // was long enough to have read them. Else heard again. Going on from where it was heard
        // to, it is more of the same reading.
        const Reading& under_way = heard.readings[k];
        std::size_t next = k + 1;
        double between_s = 0;
        for (; next < expected.size() && !same(expected[next], expected[k]); ++next)
            between_s += expected[next].end_s - expected[next].start_s;
        if (j == k && next < expected.size() && anyMatched(under_way.pieces)) {
            const std::size_t after = under_way.pieces.back().last;
            const double silence_s = heard.seconds(after, run.first);
            const bool next_reading =
                goesBack(pieces, under_way) &&
                (next == k + 1 ? silence_s >= new_reading_after_s
                               : next - k - 1 <= kUnheardInARow && silence_s >= between_s &&
                                     heard.starvedNear(after, run.first));
            if (next_reading) j = next;
        }
        k = j;
        heard.readings[k].pieces.insert(heard.readings[k].pieces.end(), pieces.begin(), pieces.end());
    }

    // What was reported near each reading: around its sound, or for a reading not heard, between
    // the readings either side of it.
    for (std::size_t i = 0; i < heard.readings.size(); ++i) {
        Reading& r = heard.readings[i];
        judge(r);
        std::size_t first = 0, last = capture.size();
        if (!r.pieces.empty()) {
            first = r.pieces.front().first;
            last = r.pieces.back().last;
        } else {
            for (std::size_t b = i; b-- > 0;)
                if (!heard.readings[b].pieces.empty()) {
                    first = heard.readings[b].pieces.back().last;
                    break;
                }
            for (std::size_t a = i + 1; a < heard.readings.size(); ++a)
                if (!heard.readings[a].pieces.empty()) {
                    last = heard.readings[a].pieces.front().first;
                    break;
                }
        }
        r.starved = heard.near(first, last);
        const bool capture_dropped = std::any_of(r.starved.begin(), r.starved.end(), [](const Starved& s) {
            return s.cause == Starved::Cause::CaptureDropped;
        });
        if (!r.from_s && !capture_dropped)
            r.unheard_in_a_row = i > 0 ? heard.readings[i - 1].unheard_in_a_row + 1 : 1;
    }
    return heard;
}

}  // namespace heard
