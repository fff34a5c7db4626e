// The run settings dialogs: how the selected run buttons count the people
// they expect, set in meeting edit as one undoable step, opened from the
// selection's context menu and from the property panel's settings rows.
#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "meeting/CArrangeElect.h"
#include "meeting/CArrangeRate.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CArrangeVote.h"
#include "meeting/CDlgSignSetting.h"
#include "meeting/CDlgVoteSetting.h"
#include "properties/PropertySeams.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SelectionMenus.h"
#include "tools/CToolMgr.h"

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Pair = QPair<int, int>;

// The counting pair of a run button; (-1, -1) for any other item.
Pair countingOf(QGraphicsItem* gi)
{
    // dynamic_cast gives null for an item of another class, so control falls from one kind to the
    // next and a rectangle reaches the last line.
    if (auto* b = dynamic_cast<CArrangeSign*>(gi))
        return {b->m_nType, b->m_nCustomNum};
    if (auto* b = dynamic_cast<CArrangeVote*>(gi))
        return {b->m_nType, b->m_nCustomNum};
    if (auto* b = dynamic_cast<CArrangeElect*>(gi))
        return {b->m_nType, b->m_nCustomNum};
    if (auto* b = dynamic_cast<CArrangeRate*>(gi))
        return {b->m_nType, b->m_nCustomNum};
    // No data row uses a negative type or count, so this pair cannot be taken for a button's own.
    // A rectangle thus compares equal before and after a change.
    return {-1, -1};
}

// Relies on the two member names alone, so any class that has them fits. Handing the pointer back
// lets place() create and fill a button in one expression.
template <class Button>
Button* withCounting(Button* b, int type, int count)
{
    b->m_nType = type;
    b->m_nCustomNum = count;
    return b;
}

// The widgets a test reads and drives, the same for both dialogs.
struct SettingsView
{
    // The pointers are borrowed: combo and count are addresses of members inside the dialog and
    // dangle once it is gone. They stay null when viewOf() was given a widget of neither class.
    QDialog* dialog = nullptr;
    QComboBox* combo = nullptr;
    QSpinBox* count = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// A modal dialog of some other class yields an empty view, which is why the answering functions
// look at v.dialog before they touch the widgets.
SettingsView viewOf(QWidget* w)
{
    SettingsView v;
    if (auto* d = qobject_cast<CDlgSignSetting*>(w))
        v = {d, &d->m_comboType, &d->m_spinCount, d->m_pBtnOk, d->m_pBtnCancel};
    else if (auto* d = qobject_cast<CDlgVoteSetting*>(w))
        v = {d, &d->m_comboType, &d->m_spinCount, d->m_pBtnOk, d->m_pBtnCancel};
    return v;
}

// A dialog built as its opener builds it, but shown without waiting.
SettingsView openDialog(const QString& which)
{
    // Both branches are cast to QDialog because the conditional operator needs one common type.
    // The tests do not delete the dialog; they wait for a QPointer on it to turn null, so it has
    // to delete itself after it closes.
    QDialog* d = which == QLatin1String("sign") ? static_cast<QDialog*>(new CDlgSignSetting(g_pMainWindow))
                                                : static_cast<QDialog*>(new CDlgVoteSetting(g_pMainWindow));
    // show() returns at once, where exec() would wait, so the calling test can go on to read and
    // drive the widgets itself.
    d->show();
    return viewOf(d);
}

// Answers the next modal dialog with the function, then closes it if the
// function left it open, so no test waits on it.
std::shared_ptr<bool> answerNextModal(std::function<void(QWidget*)> answer)
{
    // The flag is shared between the caller and the queued function, so it stays alive whichever
    // of the two ends first.
    auto seen = std::make_shared<bool>(false);
    auto attempt = std::make_shared<std::function<void(int)>>();
    // The function refers to itself weakly, since a shared pointer held inside it would be a cycle
    // that never frees it. Between tries the copy captured by the pending timer is what keeps it
    // alive.
    std::weak_ptr<std::function<void(int)>> self = attempt;
    *attempt = [seen, answer, self](int left) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            auto again = self.lock();
            // Counting down from 500 with 10 ms between tries gives up after about five seconds
            // and leaves the flag false for the caller to check.
            if (left > 0 && again)
                QTimer::singleShot(10, [again, left]() { (*again)(left - 1); });
            return;
        }
        *seen = true;
        // The answer may close and delete the dialog; the guard then reads null and the visibility
        // test below does not touch a dead widget.
        QPointer<QWidget> guard(modal);
        answer(modal);
        if (guard && guard->isVisible())
            guard->close();
    };
    // The first try is queued, not run here, so this returns before the caller opens its dialog.
    // It has to be called before the code that blocks; the timer then fires inside the dialog's
    // own event loop.
    QTimer::singleShot(0, [attempt]() { (*attempt)(500); });
    return seen;
}

} // namespace

// One main window serves the whole run, while init() gives each test a fresh page. The tests fill
// it through place(), open a dialog over that selection, and compare the pairs and the undo texts
// afterwards.
class TestRunSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned here, with g_pMainWindow pointing at it between initTestCase() and cleanupTestCase().
    // The dialogs take that global as their parent.
    std::unique_ptr<MainWindow> m_window;
    // Made in init() and deleted in cleanup(). The checks expect exactly one undo entry or none,
    // which holds just because the page and its history are new.
    CArrangeView* m_page = nullptr;

    CArrangeScene* scene() const { return m_page->arrangeScene(); }

    // The full list is returned, so comparing it with a one-entry list checks the number of steps
    // as well as the name.
    QStringList undoTexts() const
    {
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        return texts;
    }

    // Letters name the items, placed side by side and selected in order:
    // s sign-in, v vote, e election, r rating button, x rectangle.
    QList<QGraphicsItem*> place(const QString& letters, const QList<int>& types, const QList<int>& counts)
    {
        QList<QGraphicsItem*> items;
        for (int i = 0; i < letters.size(); ++i) {
            // value() gives 0 past the end of a list, so a list shorter than the selection leaves
            // the remaining buttons at type 0 and count 0. Extra values are ignored.
            const int t = types.value(i);
            const int c = counts.value(i);
            // Steps of 130 along one row: the first item stands at x 80, the second at 210, the
            // third at 340.
            const QPointF at(80 + 130 * i, 100);
            CArrangeItem* item = nullptr;
            // A letter outside these five leaves item null, and the code below uses it without a
            // test, so selections must be written with these letters.
            switch (letters.at(i).toLatin1()) {
            case 's': item = withCounting(new CArrangeSign, t, c); break;
            case 'v': item = withCounting(new CArrangeVote, t, c); break;
            case 'e': item = withCounting(new CArrangeElect, t, c); break;
            case 'r': item = withCounting(new CArrangeRate, t, c); break;
            case 'x': item = scene()->addRect(at); break;
            }
            // The rectangle comes from the scene's own addRect() and may be in it already; Qt
            // warns when an item is added to its scene a second time.
            if (!item->scene())
                scene()->addItem(item);
            item->setPos(at);
            // Selecting an item this way keeps the earlier ones selected, so the selection grows
            // to the whole string of letters.
            item->setSelected(true);
            items.append(item);
        }
        return items;
    }

    // A snapshot by value in item order, to be taken before a change and compared after undo. A
    // rectangle contributes (-1, -1).
    static QList<Pair> pairsOf(const QList<QGraphicsItem*>& items)
    {
        QList<Pair> pairs;
        for (QGraphicsItem* gi : items)
            pairs.append(countingOf(gi));
        return pairs;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        m_window = std::make_unique<MainWindow>(nullptr);
        g_pMainWindow = m_window.get();
        m_window->resize(1280, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->enterMode(USER_EDIT);
        // The mode was given to the window on the line before; the user manager's field is set to
        // match, so code that reads it there sees the same mode.
        g_pUserMgr->m_nCurrentMode = USER_EDIT;
    }

    void cleanupTestCase()
    {
        // Cleared first, so that the global does not point at a window that is already destroyed.
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    void init()
    {
        // The settings dialogs run modally as in the program; the tests
        // answer them once they are up.
        Prompts::setDialogRunner({});
        MeetingTest::resetMeetingState();
        CTaskTab* tabs = m_window->meetingTabWidget();
        m_page = tabs->addScene(QStringLiteral("page"));
        tabs->setCurrentWidget(m_page);
        QApplication::processEvents();
        // openDialog() passes no scene to the dialogs, so the tests mean something only while the
        // current scene is the page that place() fills.
        QCOMPARE(currentScene(), static_cast<QGraphicsScene*>(scene()));
    }

    void cleanup()
    {
        // A failed check leaves its test early, perhaps with a modal dialog still open. Deleting
        // one may bring another to the front, hence the loop, and it runs before the page goes.
        while (QWidget* modal = QApplication::activeModalWidget())
            delete modal;
        KelTest::answerPromptsByDefault();
        delete m_page;
        m_page = nullptr;
    }

    // A single button of the dialog's own kind is loaded into it. With two or more the dialog
    // opens on its first entry with 1000 in a disabled box, whatever the buttons hold.
    void loadAndApply_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("shownEntry");
        QTest::addColumn<int>("shownCount");
        QTest::addColumn<bool>("shownEnabled");
        QTest::addColumn<int>("choose");  // combo entry chosen, -1 none
        QTest::addColumn<int>("typeIn");  // count set, -1 none
        QTest::addColumn<bool>("enabledBeforeOk");
        QTest::addColumn<Pair>("stored");

        // The button's (1, 25) opens on "Customize" with the box enabled. Entry 0 disables the box
        // but leaves 25 in it, and OK stores that too, giving (0, 25).
        QTest::newRow("sign-in custom 25 to whole attendance")
            << "sign" << "s" << QList<int>{1} << QList<int>{25} << "Customize" << 25 << true << 0 << -1 << false
            << Pair(0, 25);
        // The stored pair equals the old one, yet loadAndApply() still expects an undo step for
        // it.
        QTest::newRow("sign-in, OK without change")
            << "sign" << "s" << QList<int>{0} << QList<int>{300} << "Total Attendance" << 300 << false << -1 << -1
            << false << Pair(0, 300);
        // Neither (1, 25) nor (0, 40) is shown. Entry 1 enables the box, and the 60 set there goes
        // to both buttons.
        QTest::newRow("two sign-in buttons load nothing")
            << "sign" << "ss" << QList<int>{1, 0} << QList<int>{25, 40} << "Total Attendance" << 1000 << false << 1
            << 60 << true << Pair(1, 60);
        QTest::newRow("vote counting the signed-in")
            << "vote" << "v" << QList<int>{1} << QList<int>{77} << "Sign-in Person Amount Select" << 77 << false
            << -1 << -1 << false << Pair(1, 77);
        QTest::newRow("vote custom to signed-in, count kept")
            << "vote" << "v" << QList<int>{2} << QList<int>{5} << "Customize" << 5 << true << 1 << -1 << false
            << Pair(1, 5);
        // "Customize" is entry 2 in this dialog, where the sign-in dialog has it as entry 1; 4000
        // is the highest count the box takes.
        QTest::newRow("rating to custom 4000")
            << "vote" << "r" << QList<int>{0} << QList<int>{9} << "All Senator" << 9 << false << 2 << 4000 << true
            << Pair(2, 4000);
        QTest::newRow("three election and rating buttons")
            << "vote" << "ere" << QList<int>{0, 1, 2} << QList<int>{10, 20, 30} << "All Senator" << 1000 << false
            << -1 << -1 << false << Pair(0, 1000);
        // Both buttons are custom, but with two selected the dialog opens on entry 0. OK without a
        // change therefore replaces (2, 10) and (2, 20) with (0, 1000).
        QTest::newRow("custom count from a disabled box")
            << "vote" << "er" << QList<int>{2, 2} << QList<int>{10, 20} << "All Senator" << 1000 << false << -1
            << -1 << false << Pair(0, 1000);
    }

    // Every button of the selection takes the same pair; one step undoes
    // all of them, each back to its own pair, and redoes them.
    void loadAndApply()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, selection);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, counts);
        QFETCH(QString, shownEntry);
        QFETCH(int, shownCount);
        QFETCH(bool, shownEnabled);
        QFETCH(int, choose);
        QFETCH(int, typeIn);
        QFETCH(bool, enabledBeforeOk);
        QFETCH(Pair, stored);

        const QList<QGraphicsItem*> items = place(selection, types, counts);
        const QList<Pair> before = pairsOf(items);
        SettingsView v = openDialog(dialog);
        QPointer<QDialog> guard(v.dialog);
        QCOMPARE(v.combo->currentText(), shownEntry);
        QCOMPARE(v.count->value(), shownCount);
        QCOMPARE(v.count->isEnabled(), shownEnabled);

        // The entry is chosen before the count is set, in the order a person needs, since the box
        // is enabled by the entry.
        if (choose >= 0)
            v.combo->setCurrentIndex(choose);
        if (typeIn >= 0)
            v.count->setValue(typeIn);
        QCOMPARE(v.count->isEnabled(), enabledBeforeOk);

        QTest::mouseClick(v.ok, Qt::LeftButton);
        // Waits with the event loop running, as the dialog may go a little after the click has
        // returned.
        QTRY_VERIFY(!guard);
        for (QGraphicsItem* gi : items)
            QCOMPARE(countingOf(gi), stored);
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});

        scene()->m_history.undo();
        QCOMPARE(pairsOf(items), before);
        scene()->m_history.redo();
        for (QGraphicsItem* gi : items)
            QCOMPARE(countingOf(gi), stored);
    }

    void classesOfTheOtherDialogAreLeftAlone_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("changed");  // 1 where the item takes the new pair

        // The digits line up with the letters: in "vsxre" with "01000" just the second item, the
        // sign-in button, ends at (1, 333).
        QTest::newRow("sign-in among vote kinds and a rectangle") << "sign" << "vsxre" << "01000";
        QTest::newRow("vote kinds among sign-in buttons") << "vote" << "svsexr" << "010101";
        QTest::newRow("one vote button in the sign-in dialog") << "sign" << "v" << "0";
        QTest::newRow("one sign-in button in the vote dialog") << "vote" << "s" << "0";
        QTest::newRow("one rectangle") << "vote" << "x" << "0";
        QTest::newRow("nothing selected") << "sign" << "" << "";
    }

    // A dialog loads nothing from an item of another class, and its OK
    // changes only its own buttons, still as one step.
    void classesOfTheOtherDialogAreLeftAlone()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, selection);
        QFETCH(QString, changed);

        // Type 1 and count 25 on every button: loading one would show them.
        const QList<int> ones(selection.size(), 1);
        const QList<int> counts(selection.size(), 25);
        const QList<QGraphicsItem*> items = place(selection, ones, counts);
        const QList<Pair> before = pairsOf(items);

        SettingsView v = openDialog(dialog);
        QPointer<QDialog> guard(v.dialog);
        // The first entry, 1000 and a disabled box are what a dialog shows when it has loaded
        // nothing.
        QCOMPARE(v.combo->currentIndex(), 0);
        QCOMPARE(v.count->value(), 1000);
        QVERIFY(!v.count->isEnabled());

        // Picks "Customize", which is the last entry in both dialogs: index 1 for sign-in, 2 for
        // vote.
        v.combo->setCurrentIndex(dialog == "sign" ? 1 : 2);
        v.count->setValue(333);
        const Pair fresh(dialog == "sign" ? 1 : 2, 333);
        QTest::mouseClick(v.ok, Qt::LeftButton);
        QTRY_VERIFY(!guard);

        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(countingOf(items[i]), changed.at(i) == QLatin1Char('1') ? fresh : before[i]);
        // One step is expected even where no item took the pair, such as a lone rectangle or an
        // empty selection. Its undo then leaves the pairs as they were.
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});
        scene()->m_history.undo();
        QCOMPARE(pairsOf(items), before);
    }

    void okActsOnPress_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("selection");
        QTest::newRow("sign-in") << "sign" << "s";
        QTest::newRow("vote") << "vote" << "v";
    }

    // The mouse going down on OK is enough; no release follows.
    void okActsOnPress()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, selection);
        const QList<QGraphicsItem*> items = place(selection, {0}, {12});
        SettingsView v = openDialog(dialog);
        QPointer<QDialog> guard(v.dialog);
        v.combo->setCurrentIndex(1);
        v.count->setValue(48);
        QTest::mousePress(v.ok, Qt::LeftButton);
        // Checked straight after the press with no waiting between, so the pair must be stored
        // while the press is being handled.
        QCOMPARE(countingOf(items.first()), Pair(1, 48));
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});
        QTRY_VERIFY(!guard);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("sign-in, Cancel pressed") << "sign" << "s" << false;
        QTest::newRow("vote kinds, Cancel pressed") << "vote" << "ve" << false;
        QTest::newRow("rating, window closed") << "vote" << "r" << true;
    }

    void cancelChangesNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, selection);
        QFETCH(bool, closeWindow);
        // The two-value lists serve rows of one and of two letters; with one letter the second
        // value goes unused.
        const QList<QGraphicsItem*> items = place(selection, {1, 0}, {25, 7});
        const QList<Pair> before = pairsOf(items);
        SettingsView v = openDialog(dialog);
        QPointer<QDialog> guard(v.dialog);
        // Entry 0 and 999 differ from every starting pair here, (1, 25) and (0, 7), so anything
        // stored by mistake would show.
        v.combo->setCurrentIndex(0);
        v.count->setValue(999);
        // Cancel gets a press with no release, so like OK it has to act when the mouse goes down.
        if (closeWindow)
            v.dialog->close();
        else
            QTest::mousePress(v.cancel, Qt::LeftButton);
        QTRY_VERIFY(!guard);
        QCOMPARE(pairsOf(items), before);
        QVERIFY(undoTexts().isEmpty());
    }

    void countBoxTakesOneTo4000_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("sign-in 4000") << "sign" << "4000" << 4000;
        // A key that would push the value past 4000 is refused: 4, 40 and 400 are taken, the last
        // 1 would make 4001, so 400 stays.
        QTest::newRow("sign-in 4001 stops at 400") << "sign" << "4001" << 400;
        QTest::newRow("vote 1") << "vote" << "1" << 1;
        QTest::newRow("vote 9999 stops at 999") << "vote" << "9999" << 999;
        // Zero lies below the range, so the box falls back to the 1000 it opened with.
        QTest::newRow("vote 0 is not taken") << "vote" << "0" << 1000;
    }

    void countBoxTakesOneTo4000()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, typed);
        QFETCH(int, value);
        SettingsView v = openDialog(dialog);
        QPointer<QDialog> guard(v.dialog);
        v.combo->setCurrentIndex(v.combo->count() - 1);
        QVERIFY(v.count->isEnabled());
        v.count->setFocus();
        // The typed digits must replace the 1000 in the box, not be added to it.
        v.count->selectAll();
        QTest::keyClicks(v.count, typed);
        // Makes the box take the typed text as its value now, as leaving the field would.
        v.count->interpretText();
        QCOMPARE(v.count->value(), value);
        v.dialog->close();
        QTRY_VERIFY(!guard);
    }

    void contextMenuOpensTheDialog_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("chosen");
        QTest::newRow("sign-in button") << "s" << "Sign-in Settings" << 1;
        QTest::newRow("election button") << "e" << "Voting Settings" << 2;
    }

    // A right click on the selected button in meeting edit, "Set Parameters",
    // and the modal dialog, answered while it runs.
    void contextMenuOpensTheDialog()
    {
        QFETCH(QString, selection);
        QFETCH(QString, title);
        QFETCH(int, chosen);
        g_pToolMgr->setTool(TOOL_EDITSELECT);
        const QList<QGraphicsItem*> items = place(selection, {0}, {8});
        auto* button = static_cast<CArrangeItem*>(dynamic_cast<CArrangeItem*>(items.first()));
        const QPointF centre = button->pos() + QPointF(button->width() / 2, button->height() / 2);

        bool menuRan = false;
        // The runner takes the place of showing the menu. It triggers the entry itself, so the
        // modal dialog runs and closes inside this call; menuRan stays false if no entry has that
        // text.
        const SelectionMenuRunner previous = setSelectionMenuRunner([&menuRan](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->text() == QLatin1String("Set Parameters")) {
                    menuRan = true;
                    a->trigger();
                }
            }
        });
        QString seenTitle;
        QSize seenSize;
        QWidget* seenParent = nullptr;
        int seenCount = 0;
        // Queued before the right click, which does not return until the dialog has closed. The
        // readings are copied out because the dialog is gone by then, and because a failing
        // QCOMPARE in here would leave just this function.
        auto seen = answerNextModal([&](QWidget* modal) {
            SettingsView v = viewOf(modal);
            if (!v.dialog)
                return;
            seenTitle = modal->windowTitle();
            seenSize = modal->size();
            seenParent = modal->parentWidget();
            seenCount = v.count->value();
            v.combo->setCurrentIndex(chosen);
            v.count->setValue(61);
            QTest::mousePress(v.ok, Qt::LeftButton);
        });
        KelTest::mousePress(m_page, centre, Qt::RightButton, Qt::RightButton);
        KelTest::mouseRelease(m_page, centre, Qt::RightButton, Qt::NoButton);
        // Put back before the checks: a failed one returns at once and would leave a runner that
        // refers to this test's locals.
        setSelectionMenuRunner(previous);

        QVERIFY(menuRan);
        QVERIFY(*seen);
        QCOMPARE(seenTitle, title);
        // The drawn size, wider where the texts need it.
        QVERIFY(seenSize.width() >= 200);
        QCOMPARE(seenSize.height(), 150);
        QCOMPARE(seenParent, static_cast<QWidget*>(m_window.get()));
        QCOMPARE(seenCount, 8);
        QCOMPARE(countingOf(button), Pair(chosen, 61));
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});
    }

    void panelSettingsRowsOpenTheDialog_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("title");
        QTest::newRow("sign-in settings") << int(PROP_SIGNSETTING) << "ss" << "Sign-in Settings";
        QTest::newRow("vote settings") << int(PROP_VOTESETTING) << "vr" << "Voting Settings";
    }

    // The "..." button of the panel's settings rows runs the same dialogs.
    void panelSettingsRowsOpenTheDialog()
    {
        QFETCH(int, kind);
        QFETCH(QString, selection);
        QFETCH(QString, title);
        // Checked first, so a kind with no opener fails here and not later as a dialog that was
        // not seen.
        QVERIFY(PropertySeams::hasSettingsOpener(kind));
        const QList<QGraphicsItem*> items = place(selection, {0, 0}, {3, 4});
        QString seenTitle;
        auto seen = answerNextModal([&](QWidget* modal) {
            SettingsView v = viewOf(modal);
            if (!v.dialog)
                return;
            seenTitle = modal->windowTitle();
            v.combo->setCurrentIndex(1);
            // In the vote dialog entry 1 disables the count box. setValue() works on a disabled
            // box all the same, and OK stores the 2500 with type 1.
            v.count->setValue(2500);
            QTest::mousePress(v.ok, Qt::LeftButton);
        });
        PropertySeams::runSettingsAction(kind);
        QVERIFY(*seen);
        QCOMPARE(seenTitle, title);
        QCOMPARE(pairsOf(items), (QList<Pair>{{1, 2500}, {1, 2500}}));
        QCOMPARE(undoTexts(), QStringList{"Sign Parameter Setting"});
    }
};

QTEST_MAIN(TestRunSettings)
#include "tst_runsettings.moc"
