// How what was heard is judged, on captures put together from the source itself: the faults that
// fail a listening test whatever the machine's load, the losses that only reports of a starved
// machine excuse, and readings told apart when the card broke them into pieces. Needs no sound card.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "heard_audio.h"
#include "heard_readings.h"

namespace {

using heard::Sentence;
using heard::Starved;

// A stretch of the capture: silence, or the source from `from_s` to `to_s`.
struct Stretch {
    // Ignored for silence, which has a length but no place in the source.
    double from_s;
    // For sound, the source time where the stretch stops, its sample excluded; for silence, simply
    // how long it lasts.
    double to_s;
    bool silent = false;
};
Stretch Quiet(double seconds) { return {0, seconds, true}; }

// What was reported, `at_s` into the capture.
struct Report {
    Starved::Cause cause;
    // Counted from the first captured sample, so it includes the 0.2 s of silence the test puts
    // first: source time 1.2 of a row opening with {1.0, 1.2} falls at 0.4 s.
    double at_s;
};

// One row of the table. `faults` needs one entry for each entry of `expected`, since every
// expected reading gets a verdict even when nothing of it was heard.
struct Case {
    const char* name;
    std::vector<Stretch> capture;
    std::vector<Report> reports;
    std::vector<Sentence> expected;
    std::vector<const char*> faults;  // per reading: a part of its fault, "" for none
    std::size_t unexpected = 0;
    // Silence that lets a sentence read twice running start its next reading. At 0.35 s, a replay
    // after 0.7 s is the second reading and one after 0.05 s is the first heard again; a tail from
    // 1.3 after 0.5 s stays with the first, because it does not go back.
    double new_reading_after_s = 0.1;
    // Found by GoogleTest through the argument's type, so a failing row is printed by its name.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// The two sentences lie 0.5 s apart in the source, well beyond the margin searched around each, so
// sound of one is not taken for the other.
const Sentence kA{1.0, 1.5};
const Sentence kB{2.0, 2.3};

// Rounds rather than truncates, and both ends of a cut go through it, so {1.0, 1.2} followed by
// {1.2, 1.5} meets without a sample missing or doubled.
std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * heard::kRate_hz)); }

class JudgeReadingsTest : public ::testing::TestWithParam<Case> {};

TEST_P(JudgeReadingsTest, EachReadingIsJudgedByItsSound) {
    const Case& c = GetParam();
    const std::vector<std::int16_t> source = heard::noiseSignal(3.0);
    std::vector<std::int16_t> capture(Samples(0.2));
    for (const Stretch& s : c.capture) {
        if (s.silent)
            capture.insert(capture.end(), Samples(s.to_s), 0);
        else
            capture.insert(capture.end(), source.begin() + static_cast<long>(Samples(s.from_s)),
                           source.begin() + static_cast<long>(Samples(s.to_s)));
    }
    capture.insert(capture.end(), Samples(0.3), 0);
    std::vector<Starved> starved;
    // The zero is the count of lost samples: silences are then measured by the captured samples
    // alone, even where a drop is reported.
    for (const Report& r : c.reports) starved.push_back({r.cause, Samples(r.at_s), 0});

    const heard::Heard heard = heard::judgeReadings(capture, starved, source, c.expected, c.new_reading_after_s);
    // Stops the test here on a mismatch, as the loop below indexes both lists together.
    ASSERT_EQ(heard.readings.size(), c.faults.size());
    for (std::size_t i = 0; i < c.faults.size(); ++i) {
        const std::string fault = heard.readings[i].fault();
        // Needs its own branch: searching for an empty string succeeds in any text, so a fault
        // would go unnoticed.
        if (std::string(c.faults[i]).empty())
            EXPECT_EQ(fault, "") << "reading " << i + 1 << ", heard " << heard.readings[i].heardAs();
        else
            EXPECT_NE(fault.find(c.faults[i]), std::string::npos)
                << "reading " << i + 1 << ": " << fault << ", heard " << heard.readings[i].heardAs();
    }
    EXPECT_EQ(heard.unexpected.size(), c.unexpected);
}

// Excuses any loss near it, such as the 0.05 s missing between 1.2 and 1.25, but never sound heard
// again or past the end.
constexpr auto kStalled = Starved::Cause::ProcessStalled;
// Excuses nothing alone: the 0.1 s missing after 1.4 stays a fault.
constexpr auto kRanDry = Starved::Cause::StreamRanDry;
constexpr auto kDropped = Starved::Cause::CaptureDropped;
// Excuses only a lost start of up to 10 ms with nothing else missing: beginning at 1.006 passes,
// while 1.02 or an end at 1.49 fails.
constexpr auto kBusy = Starved::Cause::ProcessorsTaken;

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores. Where kB lies between two readings of kA, the second kA counts as the third reading
// only if the silence could have held kB (0.4 s against 0.3 s) and a stall is reported near;
// without the report it is a replay. Six readings between are more than the five that may be
// skipped. In the last row the stalls excuse each loss, yet readings 7 and 8 are the sixth and
// seventh unheard in a row, above the limit of five.
INSTANTIATE_TEST_SUITE_P(
    Captures, JudgeReadingsTest,
    ::testing::Values(
        Case{"whole", {{1.0, 1.5}}, {}, {kA}, {""}},
        Case{"stopped_one_tick_late", {{1.0, 1.51}}, {{kStalled, 0.5}}, {kA}, {"past its end"}},
        Case{"begun_early", {{0.97, 1.5}}, {}, {kA}, {"before its start"}},
        Case{"restarted_while_it_sounds", {{1.0, 1.2}, {1.0, 1.5}}, {{kStalled, 0.5}}, {kA}, {"heard again"}},
        Case{"replayed", {{1.0, 1.5}, Quiet(0.05), {1.0, 1.5}}, {}, {kA}, {"heard again"}},
        Case{"broken_by_the_card_with_nothing_lost", {{1.0, 1.2}, Quiet(0.03), {1.2, 1.5}}, {}, {kA}, {""}},
        Case{"sound_lost_on_a_machine_with_processors_to_spare", {{1.0, 1.2}, {1.25, 1.5}}, {}, {kA}, {"not heard"}},
        Case{"sound_lost_while_the_process_was_kept_waiting", {{1.0, 1.2}, {1.25, 1.5}}, {{kStalled, 0.4}}, {kA}, {""}},
        Case{"sound_lost_while_the_capture_dropped_samples", {{1.0, 1.4}}, {{kDropped, 0.6}}, {kA}, {""}},
        Case{"a_stream_running_dry_alone_excuses_nothing", {{1.0, 1.4}}, {{kRanDry, 0.6}}, {kA}, {"not heard"}},
        Case{"its_start_lost_on_a_machine_with_processors_to_spare", {{1.006, 1.5}}, {}, {kA}, {"not heard"}},
        Case{"its_start_lost_while_other_work_took_every_processor", {{1.006, 1.5}}, {{kBusy, 0.4}}, {kA}, {""}},
        Case{"more_of_its_start_lost_than_the_lead_while_every_processor_was_taken", {{1.02, 1.5}}, {{kBusy, 0.4}},
             {kA}, {"not heard"}},
        Case{"its_end_lost_while_every_processor_was_taken", {{1.0, 1.49}}, {{kBusy, 0.4}}, {kA}, {"not heard"}},
        Case{"its_start_and_its_end_lost_while_every_processor_was_taken", {{1.006, 1.49}}, {{kBusy, 0.4}}, {kA},
             {"not heard"}},
        Case{"begun_early_while_every_processor_was_taken", {{0.99, 1.5}}, {{kBusy, 0.4}}, {kA}, {"before its start"}},
        Case{"none_of_the_sentences", {{1.0, 1.5}, Quiet(0.1), {2.5, 2.8}}, {}, {kA}, {""}, 1},
        Case{"a_reading_lost_whole_between_two_heard", {{1.0, 1.5}, Quiet(0.4), {1.0, 1.5}}, {{kStalled, 0.8}},
             {kA, kB, kA}, {"", "", ""}},
        Case{"restarted_on_a_starved_machine_before_a_later_reading_of_it",
             {{1.0, 1.3}, Quiet(0.1), {1.0, 1.5}},
             {{kStalled, 0.4}},
             {kA, kB, kA},
             {"heard again", "", ""}},
        Case{"replayed_before_a_later_reading_of_it", {{1.0, 1.5}, Quiet(0.4), {1.0, 1.5}}, {}, {kA, kB, kA},
             {"heard again", "not heard", "not heard"}},
        Case{"replayed_on_a_starved_machine_before_a_reading_of_it_many_readings_on",
             {{1.0, 1.5}, Quiet(0.15), {1.0, 1.5}, Quiet(0.15), {2.0, 2.3}, Quiet(0.15), {2.0, 2.3}, Quiet(0.15),
              {2.0, 2.3}, Quiet(0.15), {2.0, 2.3}, Quiet(0.15), {2.0, 2.3}, Quiet(0.15), {2.0, 2.3}, Quiet(0.15),
              {1.0, 1.5}},
             {{kStalled, 0.8}},
             {kA, kB, kB, kB, kB, kB, kB, kA},
             {"heard again", "", "", "", "", "", "", ""}},
        Case{"a_repeat_after_its_pause", {{1.0, 1.5}, Quiet(0.7), {1.0, 1.5}}, {}, {kA, kA}, {"", ""}, 0, 0.35},
        Case{"a_tail_the_card_sounded_late_before_a_repeat",
             {{1.0, 1.3}, Quiet(0.5), {1.3, 1.5}, Quiet(0.7), {1.0, 1.5}},
             {{kStalled, 0.6}},
             {kA, kA},
             {"", ""},
             0,
             0.35},
        Case{"a_repeat_without_its_pause", {{1.0, 1.5}, Quiet(0.05), {1.0, 1.5}}, {}, {kA, kA}, {"heard again", "not heard"},
             0, 0.35},
        Case{"readings_not_heard_one_after_another",
             {{1.0, 1.5}},
             {{kStalled, 0.5}, {kStalled, 1.5}},
             {kA, kB, kA, kB, kA, kB, kA, kB},
             {"", "", "", "", "", "", "in a row not heard", "in a row not heard"}}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
