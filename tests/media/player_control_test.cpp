/*
 * Drives one media player on a form through a fake host and checks both directions of the wiring.
 * Simulated mouse input has to reach the player's handlers with button, shift and position
 * unchanged. The click handler then plays or pauses according to the current state, and the fake
 * media log shows which operations resulted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/media/media_player.h"
#include "platform/testing/test_host.h"

namespace {

using ::testing::ElementsAre;

TEST(PlayerControlTest, PlayerOnAFormTakesClicksOfEitherButtonAndMoves) {
    testing::TestHost host;
    host.fakeMedia().addMedia(u"/app/Sound/1.wmv", {.length_s = 5, .has_video = true});
    forms::Form form(host, "Form1");
    auto& player = static_cast<media::MediaPlayer&>(form.adopt(
        std::make_unique<media::MediaPlayer>(host.media().createPlayer("WindowsMediaPlayer1")), "WindowsMediaPlayer1"));
    player.setLeft(75);
    player.setWidth(9000);
    player.setHeight(5000);
    form.show();

    std::vector<std::string> seen;
    // Toggles on the state at the time of the click: the first finds nothing playing and plays,
    // the second comes 1000 ms into a 5 s clip and pauses.
    player.Click = [&](int button, int shift, forms::Twips x, forms::Twips y) {
        seen.push_back("click " + std::to_string(button) + " " + std::to_string(shift) + " " +
                       std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
        if (player.playState() == media::PlayState::Playing) player.pause();
        else player.play();
    };
    player.MouseMove = [&](int, int, forms::Twips, forms::Twips) { seen.push_back("move"); };

    // Turned off before the URL is set, so the logged play comes from the click and not from
    // opening the file.
    player.setAutoStart(false);
    player.setUrl(u"/app/Sound/1.wmv");
    host.click(player, forms::kLeftButton, 0, 300, 450);
    host.advance(1000);
    host.move(player, 0, 0, 10, 10);
    host.click(player, forms::kRightButton, forms::kCtrlMask, 600, 900);

    EXPECT_THAT(seen, ElementsAre("click 1 0 300 450", "move", "click 2 2 600 900"));
    EXPECT_THAT(host.fakeMedia().ops("WindowsMediaPlayer1"),
                ElementsAre("WindowsMediaPlayer1 open /app/Sound/1.wmv", "WindowsMediaPlayer1 opened",
                            "WindowsMediaPlayer1 play", "WindowsMediaPlayer1 pause"));
    EXPECT_TRUE(player.hasVideo());
    EXPECT_EQ(player.kind(), forms::Kind::MediaView);
}

}  // namespace
