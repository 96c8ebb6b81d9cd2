/*
 * Checks that one sound plays at a time, on a fake clock that moves only when the test advances
 * it. Each play call replaces whatever is sounding, and a failed call returns its failure and
 * leaves silence. The log of operations with their times confirms the order at the end.
 */
#include "platform/media/sound_effects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/testing/fake_media.h"

namespace {

using media::FailureKind;
using ::testing::ElementsAre;

TEST(SoundEffectsTest, NewSoundCutsOffTheOnePlaying) {
    forms::Clock clock;
    testing::FakeMediaServices services{clock};
    services.addMedia(u"/app/SETTING/Sound/wrong.wav", {.length_s = 2.0});
    services.addMedia(u"/app/SETTING/Sound/type.wav", {.length_s = 0.1});
    media::SoundEffects sounds{services.sound()};

    EXPECT_EQ(sounds.play(u"/app/SETTING/Sound/wrong.wav"), std::nullopt);
    clock.advance(50);
    sounds.play(u"/app/SETTING/Sound/type.wav");
    EXPECT_EQ(services.fakeSound().current(), u"/app/SETTING/Sound/type.wav");
    // type.wav started at 50 ms and lasts 100 ms, so it ends exactly at 150; wrong.wav would have
    // run until 2000 if it had not been cut off.
    clock.advance(100);
    EXPECT_EQ(services.fakeSound().current(), std::nullopt);  // wrong.wav does not come back

    sounds.play(u"/app/SETTING/Sound/wrong.wav");
    // A missing file also stops the sound that is playing, and it is logged as missing instead of
    // as a play.
    const auto missing = sounds.play(u"/app/SETTING/Sound/none.wav");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->kind, FailureKind::MissingFile);
    EXPECT_EQ(services.fakeSound().current(), std::nullopt);

    std::vector<std::pair<forms::Ms, std::string>> heard;
    for (const testing::MediaOp& op : services.log()) heard.emplace_back(op.t_ms, op.str());
    EXPECT_THAT(heard, ElementsAre(std::pair<forms::Ms, std::string>{0, "sound play /app/SETTING/Sound/wrong.wav"},
                                   std::pair<forms::Ms, std::string>{50, "sound play /app/SETTING/Sound/type.wav"},
                                   std::pair<forms::Ms, std::string>{150, "sound play /app/SETTING/Sound/wrong.wav"},
                                   std::pair<forms::Ms, std::string>{150, "sound missing /app/SETTING/Sound/none.wav"}));
}

}  // namespace
