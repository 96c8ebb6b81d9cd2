#pragma once
// The video page: the lesson's video in the main player, the current sentence in two subtitle
// strips under it, a timeline of one marker per sentence and a control bar. Unlike the other pages
// it can play the lesson on: the 10 ms timer AllReadTimer follows the recording and makes each next
// sentence current as the recording passes the end of the current one, without a seek, until the
// lesson's end. The bar's sentence buttons play only the sentence they move to.
//
// Which of "播放" (VideoReadCommand) and "暂停" (VideoPauseCommand) is visible is the page's
// playing state. The hub fills the strips and paints the timeline on every sentence change.
#include "engine/hooks.h"
#include "engine/lesson_engine.h"
#include "window/form1.h"

namespace reading {

class VideoView {
public:
    VideoView(trainer::Form1& w, engine::LessonEngine& engine, engine::EngineHooks& hooks);
    VideoView(const VideoView&) = delete;
    VideoView& operator=(const VideoView&) = delete;

    // Connects the bar, the strips, the markers, the player and the page; the continuous-reading
    // timer is the window's, which the frame wires to AllReadTimer_Timer.
    void WireEvents();

    // --- the control bar ---
    // "播放": plays on from where the players stand, from sentence 1 once the lesson has been played
    // to its end. The lesson load and a player click call it too.
    void VideoReadCommand_Click();
    // "暂停": pauses both players and the continuous reading.
    void VideoPauseCommand_Click();
    // Back, Next and First stop the reading and pause both players first, then move as sentence
    // study does, which plays the new sentence once.
    void VideoBackCommand_Click();
    void VideoNextCommand_Click();
    void VideoBegainCommand_Click();
    // "复读当前句子": stops the reading and plays the current sentence once.
    void VideoPlayCommand_Click();
    // The strip switches: open or close the English (Image12) or Chinese (Image13) strip.
    void Image12_Click();
    void Image13_Click();

    // The continuous reading, every 10 ms while AllReadTimer is on.
    void AllReadTimer_Timer();

    // --- the timeline ---
    // Lays the markers out side by side under the Chinese strip, across the player's width.
    void SetPos();
    // Plays the lesson on from sentence i.
    void Label3_Click(int i);
    // Shows the tooltip with the English of sentence i.
    void Label3_MouseMove(int i);

    // --- words, player and page ---
    // A click on a word of the English strip looks it up and reads it; other pieces do nothing.
    void VideoWordLabel_Click(int k);
    void WindowsMediaPlayer1_Click();
    void WindowsMediaPlayer1_MouseMove();
    // Clicks on the strips and the page put the word card away; moves over them hide the tooltip.
    void Picture2_Click();
    void Picture3_Click();
    void VideoChineseLabel_Click();
    void VideoModePicture_Click();
    void Picture2_MouseMove();
    void Picture3_MouseMove();
    void VideoModePicture_MouseMove();

    // The marker whose sentence the tooltip holds; 0 for none (the page kept it in a hidden text box).
    int Text7 = 0;

private:
    // Hides "播放" and shows "暂停", or the reverse.
    void ShowPlaying(bool playing);
    // Switches off the watcher and the continuous reading, pauses both players and shows "暂停".
    void StopReadingForMove();
    // The position of the main player is past the end of the lesson's last sentence.
    bool PastLessonEnd() const;
    // The lesson's end during the continuous reading: every player and reading button at rest.
    void EndContinuousReading();
    // The strips stacked 880 twips above the page's bottom, the player filling the space above.
    void StackStrips();
    void HideWordCard();
    void HideTooltip();

    trainer::Form1& w;
    engine::LessonEngine& engine;
    engine::EngineHooks& hooks;
};

}  // namespace reading
