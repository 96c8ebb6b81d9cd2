/*
 * Opens lessons through LessonApp and checks what the form holds afterwards: records, built rows,
 * counters, recordings, volumes, mode and the calls made to later pages. Tests put lesson, results
 * and recording files in place first and then call Open with a tree node, because the load reads
 * what is there at that moment. A node is the book's node plus the lesson number, so 81 and 82 are
 * lessons 1 and 2 of the plain book. The app, its form, hooks and host are local to a test or loop
 * pass, so state carries over only between opens on the same app, which is how replacement and
 * refusal are observed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/book_table.h"
#include "content/lesson_text.h"
#include "lesson_app.h"
#include "support/printers.h"

namespace engine_test {
namespace {

constexpr forms::Color kBlack{0x00000000};

TEST(LessonLoading, RowsOfEveryPageAreBuiltFromTheRecords) {
    LessonApp app;
    app.BuildTree(kPlainBook, 60);
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    // Text left in the dictation box before the load; the last check of this first group expects
    // the load to have emptied it.
    app.w.WriteText.setText(u"typed before");
    app.Open(81);
    trainer::Form1& w = app.w;

    EXPECT_EQ(w.LessonText, kThreeSentences);
    // Records are numbered from 1, so slot 0 stays an empty string and three sentences give a size
    // of 4.
    ASSERT_EQ(w.BasicLabel.size(), 4u);
    EXPECT_EQ(w.BasicLabel[0], u"");
    EXPECT_EQ(w.BasicLabel[2], u"^^Hi$hi$^#你好#2.5#3.5##1#");
    // Three sentences, of which the second and third carry the flag "1" in their sixth field, so
    // the done count is 2 and the progress caption reads "2 / 3".
    EXPECT_EQ(w.SenCountLabel, u"3");
    EXPECT_EQ(w.WriteCountLabel, u"2");
    EXPECT_EQ(w.WordCountLabel, u"2");
    EXPECT_EQ(w.Label1(27).caption(), u"2 / 3");
    for (int title : {13, 7, 1, 45}) EXPECT_EQ(w.Label1(title).caption(), u"Unit 1") << title;
    EXPECT_EQ(w.WriteText.text(), u"");

    // Translation rows: English, 60, Chinese, 60, next English; the first 60 under the Chinese template.
    struct Row {
        std::u16string_view english, chinese;
        forms::Twips english_top, chinese_top;
    };
    // Tops worked through: the first English row starts at 180 and is 315 high, so its Chinese is
    // at 180 + 315 + 60 = 555. That row is 210 high, so the next English is at 555 + 210 + 60 =
    // 825. One unwrapped sentence therefore takes 645, which leads to 1470 for the third.
    const Row rows[] = {{u"Good morning.", u"早上好", 180, 555},
                        {u"Hi", u"你好", 825, 1200},
                        {u"It's 12", u"十二点", 1470, 1845}};
    // Control array elements start at 1 for sentences, while the expected rows start at 0; element
    // 0 is the template.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const Row& row = rows[i - 1];
        const forms::Label& english = w.EnglishTextLabel(i);
        const forms::Label& chinese = w.ChineseTextLabel(i);
        EXPECT_EQ(english.caption(), row.english);
        EXPECT_EQ(english.top(), row.english_top);
        EXPECT_EQ(english.left(), 500);
        EXPECT_EQ(english.height(), 315);
        EXPECT_EQ(english.backStyle(), forms::BackStyle::Transparent);
        EXPECT_TRUE(english.visible());
        EXPECT_EQ(chinese.caption(), row.chinese);
        EXPECT_EQ(chinese.top(), row.chinese_top);
        EXPECT_TRUE(chinese.visible());

        const forms::Label& band = w.ChinesePointLabel(i);
        // The band reaches 45 above the Chinese text and, being 90 higher than it, 45 below as
        // well. It is checked relative to the label, so it must follow the label when a row wraps
        // or moves.
        EXPECT_EQ(band.top(), chinese.top() - 45);
        EXPECT_EQ(band.height(), chinese.height() + 90);
        EXPECT_EQ(band.width(), chinese.width());
        EXPECT_TRUE(band.visible());
        EXPECT_EQ(w.HornImage(i).top(), english.top() + 15);
        EXPECT_TRUE(w.HornImage(i).visible());

        const forms::Line& underline = w.SenLine(i);
        EXPECT_EQ(underline.x1(), 500);
        // The underline ends where the English text ends, so its length depends on the measured
        // label width and not on the window.
        EXPECT_EQ(underline.x2(), 500 + english.width());
        EXPECT_EQ(underline.y1(), english.top() + english.height());

        // The full-text page has its own Chinese labels; their size has to match the translation
        // row's because both show the same caption.
        const forms::Label& full_text_chinese = w.AllChineseLabel(i);
        EXPECT_EQ(full_text_chinese.caption(), chinese.caption());
        EXPECT_EQ(full_text_chinese.width(), chinese.width());
        EXPECT_EQ(full_text_chinese.height(), chinese.height());
    }
    // The picture ends 90 below the last Chinese row: top 1845 plus height 210 plus 90 gives 2145.
    EXPECT_EQ(w.MainPicture.height(), 1845 + 210 + 90);
    // A count of 4 is the template plus one element per sentence. Checking the arrays together
    // shows that none is left short or keeps extra elements.
    for (forms::ControlArrayBase* rows_array :
         std::initializer_list<forms::ControlArrayBase*>{&w.EnglishTextLabel, &w.ChineseTextLabel, &w.ChinesePointLabel,
                                                         &w.SenLine, &w.HornImage, &w.AllChineseLabel, &w.AllVoiceImage,
                                                         &w.Label3})
        EXPECT_EQ(rows_array->count(), 4) << rows_array->name();
    EXPECT_FALSE(w.MoveImage.visible());  // the rows fit the window
    EXPECT_FALSE(w.UpCommand.visible());

    // Full-text labels, numbered through the lesson: each sentence's pieces, then its end marker.
    struct FullText {
        std::u16string_view caption;
        int sentence;
        bool key_word;
        bool end_marker;
    };
    // The pieces come from cutting a record at "^". Sentence 2 begins with "^^", which yields the
    // empty label before "Hi". An end marker carries the rest of the record from its first "#", as
    // in "#你好#2.5#3.5##1#". A word whose part ends in "◆", such as "12" in sentence 3, is a key
    // word.
    const FullText labels[] = {
        {u"Good", 1, false, false},   {u" ", 1, false, false},    {u"morning", 1, true, false},
        {u".", 1, false, false},      {u"#早上好#0.8#2.35###", 1, false, true},
        {u"", 2, false, false},       {u"Hi", 2, false, false},   {u"#你好#2.5#3.5##1#", 2, false, true},
        {u"It's", 3, false, false},   {u" ", 3, false, false},    {u"12", 3, true, false},
        {u"#十二点#3.5#12.5#a note#1#tail#x#", 3, false, true},
    };
    // The sentences give 5, 3 and 4 labels, 12 together, and the template makes 13. The sentence
    // index runs parallel to the labels, so it must have the same size.
    ASSERT_EQ(w.AllWordTextLabel.count(), 13);
    EXPECT_EQ(w.AllWordLine.count(), 13);
    ASSERT_EQ(w.AllWordSentenceIndex.size(), 13u);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        const FullText& expected = labels[k - 1];
        const forms::Label& label = w.AllWordTextLabel(k);
        EXPECT_EQ(label.caption(), expected.caption);
        EXPECT_EQ(w.AllWordSentenceIndex[static_cast<std::size_t>(k)], expected.sentence);
        // Key words take the colour held in Label6, the other labels stay black.
        EXPECT_EQ(label.foreColor(), expected.key_word ? w.Label6 : kBlack);
        EXPECT_FALSE(label.visible());
        // End markers have a long caption, so autosizing must be off to hold them at a width of
        // 15; otherwise the record's fields would stretch the label.
        if (expected.end_marker) {
            EXPECT_FALSE(label.autoSize());
            EXPECT_EQ(label.width(), 15);
            EXPECT_EQ(label.height(), w.AllWordTextLabel(0).height());
        }
    }

    // Dictation progress: 2 of 3 done slides the bar in by two thirds of its frame.
    EXPECT_DOUBLE_EQ(w.WidthPicture.left(), w.ProgressPicture.width() * 2 / 3 - w.WidthPicture.width());
    EXPECT_EQ(w.Image1.left(), w.ProgressPicture.left() + w.ProgressPicture.width() + 120);
}

// Covers text wider than a row. The row height is calculated as a number of lines times the line
// height, and the rows below must move down by the same amount.
TEST(LessonLoading, AWrappedRowTakesTheRuleHeightAndTheNextLinesStackUnderIt) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    // Extents are registered for the fonts of the template elements, and before the lesson is
    // opened, because the rows are measured during the load.
    const forms::Font english_font = app.w.EnglishTextLabel(0).font();
    const forms::Font chinese_font = app.w.ChineseTextLabel(0).font();
    app.host.metrics().setExtent(english_font, u"Good morning.", 16100);
    app.host.metrics().setExtent(chinese_font, u"早上好", 8000);
    app.Open(81);
    trainer::Form1& w = app.w;

    // The wrap width is 7975: 8535 less the left margin of 500 and a further 60.
    ASSERT_EQ(w.RowWrapWidth, 8535 - 500 - 60);
    const forms::Label& english = w.EnglishTextLabel(1);
    EXPECT_FALSE(english.autoSize());
    EXPECT_EQ(english.width(), w.RowWrapWidth);
    // 16100 + 45 = 16145 holds 7975 twice, and the added 1 makes three lines, so the height is 945
    // and not 315.
    EXPECT_EQ(english.height(), 3 * 315);  // (16100 + 45) div 7975 + 1
    const forms::Label& chinese = w.ChineseTextLabel(1);
    EXPECT_EQ(chinese.top(), 180 + 945 + 60);
    // 8000 is just over one wrap width, so the Chinese takes two lines of 210. The next English
    // row then starts at 1185 + 420 + 60 = 1665.
    EXPECT_EQ(chinese.height(), 2 * 210);
    EXPECT_EQ(w.AllChineseLabel(1).height(), 2 * 210);
    EXPECT_EQ(w.AllChineseLabel(1).width(), w.RowWrapWidth);
    EXPECT_EQ(w.EnglishTextLabel(2).top(), chinese.top() + 420 + 60);
}

// Loads three sentences and then one in the same app, so elements of the longer lesson would show
// up as counts that are too high.
TEST(LessonLoading, RowsOfThePreviousLessonAreReplaced) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.WriteLesson(kPlainBook, 2, kOneSentence);
    app.Open(81);
    app.Open(82);
    trainer::Form1& w = app.w;
    EXPECT_EQ(w.BasicLabel.size(), 2u);
    EXPECT_EQ(w.EnglishTextLabel.count(), 2);
    EXPECT_EQ(w.Label3.count(), 2);
    EXPECT_EQ(w.AllWordTextLabel.count(), 3);  // template, "Yes", end marker
    // The template's slot holds 0; "Yes" and the end marker both belong to sentence 1.
    EXPECT_EQ(w.AllWordSentenceIndex, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(w.WriteCountLabel, u"0");
    EXPECT_EQ(w.EnglishTextLabel(1).top(), 180);
}

// Twelve sentences make the rows higher than the window, the opposite of the three-sentence
// lesson, whose scroll controls stay hidden.
TEST(LessonLoading, ManyRowsShowTheScrollBarsOfTheTranslationPage) {
    LessonApp app;
    std::u16string lesson = u"*";
    for (int i = 1; i <= 12; ++i) {
        const std::u16string n = text::FromUtf8(std::to_string(i));
        // Builds one valid record per pass: a word part, the Chinese, start time i, end time i.5,
        // and empty note and flag fields. The "*" before the loop opens the text and the one at
        // the end of each pass closes a record.
        lesson += u"^Line$line$^#第" + n + u"句#" + n + u"#" + n + u".5###*";
    }
    app.WriteLesson(kPlainBook, 1, lesson);
    app.Open(81);
    EXPECT_GT(app.w.MainPicture.height(), app.w.TextPicture.height());
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &app.w.UpCommand, &app.w.DownCommand, &app.w.MoveImage, &app.w.VScrollImage})
        EXPECT_TRUE(c->visible()) << c->name();
    // A load leaves the page scrolled to its top, with the picture at 0 and the scroll mark at its
    // upper position.
    EXPECT_EQ(app.w.MoveImage.top(), 255);
    EXPECT_EQ(app.w.MainPicture.top(), 0);
}

// The span runs from the start time of the opening sentence to the end time of the last one, here
// from 2.5 to 12.5, so the length is 10 and not the length of the whole recording.
TEST(LessonLoading, ALessonOpenedAtALaterSentenceSpansToTheEndOfTheLast) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.w.SenStartTime = u"2.5";  // the hub sets it from sentence 2 as well
    app.Open(81, 2);
    EXPECT_EQ(app.w.CurrentSenIndex, 2);
    EXPECT_DOUBLE_EQ(app.w.LessonStartTime, 2.5);
    EXPECT_DOUBLE_EQ(app.w.LessonLength, 12.5 - 2.5);
}

// Opening the same lesson twice must leave three entries and not six, so the list has to be
// emptied before it is filled.
TEST(LessonLoading, TheBooksResultsAreListedInList3OncePerLoad) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.WriteLesson(kVideoBook, 1, kOneSentence);
    app.WriteResults(kPlainBook, u"^★Unit 1^☆Unit 2^^\r\n");
    app.Open(81);
    app.Open(81);
    // Cutting the text at "^" gives an empty piece, the two titles, another empty piece and the
    // line end. The first and last pieces are not listed, which leaves the two titles and one
    // empty entry.
    ASSERT_EQ(app.w.List3.listCount(), 3);
    EXPECT_EQ(app.w.List3.list(0), u"★Unit 1");
    EXPECT_EQ(app.w.List3.list(1), u"☆Unit 2");
    EXPECT_EQ(app.w.List3.list(2), u"");

    app.Open(2);  // a book without a results file
    EXPECT_EQ(app.w.List3.listCount(), 0);
}

// One book and lesson with the recording file expected for it. The file number can differ from the
// lesson number, because some books share one recording among several lessons: lesson 93 plays
// 14.mp3 and lesson 88 plays 6.mp3.
struct RecordingCase {
    const char* name;
    std::u16string_view book;
    int lesson;
    std::u16string_view file;
    bool video;
    int volume;
    friend void PrintTo(const RecordingCase& c, std::ostream* os) { *os << c.name; }
};

class RecordingChoiceApplied : public ::testing::TestWithParam<RecordingCase> {};

// The recording is created under the expected file name, and the address the load gives the player
// is compared with it, so a wrong choice of file shows up as a different address.
TEST_P(RecordingChoiceApplied, PlayersGetTheRecordingAndVolumesAndNothingPlays) {
    const RecordingCase& c = GetParam();
    LessonApp app;
    app.WriteLesson(c.book, c.lesson, kOneSentence);
    const std::u16string url = app.AddRecording(c.book, c.file, c.video);
    app.w.SenReadCount = 0;  // sentence study reads nothing by itself, so only the choice could play
    const content::BookRow* row = content::FindBook(c.book);
    // Stops here if the title is not in the book table, since the row is dereferenced for its node
    // on the next line.
    ASSERT_NE(row, nullptr);
    app.Open(row->book_node + c.lesson);

    trainer::Form1& w = app.w;
    EXPECT_EQ(w.WindowsMediaPlayer1.url(), url);
    // The third player gets the recording only for a video book. Its volume is 0, so the sound
    // comes from the first player alone and is not heard twice.
    EXPECT_EQ(w.WindowsMediaPlayer3.url(), c.video ? url : u"");
    EXPECT_FALSE(w.WindowsMediaPlayer1.autoStart());
    EXPECT_FALSE(w.WindowsMediaPlayer3.autoStart());
    EXPECT_EQ(w.WindowsMediaPlayer1.volume(), c.volume);
    EXPECT_EQ(w.WindowsMediaPlayer3.volume(), 0);
    EXPECT_EQ(w.WindowsMediaPlayer2.volume(), 70);
    EXPECT_NE(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
    // This icon is shown for books without video and hidden for those with it.
    EXPECT_EQ(w.IconImage(7).visible(), !c.video);
}

// The last two rows belong together: "新英语900句" contains "英语900句" but gets volume 100 and not 70,
// so the volume rule must compare whole titles and not search for a part.
INSTANTIATE_TEST_SUITE_P(
    Books, RecordingChoiceApplied,
    ::testing::Values(RecordingCase{"video_book", u"走遍美国", 12, u"12.wmv", true, 50},
                      RecordingCase{"shared_audio", u"英语口语8000句", 93, u"14.mp3", false, 100},
                      RecordingCase{"shared_audio_last_run", u"常用英语会话", 88, u"6.mp3", false, 100},
                      RecordingCase{"volume_70", u"出国实用英语会话", 2, u"2.mp3", false, 70},
                      RecordingCase{"volume_70_whole_title", u"英语900句", 1, u"1.mp3", false, 70},
                      RecordingCase{"other_book", u"新英语900句", 1, u"1.mp3", false, 100}),
    [](const auto& test_row) { return std::string(test_row.param.name); });

// Lesson 2 has no recording file. The player must still be given lesson 2's path, because keeping
// the old address would let lesson 1 be heard under lesson 2's text.
TEST(LessonLoading, AMissingRecordingLeavesNothingOfThePreviousLessonToPlay) {
    LessonApp app;
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.WriteLesson(kPlainBook, 2, kOneSentence);
    app.AddRecording(kPlainBook, u"1.mp3");
    app.Open(81);
    app.Open(82);
    EXPECT_EQ(app.w.WindowsMediaPlayer1.url(), text::FromUtf8(app.At({u"Sound", kPlainBook, u"2.mp3"}).string()));
    EXPECT_EQ(app.w.WindowsMediaPlayer1.playState(), media::PlayState::Undefined);
}

struct RefusalCase {
    const char* name;
    std::u16string_view lesson_two;  // empty: no file
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

// Each case is a different reason to refuse lesson 2 while lesson 1 is open.
class RefusedLoad : public ::testing::TestWithParam<RefusalCase> {};

// Fault mended: a missing or malformed lesson was loaded over the open one, and the node, book and
// lesson then named it, so the next save wrote the old text under the refused lesson's name.
TEST_P(RefusedLoad, RefusedLoadKeepsPreviousLesson) {
    const RefusalCase& c = GetParam();
    LessonApp app;
    app.BuildTree(kPlainBook, 60);
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    if (!c.lesson_two.empty()) app.WriteLesson(kPlainBook, 2, c.lesson_two);
    // Events are wired before the clicks, because this test opens lessons through the tree as a
    // user does and not through Open.
    app.engine.WireEvents();
    app.w.show();
    app.host.clickNode(app.w.TreeView1, 81);
    trainer::Form1& w = app.w;
    // Moves off sentence 1, so that a refused load that reset the position would be noticed.
    w.CurrentSenIndex = 2;
    w.StartSenIndex = 2;
    // Notices are counted from here, so the check below asks for exactly one more, whatever came
    // before.
    const std::size_t notices = app.host.messageBoxes().size();

    app.host.clickNode(app.w.TreeView1, 82);

    ASSERT_EQ(app.host.messageBoxes().size(), notices + 1);
    const testing::MessageBoxCall& notice = app.host.messageBoxes().back();
    EXPECT_EQ(notice.title, u"提示");
    EXPECT_NE(notice.text.find(u"Unit 2"), std::u16string::npos) << ToUtf8ForTest(notice.text);
    EXPECT_NE(notice.text.find(u"英语900句 第 2 课"), std::u16string::npos) << ToUtf8ForTest(notice.text);
    // Node, book and number together decide which file a save writes, so all three must still name
    // lesson 1. The tree's selection has to return to node 81 as well, although the click was on
    // 82.
    EXPECT_EQ(w.LessonNodeIndex, 81);
    EXPECT_EQ(w.BookName, kPlainBook);
    EXPECT_EQ(w.LessonNumber, 1);
    EXPECT_EQ(w.StartSenIndex, 2);
    EXPECT_EQ(w.TreeView1.selectedItem(), &w.TreeView1.node(81));
    EXPECT_EQ(w.LessonText, kThreeSentences);
    // The sizes are those of the three-sentence lesson, so the refusal must come before any row is
    // rebuilt.
    EXPECT_EQ(w.BasicLabel.size(), 4u);
    EXPECT_EQ(w.EnglishTextLabel.count(), 4);
    EXPECT_EQ(w.AllWordTextLabel.count(), 13);
    EXPECT_EQ(w.Label1(13).caption(), u"Unit 1");

    // The next save writes the open lesson, and leaves the refused one as it was.
    w.BasicLabel[1] = *content::SetNoteAndFlag(w.BasicLabel[1], u"noted", u"");
    // The note added to record 1 must reach 1.dat. Had the refused load changed the book or
    // number, this call would write to 2.dat instead.
    app.engine.WriteLessonFile();
    const text::LoadedDocument one = text::LoadDocument(app.At({u"Book", kPlainBook, u"1.dat"}));
    EXPECT_NE(one.document.text.find(u"#noted#"), std::u16string::npos);
    const text::LoadedDocument two = text::LoadDocument(app.At({u"Book", kPlainBook, u"2.dat"}));
    // Where lesson 2 had no file, the save must not create one; otherwise its malformed text must
    // be unchanged.
    if (c.lesson_two.empty()) EXPECT_FALSE(two.ok());
    else EXPECT_EQ(two.document.text, c.lesson_two);
}

// The second case lacks only the final "*". The third has the star but just four "#" in its
// record, where a complete one such as "#是#0#1###" has six. The last opens the text and holds no
// record.
INSTANTIATE_TEST_SUITE_P(Lessons, RefusedLoad,
                         ::testing::Values(RefusalCase{"missing_file", u""},
                                           RefusalCase{"no_closing_star", u"*^Yes$yes$^#是#0#1###"},
                                           RefusalCase{"record_without_six_fields", u"*^Yes$yes$^#是#0#1#*"},
                                           RefusalCase{"no_sentence", u"*"}),
                         [](const auto& test_row) { return std::string(test_row.param.name); });

// Here no earlier lesson can be kept, so the form stays as created: the empty slot 0 and the
// template elements, hence the counts of 1.
TEST(LessonLoading, ARefusedLessonAtStartUpIsNamedAndBuildsNothing) {
    LessonApp app;
    app.Open(81);
    ASSERT_EQ(app.host.messageBoxes().size(), 1u);
    EXPECT_EQ(app.host.messageBoxes()[0].title, u"提示");
    EXPECT_EQ(app.w.BasicLabel.size(), 1u);
    EXPECT_EQ(app.w.EnglishTextLabel.count(), 1);
    // Nothing to write back either.
    app.engine.WriteLessonFile();
    EXPECT_FALSE(std::filesystem::exists(app.At({u"Book", kPlainBook, u"1.dat"})));
}

// Fault mended: a saved video mode for a book without video played the sentence in the video mode
// and only then fell back, and the video page's continuous reading went on through the new lesson.
TEST(LessonLoading, VideoModeFallsBackToSentenceStudyBeforeAnythingPlays) {
    LessonApp app;
    app.WriteLesson(kVideoBook, 1, kThreeSentences);
    app.WriteLesson(kPlainBook, 1, kThreeSentences);
    app.AddRecording(kVideoBook, u"1.wmv", true);
    app.AddRecording(kPlainBook, u"1.mp3");
    trainer::Form1& w = app.w;
    int video_reads = 0;
    // Stands in for the video page's command and starts both players, so there is real playback
    // for the next load to stop.
    app.hooks.VideoReadCommand_Click = [&] {
        ++video_reads;
        w.WindowsMediaPlayer1.play();
        w.WindowsMediaPlayer3.play();
    };
    std::vector<int> modes_shown;
    // Notes the mode at the moment the page is shown. A fall-back made after showing would leave a
    // second VideoMode in the list.
    app.hooks.ShowModePage = [&] { modes_shown.push_back(w.ModeIndex); };
    w.SenReadCount = 0;  // sentence study reads nothing by itself, so nothing may play after the fall-back
    w.ModeIndex = trainer::VideoMode;

    app.Open(2);  // the video book plays on from its start sentence
    EXPECT_EQ(video_reads, 1);
    // In video mode the continuous reading timer runs and the single-sentence watcher does not.
    EXPECT_TRUE(w.AllReadTimer.enabled());
    EXPECT_FALSE(w.ReadTimer.enabled());
    EXPECT_TRUE(w.VideoReadCommand.visible());
    EXPECT_FALSE(w.VideoPauseCommand.visible());
    EXPECT_FALSE(w.IconImage(7).visible());
    EXPECT_EQ(w.WindowsMediaPlayer3.playState(), media::PlayState::Playing);

    // This book has only audio, so the load must leave the video mode, stop the continuous timer
    // and pause the third player before sentence study appears.
    app.Open(81);
    EXPECT_EQ(modes_shown, (std::vector<int>{trainer::VideoMode, trainer::SenMode}));
    EXPECT_EQ(w.ModeIndex, trainer::SenMode);
    EXPECT_EQ(video_reads, 1);
    EXPECT_FALSE(w.AllReadTimer.enabled());
    EXPECT_NE(w.WindowsMediaPlayer1.playState(), media::PlayState::Playing);
    EXPECT_EQ(w.WindowsMediaPlayer3.playState(), media::PlayState::Paused);
    // The tab markers must move with the mode, or the form would still point to the video tab.
    EXPECT_EQ(w.TabShape.left(), w.TabImage(trainer::SenMode).left());
    EXPECT_EQ(w.CurrentSelectImage.left(), w.TabImage(trainer::SenMode).left() - 30);
    EXPECT_TRUE(w.IconImage(7).visible());
}

// Fixes the order of the calls a load makes to the other pages, for three ways of choosing the
// full-text layout.
TEST(LessonLoading, LaterPagesAreCalledInTheOrderOfTheLoad) {
    struct LayoutCase {
        const char* name;
        std::u16string_view book;
        int all_chinese_check;
        const char* layout;
    };
    const LayoutCase layouts[] = {{"chinese_shown", kPlainBook, 5, "English with Chinese"},
                                  {"prose_book_without_chinese", kProseBook, 0, "prose"},
                                  {"other_book_without_chinese", kPlainBook, 0, "English only"}};
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(c.name);
        LessonApp app;
        app.WriteLesson(c.book, 1, kOneSentence);
        std::vector<std::string> calls;
        // Makes a hook that adds its label to the list. The list is captured by reference so that
        // all hooks share one sequence; the label pointer is copied and refers to a string
        // literal.
        const auto note = [&](const char* what) { return [&calls, what] { calls.emplace_back(what); }; };
        engine::EngineHooks& h = app.hooks;
        h.ShowEnglishChineseCommand_Click = note("English with Chinese");
        h.OnlyShowEnglishCommand_Click = note("English only");
        h.ShowTextModeCommand_Click = note("prose");
        h.ShowModePage = note("ShowModePage");
        h.ArrangeDictationProgress = note("ArrangeDictationProgress");
        h.PointChinese = note("PointChinese");
        h.PointEnglish = note("PointEnglish");
        h.PointEnglishChinese = note("PointEnglishChinese");
        h.VideoReadCommand_Click = note("VideoReadCommand_Click");
        h.SetPos = note("SetPos");
        h.SetupFillIn = note("SetupFillIn");
        h.UpdateFillInButtons = note("UpdateFillInButtons");
        h.ArrangeTextToolbar = note("ArrangeTextToolbar");
        app.w.AllChineseCheck = c.all_chinese_check;
        // Mode "2" selects PointEnglish. The hooks of the other two cover modes and the video
        // command are recorded too, so that a wrong call would appear in the list.
        app.w.PointMode = u"2";
        app.w.TipPicture.setVisible(true);
        const content::BookRow* row = content::FindBook(c.book);
        app.Open(row->book_node + 1);

        // Comparing the whole list catches missing, extra and reordered calls alike; the chosen
        // layout must come before the page is shown.
        EXPECT_EQ(calls, (std::vector<std::string>{c.layout, "ShowModePage", "ArrangeDictationProgress", "PointEnglish",
                                                   "SetPos", "SetupFillIn", "UpdateFillInButtons",
                                                   "ArrangeTextToolbar"}));
        // Any nonzero setting is stored as 1, so 5 becomes 1 and hides the tip. With 0 the setting
        // stays 0 and the tip stays visible.
        EXPECT_EQ(app.w.AllChineseCheck, c.all_chinese_check == 0 ? 0 : 1);
        EXPECT_EQ(app.w.TipPicture.visible(), c.all_chinese_check == 0);
    }
}

// Modes "1" and "3" each call their own hook once. "4" and the empty text call none, so an unknown
// saved value must be passed over without an error.
TEST(LessonLoading, ACoverModeOutsideTheThreeLeavesTheRowsAsBuilt) {
    for (std::u16string_view mode : {u"1", u"3", u"4", u""}) {
        SCOPED_TRACE(ToUtf8ForTest(mode));
        LessonApp app;
        app.WriteLesson(kPlainBook, 1, kOneSentence);
        std::string called;
        app.hooks.PointChinese = [&] { called += "1"; };
        app.hooks.PointEnglish = [&] { called += "2"; };
        app.hooks.PointEnglishChinese = [&] { called += "3"; };
        app.w.PointMode = std::u16string(mode);
        app.Open(81);
        // Each hook adds its own digit, so the string shows both which hook ran and that it ran
        // once.
        EXPECT_EQ(called, mode == u"1" || mode == u"3" ? text::ToUtf8(mode) : "");
    }
}

}  // namespace
}  // namespace engine_test
