/*
 * Follows a form from its first show to its unload, and checks what it reports on the way.
 * Handlers and an observer write lines into one list, so that the order of events can be compared
 * as a whole, and the host's clock is advanced by hand to make timers fire at known moments, even
 * while a message box is open. Further tests cover the list of changed controls, which is emptied
 * by taking it, and the faults raised by failed lookups.
 */
#include "fixture.h"

namespace {

using Lines = std::vector<std::string>;

struct Recorder : forms::FormObserver {
    Lines lines;
    void controlAdded(forms::Control& c) override { lines.push_back("added " + name(c)); }
    void controlRemoved(forms::Control& c) override { lines.push_back("removed " + name(c)); }
    void formShown(forms::Form& f) override { lines.push_back("shown " + f.name()); }
    void formUnloaded(forms::Form& f) override { lines.push_back("unloaded " + f.name()); }
    static std::string name(const forms::Control& c) {
        // A negative index marks a control that belongs to no array.
        return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
    }
};

// Unlike the shared fixture, this one makes just the host, so a test can set the screen, handlers
// and observer before the form is first shown.
struct FormLife : ::testing::Test {
    testing::TestHost host;
};

TEST_F(FormLife, CentredFormIsPlacedInTheMiddleOfTheWholeScreenWhenItFirstShows) {
    platform::ScreenInfo screen;
    screen.width_px = 1366;
    screen.height_px = 768;
    screen.work_area_px = {0, 0, 1366, 728};
    host.setScreen(screen);
    forms::Form form(host, "Form1");
    form.setStartUpPosition(forms::StartUpPosition::CenterScreen);
    form.setWidth(12000);
    form.setHeight(8550);
    int loads = 0;
    form.Load = [&] { ++loads; };

    form.show();
    // At 15 twips a pixel this is (20490 − 12000) / 2 = 4245 across and (11520 − 8550) / 2 = 1485
    // down. Centring in the work area, 728 pixels high, would give a top of 1185 instead.
    EXPECT_DOUBLE_EQ(form.left(), (1366 * 15 - 12000) / 2.0);
    EXPECT_DOUBLE_EQ(form.top(), (768 * 15 - 8550) / 2.0);  // fractions are kept

    form.setLeft(90);
    form.show();  // already shown: stays where it is
    EXPECT_DOUBLE_EQ(form.left(), 90);
    EXPECT_EQ(loads, 1);
}

TEST_F(FormLife, UnloadRaisesUnloadHidesTheFormAndStopsItsTimers) {
    forms::Form form(host, "Form1");
    Recorder rec;
    // Set before the box is added, so that its addition is heard. The timer added afterwards gives
    // no line.
    form.setObserver(&rec);
    auto& box = form.add<forms::TextBox>("Text2");
    forms::Timer& t = form.addTimer("Timer1");
    t.setInterval(30);
    int ticks = 0;
    t.Tick = [&] { ++ticks; };
    int lostFocus = 0;
    box.LostFocus = [&] { ++lostFocus; };
    form.Unload = [&] { rec.lines.push_back("Form_Unload"); };
    form.show();
    box.setFocus();
    t.setEnabled(true);

    form.unload();
    // Long enough for three ticks at 30 ms, had the timer survived the unload.
    host.advance(100);

    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.activeControl(), nullptr);
    // Unloading drops the focus without the event: activeControl is null, yet the box's handler
    // did not run.
    EXPECT_EQ(lostFocus, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(rec.lines, (Lines{"added Text2", "shown Form1", "Form_Unload", "unloaded Form1"}));
}

// Fault mended: an unload asked while the shut-down's notice was open (a second end signal) ran
// the whole shut-down again.
TEST_F(FormLife, UnloadAskedAgainWhileItsUnloadRunsDoesNothingMore) {
    forms::Form form(host, "Form1");
    forms::Timer& end_signal = form.addTimer("Timer1");
    end_signal.setInterval(100);
    end_signal.Tick = [&] { form.unload(); };
    int shut_downs = 0;
    form.Unload = [&] {
        ++shut_downs;
        host.messageBox(u"设置未能保存", u"", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    };
    // The box stays open for 1000 ms of host time while the timer's interval is 100, so a further
    // tick can call unload again while the first call is still inside its handler.
    host.answerMessageBox(platform::MessageAnswer::Ok, 1000);  // open while the signal comes
    form.show();
    end_signal.setEnabled(true);
    host.advance(100);
    EXPECT_EQ(shut_downs, 1);
    EXPECT_FALSE(form.loaded());

    // Loaded again, it unloads again.
    form.show();
    form.unload();
    EXPECT_EQ(shut_downs, 2);
}

// Fault mended: an end signal while a start-up notice was open unloaded the main form in the
// middle of its Load: its Unload saved settings not read yet, and a hidden form the Load loaded
// after the notice stayed loaded, so the program ran on with no window.
TEST_F(FormLife, AnEndAskedWhileTheFormLoadsUnloadsItOnceTheLoadIsOver) {
    forms::Form form(host, "Form1");
    forms::Form holder(host, "Holder");
    forms::Timer& end_signal = form.addTimer("Timer1");
    end_signal.setInterval(100);
    // During a Load, unloadOnceLoaded keeps the request until the handler has finished; on a form
    // already loaded it unloads before it returns.
    end_signal.Tick = [&] { form.unloadOnceLoaded(); };
    Lines order;
    form.Load = [&] {
        end_signal.setEnabled(true);
        host.messageBox(u"无法读取词典文件", u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
        holder.load();
        order.push_back("loaded");
    };
    form.Unload = [&] {
        order.push_back("Form_Unload");
        holder.unload();
    };
    host.answerMessageBox(platform::MessageAnswer::Ok, 1000);  // open while the signal comes
    form.show();
    EXPECT_EQ(order, (Lines{"loaded", "Form_Unload"}));
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(holder.loaded());

    // Loaded, at once.
    form.show();
    form.unloadOnceLoaded();
    EXPECT_FALSE(form.loaded());
    EXPECT_EQ(order.back(), "Form_Unload");
}

TEST_F(FormLife, ObserverHearsOfLoadedAndUnloadedElements) {
    forms::Form form(host, "Form1");
    Recorder rec;
    form.setObserver(&rec);
    auto& holder = form.addElement<forms::PictureBox>("Face", 0);
    form.add<forms::Label>("Inside", &holder);
    auto& faces = form.array<forms::PictureBox>("Face");
    // Loading element 1 copies the picture box but not the label inside element 0, so the observer
    // hears one addition, not two.
    faces.load(1);
    faces.unload(1);
    EXPECT_EQ(rec.lines, (Lines{"added Face(0)", "added Inside", "added Face(1)", "removed Face(1)"}));
}

TEST_F(FormLife, ChangedControlsAreTakenOnceInOrderOfTheirFirstChange) {
    forms::Form form(host, "Form1");
    auto& a = form.add<forms::Label>("A");
    auto& b = form.add<forms::Button>("B");
    // Clears the entries left by creating the controls, so the list below starts from nothing.
    form.takeChanged();

    b.setCaption(u"朗读");
    a.setLeft(15);
    b.setLeft(30);
    a.setLeft(20);
    // The button changed first and both controls changed twice, so each appears once, with the
    // button ahead.
    EXPECT_EQ(form.takeChanged(), (std::vector<forms::Control*>{&b, &a}));
    EXPECT_FALSE(a.changed());

    a.setLeft(20);  // the value it has: nothing changes
    b.setCaption(u"朗读");
    EXPECT_TRUE(form.takeChanged().empty());
}

TEST_F(FormLife, WindowFlagsAreFormPropertiesTheHostApplies) {
    forms::Form bar(host, "Form1");
    bar.takeChanged();
    bar.setBorderless(true);
    bar.setAlwaysOnTop(true);
    bar.setShowInTaskbar(false);
    bar.setWindowState(forms::WindowState::Minimized);
    EXPECT_TRUE(bar.alwaysOnTop());
    EXPECT_FALSE(bar.showInTaskbar());
    // The form counts as a control in its own list, and the four setters together leave one entry.
    EXPECT_EQ(bar.takeChanged(), (std::vector<forms::Control*>{&bar}));
}

TEST_F(FormLife, LookupOfAMissingNameOrAnotherKindIsAProgrammingFault) {
    forms::Form form(host, "Form1");
    form.add<forms::Label>("Label6");
    EXPECT_THROW(form.get("Label7"), std::logic_error);
    EXPECT_THROW(form.get<forms::TextBox>("Label6"), std::logic_error);
    EXPECT_THROW(form.timer("ReadTimer"), std::logic_error);
    // find answers a missing name with null, where get and timer throw.
    EXPECT_EQ(form.find("Label7"), nullptr);
    EXPECT_THROW(form.add<forms::Label>("Label6"), std::logic_error);
}

}  // namespace
