// The full-text page is laid out when it first shows or its geometry is first needed, not when a
// lesson opens on another page: its words are measured then, and they stand where a layout run at
// the lesson's opening would have put them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "trainer_app.h"

namespace {

using frame_test::kPlainBook;
using frame_test::kPlainLesson1;
using frame_test::SettingsFields;
using frame_test::TrainerApp;
using forms::Twips;

// Forty one-row sentences: the page is taller than its frame, so re-centring moves it.
std::u16string FortySentences() {
    std::u16string lesson = u"*";
    for (int k = 1; k <= 40; ++k) {
        const std::u16string n = content::DecimalText(k);
        lesson += u"^Line$line$^ ^" + n + u"$" + n + u"$^.^#第" + n + u"行#" + content::DecimalText(2 * k - 1) + u"#" +
                  content::DecimalText(2 * k) + u"###*";
    }
    return lesson;
}

// A trainer started on the forty sentences at sentence 30, in sentence study.
struct LongLessonApp : TrainerApp {
    explicit LongLessonApp(std::u16string_view full_text_chinese = u"1") {
        WriteLesson(kPlainBook, 1, FortySentences());
        WriteSettings(SettingsFields().Set(2, u"30").Set(7, full_text_chinese));
        Start();
    }
    // Opens the lesson again from the tree, as a learner's click does, and moves to sentence 30.
    void Reopen() {
        host.clickNode(w.TreeView1, kPlainLesson1);
        w.CurrentSenIndex = 30;
        w.engine().ShowCurrentSentence();
    }
};

using Place = std::tuple<std::string, int, Twips, Twips, Twips, Twips, bool, Twips, Twips, Twips, Twips>;

bool OnFullTextPage(const forms::Control& c, const forms::Control& page) {
    for (const forms::Control* p = &c; p; p = p->container())
        if (p == &page) return true;
    return false;
}

// Where every control on the full-text page stands, and the translation page's two buttons that
// follow its thumb.
std::vector<Place> FullTextGeometry(const frame::MainWindow& w) {
    std::vector<Place> places;
    for (const forms::Control* c : w.controls()) {
        if (c == &w.AllWordModePicture) continue;
        if (!OnFullTextPage(*c, w.AllWordModePicture) && c != &w.OptionCommand && c != &w.ResetCommand) continue;
        const auto* line = dynamic_cast<const forms::Line*>(c);
        places.emplace_back(c->name(), c->index(), c->left(), c->top(), c->width(), c->height(), c->visible(),
                            line ? line->x1() : 0, line ? line->x2() : 0, line ? line->y1() : 0, line ? line->y2() : 0);
    }
    return places;
}

int WordLabels(const frame::MainWindow& w) {
    int words = 0;
    for (int i : w.AllWordTextLabel.indices())
        if (i >= 1 && w.AllWordTextLabel(i).autoSize()) ++words;
    return words;
}

// The layout as it ran when the page was laid out at every opening: the page shows while the lesson
// opens on sentence study, so the layout, the re-centring and the toolbar run at once.
std::vector<Place> LaidOutAtOpening(std::u16string_view full_text_chinese) {
    LongLessonApp app(full_text_chinese);
    app.w.AllWordModePicture.setVisible(true);
    app.Reopen();
    return FullTextGeometry(app.w);
}

struct FirstNeed {
    const char* name;
    std::u16string_view full_text_chinese;
    void (*need)(LongLessonApp&);
};

void PrintTo(const FirstNeed& c, std::ostream* os) { *os << c.name; }

class FullTextFirstNeed : public ::testing::TestWithParam<FirstNeed> {};

TEST_P(FullTextFirstNeed, LaysOutThenWithThePlacesOfALayoutAtTheOpening) {
    LongLessonApp app(GetParam().full_text_chinese);
    const int before = app.host.metrics().measureCount();
    app.Reopen();
    const int at_opening = app.host.metrics().measureCount() - before;
    EXPECT_EQ(app.w.ModeIndex, trainer::SenMode);

    GetParam().need(app);
    EXPECT_GE(app.host.metrics().measureCount() - before - at_opening, WordLabels(app.w))
        << "the words are measured when the page is first needed";
    EXPECT_EQ(FullTextGeometry(app.w), LaidOutAtOpening(GetParam().full_text_chinese));
}

INSTANTIATE_TEST_SUITE_P(
    Needs, FullTextFirstNeed,
    ::testing::Values(
        FirstNeed{"FullTextTab", u"1", [](LongLessonApp& a) { a.w.tabs().TabImage_Click(trainer::AllWordMode); }},
        FirstNeed{"FullTextTabEnglishOnly", u"0",
                  [](LongLessonApp& a) { a.w.tabs().TabImage_Click(trainer::AllWordMode); }},
        FirstNeed{"TranslationTabPlacesItsButtonsByTheThumb", u"1",
                  [](LongLessonApp& a) { a.w.tabs().TabImage_Click(trainer::TextMode); }},
        FirstNeed{"ReadingItsGeometry", u"1", [](LongLessonApp& a) { a.w.fullText().EnsureLaidOut(); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FullTextFirstNeed, AHiddenPageIsNotMeasuredWhenALessonOpens) {
    LongLessonApp deferred;
    int before = deferred.host.metrics().measureCount();
    deferred.Reopen();
    const int hidden = deferred.host.metrics().measureCount() - before;

    LongLessonApp shown;
    shown.w.AllWordModePicture.setVisible(true);
    before = shown.host.metrics().measureCount();
    shown.Reopen();
    const int laid_out = shown.host.metrics().measureCount() - before;

    EXPECT_GE(laid_out - hidden, WordLabels(shown.w));
}

}  // namespace
