// The menu holder's menus as real Qt pop-up menus: captions, separators, submenus, check marks and
// radio marks, and the item picked handed back to the model.
#include "platform/qt/popup_menu.h"

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QMenu>

#include "menus/form2.h"
#include "platform/qt/qt_host.h"
#include "qt_test_support.h"

namespace {

// "caption", with "(x)" for a marked radio item, "( )" for an unmarked one, "[x]" for a marked
// check item, "---" for a separator and "caption >" for a submenu.
QStringList Shown(const QMenu& menu) {
    QStringList out;
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            out << "---";
        } else if (a->menu()) {
            out << a->text() + " >";
        } else if (a->isCheckable() && a->actionGroup() && a->actionGroup()->isExclusive()) {
            out << a->text() + (a->isChecked() ? " (x)" : " ( )");
        } else {
            out << a->text() + (a->isChecked() ? " [x]" : "");
        }
    }
    return out;
}

QMenu* Submenu(const QMenu& menu, const QString& caption) {
    for (const QAction* a : menu.actions())
        if (a->menu() && a->text() == caption) return a->menu();
    return nullptr;
}

TEST(QtPopupMenu, ShowsMarksGroupsAndSubmenusAndReturnsThePickedItem) {
    qttest::app();
    qthost::QtHost host(u"Sorvane", {});
    menus::Form2 holder(host);
    for (forms::Menu* item : holder.Repeats(trainer::SenMode).ModeRead) item->setChecked(false);
    holder.menu("SenModeRead3").setChecked(true);
    holder.SetPlayMode1.setChecked(false);
    holder.SetPlayMode2.setChecked(false);

    QStringList top, counts, play;
    forms::Menu* picked = qthost::choosePopupItem(holder.SenModeSet, [&](QMenu& menu) -> QAction* {
        top = Shown(menu);
        QMenu* count_menu = Submenu(menu, QStringLiteral("朗读次数"));
        QMenu* play_menu = Submenu(menu, QStringLiteral("播放模式"));
        if (!count_menu || !play_menu) return nullptr;
        counts = Shown(*count_menu);
        play = Shown(*play_menu);
        return count_menu->actions().at(4);  // "5次"
    });
    EXPECT_EQ(top, (QStringList{"显示中文", "---", "朗读次数 >", "间隔时间 >", "---", "播放模式 >"}));
    EXPECT_EQ(counts, (QStringList{"不朗读 ( )", "1次 ( )", "2次 ( )", "3次 (x)", "5次 ( )", "8次 ( )", "10次 ( )",
                                   "20次 ( )"}));
    EXPECT_EQ(play, (QStringList{"手动进入下一句 ( )", "自动进入下一句 ( )"}));  // none marked is shown so
    EXPECT_EQ(picked, &holder.menu("SenModeRead4"));
    // The model keeps its marks: the item's Click sets them, not Qt.
    EXPECT_TRUE(holder.menu("SenModeRead3").checked());
    EXPECT_FALSE(holder.menu("SenModeRead4").checked());
}

TEST(QtPopupMenu, SwitchItemsShowACheckMarkOnlyWhileOn) {
    qttest::app();
    qthost::QtHost host(u"Sorvane", {});
    menus::Form2 holder(host);
    holder.CurrentWordRead.setChecked(false);
    QStringList shown;
    qthost::choosePopupItem(holder.CurrentWordModeSet, [&](QMenu& menu) -> QAction* {
        shown = Shown(menu);
        return nullptr;
    });
    EXPECT_EQ(shown, (QStringList{"提示词义 [x]", "提示读音", "提示音标 [x]", "提示单词 [x]"}));
}

}  // namespace
