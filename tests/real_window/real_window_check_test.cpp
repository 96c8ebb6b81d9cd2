// The real-window check: the trainer and the sentence bar opened offscreen in real Qt windows on the
// demo content, with the real fonts and pictures, page by page. For every control a learner can
// see: a picture control shows its picture; a label's text fits its box and its container and
// stands out from what is painted behind it. Then the overlaps once seen in the real window: the
// check picture over the Chinese switch's caption, the preview player outside its panel, the bar's
// title strip ending short of a wide bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/main_window.h"
#include "mini/bar.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/qt/control_painter.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/font_map.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/text_layout.h"
#include "platform/qt/video_view.h"

namespace {

namespace fs = std::filesystem;
using forms::Kind;

QApplication& App() {
    static int argc = 1;
    static char name[] = "real_window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        return new QApplication(argc, argv);  // never deleted: media threads may outlive main()
    }();
    return *application;
}

// Runs the event loop until `done` holds; false when the guard, which only catches a hang, ran out.
bool RunUntil(const std::function<bool()>& done, int guard_ms = 20000) {
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > guard_ms) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Counts the paints of a window.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~PaintCount() override { window_->removeEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    QWidget* window_;
    int paints_ = 0;
};

// Waits until `window` has painted a frame asked for now: the events posted before the request
// (layouts, pictures, deferred deletes) have run by then too.
void WaitForPaint(QWidget* window) {
    PaintCount count(window);
    window->update();
    ASSERT_TRUE(RunUntil([&] { return count.paints() > 0; })) << "the window did not paint";
}

// The demo content, laid out by the test command's fixture, copied so the programs write nothing
// back into it.
fs::path DemoCopy() {
    const fs::path demo = SORVANE_DEMO_DIR;
    const fs::path copy = fs::temp_directory_path() / ("real-window-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(demo, copy, fs::copy_options::recursive);
    return copy;
}

std::set<std::string> PictureNames() {
    std::ifstream file(SORVANE_PICTURE_NAMES);
    std::set<std::string> names;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') names.insert("Bitmap/" + line);
    return names;
}

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of `area` has in `image`: what a label's text stands on.
QColor Ground(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (const auto& [rgb, n] : counts)
        if (n > best) best = n, most = rgb;
    return QColor(most);
}

constexpr int kVideoLessonNode = 2;  // 走遍美国 lesson 1: the first book's first lesson

class RealWindowCheck : public ::testing::Test {
protected:
    RealWindowCheck() {
        App();
        // A notice would wait for a click that never comes: close it and fail.
        QObject::connect(&boxWatch_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                notices_.push_back(box->windowTitle().toStdString());
                box->close();
            }
        });
        boxWatch_.start(50);
    }
    ~RealWindowCheck() override {
        EXPECT_TRUE(notices_.empty()) << "a notice opened: " << notices_.front();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Whether a learner can see `c`: it and its containers are shown, and it lies at least partly
    // inside its container.
    static bool Seen(const forms::Control& c) {
        for (const forms::Control* p = &c; p; p = p->container()) {
            if (!p->visible()) return false;
            const forms::Control* holder = p->container();
            if (holder && !qthost::controlRect(*p).intersects(QRect(QPoint(), qthost::controlRect(*holder).size())))
                return false;
        }
        return true;
    }

    // The window-pixel rectangle of a control.
    static QRect InWindow(const qthost::FormView& view, const forms::Control& c) {
        const QWidget* holder = c.container() ? view.widget(*c.container()) : nullptr;
        const QRect r = qthost::controlRect(c);
        if (!holder) return r;
        return QRect(holder->mapTo(view.window(), r.topLeft()), r.size());
    }

    // Every check of one state of a window; `where` names it in the failures.
    void CheckWindow(forms::Form& form, qthost::QtHost& host, const std::string& where) {
        qthost::FormView& view = *host.view(form);
        WaitForPaint(view.window());
        const QImage shown = view.window()->grab().toImage();
        for (const forms::Control* c : form.controls()) {
            const std::string name = c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "");
            const std::string at = where + ": " + name;
            // Every picture a control names, shown or not, is one the demo draws.
            for (const std::string* picture : PicturesOf(*c)) {
                if (picture->empty()) continue;
                EXPECT_TRUE(pictureNames_.count(InFolder(*picture))) << at << " names " << *picture;
            }
            if (!Seen(*c)) continue;
            if (c->kind() == Kind::Image) {
                EXPECT_FALSE(host.pictures().picture(c->picture()).isNull()) << at << ": no picture";
            } else if (!c->picture().empty()) {
                EXPECT_FALSE(host.pictures().picture(c->picture()).isNull()) << at << ": no picture " << c->picture();
            }
            if (const auto* label = dynamic_cast<const forms::Label*>(c)) CheckLabel(view, shown, *label, at);
        }
    }

    // A picture's name as a path in the app folder, "/" between names: the designs name
    // "Bitmap\\x.png", the switches their file under the app folder.
    std::string InFolder(std::string name) const {
        std::replace(name.begin(), name.end(), '\\', '/');
        const std::string root = folder_.generic_string() + "/";
        if (name.starts_with(root)) name.erase(0, root.size());
        return name;
    }

    static std::vector<const std::string*> PicturesOf(const forms::Control& c) {
        std::vector<const std::string*> names{&c.picture()};
        if (const auto* button = dynamic_cast<const forms::Button*>(&c)) {
            names.push_back(&button->downPicture());
            names.push_back(&button->hoverPicture());
        }
        return names;
    }

    void CheckLabel(const qthost::FormView& view, const QImage& shown, const forms::Label& label, const std::string& at) {
        if (label.caption().empty()) return;
        const QRect box = qthost::controlRect(label);
        const QSize text = qthost::paintedTextSize(label, box.width());
        // The text fits its box: no word past its right edge, no line below its bottom.
        EXPECT_LE(text.width(), box.width()) << at << " \"" << qthost::toQString(label.caption()).toStdString()
                                             << "\" is wider than its box";
        EXPECT_LE(text.height(), box.height()) << at << " \"" << qthost::toQString(label.caption()).toStdString()
                                               << "\" is taller than its box";
        // ... and its container shows all of it.
        const QRect container(QPoint(), qthost::controlRect(*label.container()).size());
        const QRect painted(box.topLeft(), text.boundedTo(box.size()));
        EXPECT_TRUE(container.contains(painted)) << at << " \"" << qthost::toQString(label.caption()).toStdString()
                                                 << "\" is cut by its container";
        // ... and no control stacked above it covers it (a panel that opens over the page, as the
        // results panel or the word card, covers it on purpose).
        const QWidget* holder = view.widget(*label.container());
        if (holder) {
            const QRect textInWindow(holder->mapTo(view.window(), painted.topLeft()), painted.size());
            for (const QWidget* below = holder; below != view.window() && below->parentWidget();
                 below = below->parentWidget()) {
                const QObjectList& stack = below->parentWidget()->children();  // back to front
                for (qsizetype i = stack.indexOf(const_cast<QWidget*>(below)) + 1; i < stack.size(); ++i) {
                    const auto* above = qobject_cast<const QWidget*>(stack[i]);
                    if (!above || above->isWindow() || !above->isVisible()) continue;
                    if (dynamic_cast<const qthost::ContainerWidget*>(above)) continue;
                    const QRect cover(above->mapTo(view.window(), QPoint()), above->size());
                    EXPECT_FALSE(cover.intersects(textInWindow))
                        << at << " \"" << qthost::toQString(label.caption()).toStdString() << "\" is covered by a "
                        << above->metaObject()->className() << " at " << cover.x() << "," << cover.y();
                }
            }
        }
        // ... and stands out from what is painted behind it.
        const QColor ink = qthost::toQColor(label.effectivelyEnabled() ? label.foreColor() : forms::sys::GrayText);
        const QRect area = InWindow(view, label).intersected(shown.rect());
        if (area.isEmpty()) return;
        const QColor ground = Ground(shown, area);
        // Text in exactly its ground's colour is hidden on purpose: a covered word or line.
        if (ground.rgb() == ink.rgb()) return;
        EXPECT_GE(Contrast(ink, ground), 1.5) << at << " \"" << qthost::toQString(label.caption()).toStdString()
                                              << "\": " << ink.name().toStdString() << " on " << ground.name().toStdString();
    }

    // A left click at the middle of a lightweight control, through the real host's input.
    void Click(qthost::QtHost& host, forms::Form& form, const forms::Control& c) {
        QWidget* holder = host.view(form)->widget(*c.container());
        ASSERT_NE(holder, nullptr) << c.name();
        const QPoint at = qthost::controlRect(c).center();
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), holder->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(holder, &event);
        }
        WaitForPaint(host.view(form)->window());
    }

    fs::path folder_ = DemoCopy();
    std::set<std::string> pictureNames_ = PictureNames();
    QTimer boxWatch_;
    std::vector<std::string> notices_;
};

TEST_F(RealWindowCheck, EveryPageOfTheTrainerShowsItsPicturesAndWholeText) {
    qthost::QtHost host(u"Sorvane", folder_);
    frame::MainWindow w(host);
    host.dispatch([&] { w.show(); });
    ASSERT_NE(host.view(w), nullptr);
    WaitForPaint(host.view(w)->window());

    const std::pair<int, const char*> pages[] = {{1, "full text"},     {2, "sentence study"}, {3, "translation"},
                                                 {4, "dictation test"}, {5, "video"},         {6, "follow-read"},
                                                 {7, "free spelling"},  {8, "sentence recall"}, {9, "word fill-in"}};
    // The lesson the demo's settings open, then the video book's lesson, which has the preview.
    const std::pair<int, const char*> lessons[] = {{0, "新概念英语第一册 1"}, {kVideoLessonNode, "走遍美国 1"}};
    for (const auto& [node, lesson] : lessons) {
        if (node != 0) host.dispatch([&, n = node] { w.nodeClick(w.TreeView1, w.TreeView1.node(n)); });
        for (const auto& [mode, page] : pages) {
            host.dispatch([&, m = mode] { w.tabs().TabImage_Click(m); });
            CheckWindow(w, host, std::string(lesson) + ", " + page);
        }
    }

    // Free spelling's F8 hint: the whole English sentence in place of its letter mask.
    host.dispatch([&] { w.tabs().TabImage_Click(trainer::PenMode); });
    host.dispatch([&] { w.keyDown(119, 0); });  // F8
    EXPECT_EQ(w.WriteSenEnglishLabel.caption().find(u'_'), std::u16string::npos) << "F8 left the letter mask";
    CheckWindow(w, host, "free spelling, F8 hint");

    // The full-text page with the Chinese switched off shows its tip box; the check picture stands
    // on the caption's leading blanks, before its first character.
    host.dispatch([&] { w.tabs().TabImage_Click(trainer::AllWordMode); });
    Click(host, w, w.AllChineseCheckLabel);
    EXPECT_TRUE(w.TipPicture.visible());
    CheckWindow(w, host, "full text without Chinese");
    const QFont captionFont = qthost::toQFont(w.AllChineseCheckLabel.font());
    const QString caption = qthost::toQString(w.AllChineseCheckLabel.caption());
    const int blanks = static_cast<int>(caption.size() - caption.trimmed().size());
    const int firstCharacter = qthost::controlRect(w.AllChineseCheckLabel).left() +
                               qthost::TextLines(captionFont, caption.left(blanks), -1).size().width();
    const QPixmap& check = host.pictures().picture(w.AllChineseCheckImage.picture());
    EXPECT_LE(qthost::controlRect(w.AllChineseCheckImage).left() + check.width(), firstCharacter)
        << "the check picture covers the caption";
    Click(host, w, w.AllChineseCheckImage);  // the check picture switches as its caption does
    EXPECT_FALSE(w.TipPicture.visible());

    // The word card with a meaning of two lines, over sentence study.
    host.dispatch([&] { w.tabs().TabImage_Click(trainer::SenMode); });
    Click(host, w, w.SenWordLabel(1));
    EXPECT_TRUE(w.WordPicture.visible());
    // The card opens at the pointer, which the offscreen screen keeps outside the window.
    host.dispatch([&] {
        w.WordPicture.setLeft(4500);
        w.WordPicture.setTop(3000);
    });
    ASSERT_TRUE(Seen(w.WordChineseTextLabel));
    CheckWindow(w, host, "word card");

    // The preview player stays inside its panel above the lesson tree.
    qthost::FormView& view = *host.view(w);
    QWidget* player = view.widget(w.WindowsMediaPlayer3);
    ASSERT_NE(player, nullptr);
    qthost::VideoView* video = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (video = player->findChild<qthost::VideoView*>()) != nullptr; }))
        << "the preview got no video surface";
    WaitForPaint(view.window());
    const QRect panel(view.widget(w.Picture6)->mapTo(view.window(), QPoint()), view.widget(w.Picture6)->size());
    const QRect surface(video->mapTo(view.window(), QPoint()), video->size());
    EXPECT_TRUE(panel.contains(surface)) << "video at " << surface.x() << "," << surface.y() << " " << surface.width()
                                         << "x" << surface.height() << " outside its panel";
    // The dictation results panel, over the preview: the video surface hides while the panel
    // covers it.
    host.dispatch([&] { w.tabs().TabImage_Click(trainer::WriteWordMode); });
    Click(host, w, w.Image1);
    EXPECT_TRUE(w.ResultsPicture.visible());
    CheckWindow(w, host, "results panel");
    const QRect results(view.widget(w.ResultsPicture)->mapTo(view.window(), QPoint()), view.widget(w.ResultsPicture)->size());
    const QRect under(video->mapTo(view.window(), QPoint()), video->size());
    EXPECT_TRUE(!video->isVisible() || !results.intersects(under)) << "the preview shows over the results panel";

}

TEST_F(RealWindowCheck, TheSentenceBarShowsItsIconAndWholeLinesUnderAFullTitleStrip) {
    qthost::QtHost host(u"mini", folder_);
    mini::Bar bar(host);
    host.dispatch([&] { bar.show(); });
    ASSERT_NE(host.view(bar), nullptr);
    WaitForPaint(host.view(bar)->window());
    CheckWindow(bar, host, "bar");
    EXPECT_GE(bar.TitleStrip.left() + bar.TitleStrip.width(), bar.width()) << "the title strip ends short of the bar";

    // A sentence wider than the screen: the English line wraps onto two lines across the screen,
    // under a whole title strip.
    const std::u16string wide =
        u"*^Let me help you with your bag, and then we can have dinner together at home tonight, Dad. "
        u"It was great, but I missed you all.^#宽#0#1#*";
    host.dispatch([&] {
        bar.RichTextBox1 = wide;
        bar.RecordStartPos = 1;
        bar.RecordEndPos = wide.size();
        bar.ty();
    });
    CheckWindow(bar, host, "wide bar");
    EXPECT_GE(bar.TitleStrip.left() + bar.TitleStrip.width(), bar.width()) << "the title strip ends short of the bar";
}

}  // namespace
