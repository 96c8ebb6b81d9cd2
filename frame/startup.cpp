#include "frame/startup.h"

#include <exception>
#include <string>

#include "content/book_table.h"
#include "engine/content_files.h"
#include "frame/switch_pictures.h"
#include "platform/host.h"
#include "platform/text/content_path.h"

namespace frame {

const std::u16string_view kScreenNotice =
    u"您的系统DPI非标准值，软件界面可能无法正常显示，解决方法如下：\r\n"
    u"[Windows XP]\r\n"
    u"在桌面上点击鼠标右键，在弹出的菜单中选择“属性”，点击“设置”选项卡，再点击“高级”按钮，将“DPI 设置(D:)”改为“正常尺寸（96 DPI）”，再点击确定按钮后重启系统即可。\r\n"
    u"[Windows 7]\r\n"
    u"在桌面上点击鼠标右键，在弹出的菜单中选择“屏幕分辨率”，点击“放大或缩小文本和其他项目”，选择“较小(S)-100%（默认）”，再点击应用按钮后注销系统即可。";

namespace {
constexpr double kDesignDpi = 96;
constexpr forms::Twips kSoftPictureTop = -700;  // above the client area at any window size
constexpr forms::Twips kWindowWidth = 12000;
constexpr forms::Twips kWindowHeight = 8550;
constexpr std::u16string_view kRecorderFile = u"Recorder.wav";
constexpr std::u16string_view kClosedChinese = u"已关闭";

// Runs one step of shut-down; a failure of it must not keep the next from running.
template <class Step>
void IgnoringFailure(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}
}  // namespace

void StartUpShutDown::Form_Load() {
    WarnAboutScreen();
    LoadWordDictionary();
    LoadMenuHolder();
    SetTemplateFonts();
    SizeWindow();
    OpenRecorder();
    ColourTranslationCanvas();
    p.settings.ReadSettingsFile();
    p.tabs.PlaceMarkerAtStart();
    w.SetFocusTimer.setEnabled(true);
    p.engine.GetBookAndLesson();
    p.engine.BuildLessonTree();
    SelectSavedNode();
    ColourLessonTree();
    OpenSavedLesson();
    p.settings.ApplyPostLoadSettings();
    PrepareFreeSpelling();
    LayOutFullText();
    w.WinTimer.setEnabled(true);
    w.WordPicture.bringToFront();
    w.WordEnglishTextLabel.setFontName(u"Times New Roman");
    p.engineHooks.ScrollTextToSentence();
    p.engineHooks.ScrollFullTextToSentence();
    p.settings.ApplyWriteModeSetting();
}

void StartUpShutDown::Notice(std::u16string_view text) {
    w.host().messageBox(text, u"提示", platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void StartUpShutDown::WarnAboutScreen() {
    if (w.host().screen().dpi_x == kDesignDpi) return;
    // No title of its own: the box shows the program's.
    w.host().messageBox(kScreenNotice, u"", platform::MessageIcon::None, platform::MessageButtons::Ok);
}

void StartUpShutDown::LoadWordDictionary() {
    p.engine.LoadWordLibrary();
    w.CurrentWordAllIndex = 0;
    w.WordEntryPos = 0;
    w.CtrlDown = false;
    w.CtrlDownFlag = 0;
}

void StartUpShutDown::LoadMenuHolder() {
    // Its first use: from now on it stays loaded, hidden, until shut-down unloads it.
    p.holder.load();
    p.menus.ClearStartUpMarks();
}

void StartUpShutDown::SetTemplateFonts() {
    w.WordPronTextLabel.setFontName(u"pron");
    w.SenWordLabel(0).setFontName(u"Arial");
    w.CueWordTextLabel.setFontName(u"Arial");
    w.AllWordTextLabel(0).setFontName(u"Times New Roman");
    w.CurrentWordTextLabel(0).setFontName(u"Arial");
    // The other pages' word templates and the two typing boxes follow the sentence page's words.
    const std::u16string words = w.SenWordLabel(0).font().name;
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.ClickWordLabel(0), &w.WriteWordLabel(0),
                                                                    &w.WriteWordText, &w.VideoWordLabel(0),
                                                                    &w.CurrentWordSenLabel(0), &w.CurrentWordWriteText})
        c->setFontName(words);
}

void StartUpShutDown::SizeWindow() {
    w.SoftPicture.setTop(kSoftPictureTop);
    w.setWidth(kWindowWidth);
    w.setHeight(kWindowHeight);
    w.WriteEnglishCheck = 0;
    w.WriteChineseCheck = 1;
    w.AllChineseCheck = 1;
    w.SenChineseCheck = 1;
}

void StartUpShutDown::OpenRecorder() {
    media::WaveRecorder& recorder = w.MMControl1;
    recorder.setNotify(false);
    recorder.setWait(true);
    recorder.setShareable(false);
    recorder.setDeviceType("WaveAudio");
    recorder.command("close");
    const std::filesystem::path app = w.host().appFolder();
    const text::ContentPath scratch = text::JoinContentPath(app, {kRecorderFile}, text::PathUse::Write);
    recorder.setFileName(engine::PathText(scratch.ok() ? scratch.path : app / std::filesystem::path(kRecorderFile)));
    recorder.command("open");
    const auto& failure = recorder.lastError();
    if (!failure) return;
    // The follow-read page's recording is the only part that needs it; the trainer starts without.
    std::u16string why = u"无法打开录音文件 Recorder.wav";
    if (failure->kind == media::FailureKind::InUse) why = u"录音文件 Recorder.wav 正被其他程序（例如迷你播放器）使用";
    if (failure->kind == media::FailureKind::NoDevice) why = u"没有可用的录音设备";
    Notice(why + u"，本次无法使用跟读录音。");
}

void StartUpShutDown::ColourTranslationCanvas() {
    w.MainPicture.setBackColor(w.TextPicture.backColor());
    w.SenNoteText.setBackColor(w.TextPicture.backColor());
}

void StartUpShutDown::SelectSavedNode() {
    if (w.LessonNodeIndex >= 1 && w.LessonNodeIndex <= w.TreeView1.nodeCount())
        w.TreeView1.select(w.TreeView1.node(w.LessonNodeIndex));
}

void StartUpShutDown::ColourLessonTree() {
    const forms::Color paper = w.TextPicture.backColor();
    for (int node = 1; node <= w.TreeView1.nodeCount(); ++node) w.TreeView1.node(node).setBackColor(paper);
    w.TreeView1.setBackColor(paper);
}

void StartUpShutDown::OpenSavedLesson() {
    p.engine.LoadLesson();
    // A lesson that could not be opened has been named in the load's notice; the saved mode's page
    // shows all the same, empty, and the learner picks another lesson from the tree.
    if (w.BasicLabel.size() <= 1) p.tabs.ShowModePage();
}

void StartUpShutDown::PrepareFreeSpelling() {
    const std::filesystem::path app = w.host().appFolder();
    w.EnglishCheckImage.setPicture(CheckPicture(app, w.WriteEnglishCheck != 0));
    if (w.WriteEnglishCheck == 0) p.engineHooks.MaskEnglishSentence();
    else w.WriteSenEnglishLabel.setCaption(w.SenEnglishTextLabel.caption());

    w.ChineseCheckImage.setPicture(CheckPicture(app, w.WriteChineseCheck != 0));
    if (w.WriteChineseCheck == 0) w.WriteSenChineseLabel.setCaption(std::u16string(kClosedChinese));
    else if (w.ChineseTextLabel.exists(w.CurrentSenIndex))
        w.WriteSenChineseLabel.setCaption(w.ChineseTextLabel(w.CurrentSenIndex).caption());
}

void StartUpShutDown::LayOutFullText() {
    w.AllChineseCheckImage.setPicture(CheckPicture(w.host().appFolder(), w.AllChineseCheck != 0));
    if (w.AllChineseCheck == 0) {
        if (content::IsProseBook(w.BookName)) p.engineHooks.ShowTextModeCommand_Click();
        else p.engineHooks.OnlyShowEnglishCommand_Click();
    } else {
        w.AllChineseCheck = 1;
        p.engineHooks.ShowEnglishChineseCommand_Click();
    }
    const bool taller = w.AllWordMainPicture.height() > w.AllWordTextPicture.height();
    for (forms::Control* c : std::initializer_list<forms::Control*>{&w.AllWordDownCommand, &w.AllWordUpCommand,
                                                                    &w.AllWordMoveImage, &w.AllWordVScrollImage})
        c->setVisible(taller);
}

void StartUpShutDown::WinTimer_Timer() {
    // Field 6 as the file gave it, not MaxFlag: only exactly "1" maximises.
    if (p.settings.MaximiseAtStart()) p.frameHooks.MaxCommand_Click();
    w.WinTimer.setEnabled(false);
}

void StartUpShutDown::Form_Unload() {
    // A close by the window manager or the end of the session takes no focus first, so a note
    // still being typed would never see its box lose the focus: write it here.
    IgnoringFailure([this] { p.engine.SaveTypedNote(); });
    p.settings.SaveSettingsFile();
    UnloadMenuHolder();
}

void StartUpShutDown::UnloadMenuHolder() {
    p.holder.unload();
    // Nothing of the trainer keeps the scratch recording once its windows are gone.
    w.MMControl1.command("close");
}

void StartUpShutDown::ExitCommand_Click() {
    IgnoringFailure([this] { w.unload(); });
    IgnoringFailure([this] { UnloadMenuHolder(); });
}

}  // namespace frame
