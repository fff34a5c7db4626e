// The main window's face: work modes by their keys, the template question,
// the seat display switches, the tool-bar buttons and the tool they select,
// the scale box, the help file and the texts after a language change.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/CComboBox.h"
#include "app/CMem_OneProject.h"
#include "app/CTree_Project.h"
#include "app/CUserMgr.h"
#include "app/ErrorReport.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/CMemberMgr.h"
#include "scene/ArrangeTypes.h"
#include "scene/CAction_Move.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/CTaskTab.h"
#include "tools/CCentralWidget.h"
#include "tools/CToolBtnCustomBtn.h"
#include "tools/CToolBtnEquipment.h"
#include "tools/CToolBtnKB.h"
#include "tools/CToolBtnSeat.h"
#include "tools/CToolButton.h"
#include "tools/CToolMgr.h"
#include "tools/CToolRedoBtn.h"
#include "tools/CToolUndoBtn.h"
#include "tools/SkinPicture.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

struct Page {
    QString name;
    int kind;
    QList<int> seats;
};

// A "project.db" with the given pages, written through the program's store.
void writeProjectDatabase(const QString& path, const QList<Page>& pages)
{
    QFile::remove(path);
    QList<CArrangeView*> views;
    {
        CDatabaseProject db(path);
        for (const Page& p : pages) {
            auto* view = new CArrangeView(nullptr);
            views.append(view);
            CArrangeScene* scene = view->arrangeScene();
            scene->m_strName = p.name;
            scene->m_nPageKind = p.kind;
            int x = 0;
            for (int seatId : p.seats)
                scene->setSeatId(seatId, scene->addSeat(QPointF(x += 60, 0)));
            db.saveSceneRow(scene);
            db.saveSceneItems(scene);
        }
        QVERIFY(db.commit());
    }
    qDeleteAll(views);
}

QList<int> seatIdsOf(CArrangeScene* scene)
{
    QList<int> ids;
    for (int id = 1; id < 4000; ++id) {
        if (scene->seatById(id))
            ids.append(id);
    }
    return ids;
}

// What a page shows, by the identity of its items: the same objects back
// compare equal, copies do not.
QStringList pageState(MainWindow* w, CArrangeScene* scene)
{
    QStringList state;
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* gi : items) {
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (!item) {
            state << QStringLiteral("an item not of the program");
            continue;
        }
        state << QStringLiteral("item %1 type %2 at %3,%4")
                     .arg(quintptr(item), 0, 16)
                     .arg(item->m_nType)
                     .arg(item->x())
                     .arg(item->y());
    }
    std::sort(state.begin(), state.end());
    for (int id = 1; id < 4000; ++id) {
        if (CArrangeSeat* seat = scene->seatById(id))
            state << QStringLiteral("seat %1 is %2").arg(id).arg(quintptr(seat), 0, 16);
    }
    state << QStringLiteral("name ") + scene->m_strName;
    state << QStringLiteral("background ") + scene->backgroundBrush().color().name();
    state << QStringLiteral("tree ") + w->projectTree()->m_pTemplateItem->text(0);
    const int tab = w->meetingTabWidget()->indexOf(scene->m_pView);
    state << QStringLiteral("tab ") + (tab >= 0 ? w->meetingTabWidget()->tabText(tab) : QStringLiteral("none"));
    return state;
}

// The members in list order with their seats, the seat table and the unit
// texts.
QStringList peopleState()
{
    QStringList state;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        state << QStringLiteral("member %1 id %2 %3 seat %4")
                     .arg(m->key())
                     .arg(m->m_nId)
                     .arg(m->m_strName)
                     .arg(m->m_nSeatId);
    for (int id = 1; id < 4000; ++id) {
        if (const CMember* m = g_pMemberMgr->memberBySeat(id))
            state << QStringLiteral("seat %1 holds %2").arg(id).arg(m->m_strName);
        if (!g_pUnitDataOpt->name(id).isEmpty() || !g_pUnitDataOpt->career(id).isEmpty())
            state << QStringLiteral("unit %1 %2 %3").arg(id).arg(g_pUnitDataOpt->name(id), g_pUnitDataOpt->career(id));
    }
    return state;
}

QList<int> displayModes(CArrangeScene* scene)
{
    QList<int> modes;
    for (int id : seatIdsOf(scene))
        modes.append(scene->seatById(id)->m_nDisplayMode);
    return modes;
}

QStringList menuTitles(MainWindow* w)
{
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles.append(a->text());
    return titles;
}

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_questions;
    int m_answer = 1;
    QStringList m_errors;

    MainWindow* window() { return m_window.get(); }

    void newWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
    }

    void showActive()
    {
        window()->show();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // A new window with the projects loaded, shown in the mode, as drawn.
    QImage shownInMode(int mode)
    {
        m_answer = 1; // no layout into the meeting
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->resize(1280, 800);
        showActive();
        window()->enterMode(mode);
        QCoreApplication::processEvents();
        return window()->grab().toImage();
    }

    QAbstractButton* button(const QString& name)
    {
        MainWindow* w = window();
        const QMap<QString, QAbstractButton*> buttons{
            {"layout select", w->m_pLayoutSelect},   {"layout assign id", w->m_pLayoutAssignId},
            {"layout seat", w->m_pLayoutSeat},       {"layout custom", w->m_pLayoutCustom},
            {"layout hand", w->m_pLayoutHand},       {"edit select", w->m_pEditSelect},
            {"edit custom", w->m_pEditCustom},       {"edit sign", w->m_pEditSign},
            {"edit vote", w->m_pEditVote},           {"edit elect", w->m_pEditElect},
            {"edit rate", w->m_pEditRate},           {"edit hand", w->m_pEditHand},
            {"control select", w->m_pControlSelect}, {"control hand", w->m_pControlHand},
            {"control rubber", w->m_pControlRubber},
        };
        return buttons.value(name);
    }

    // A meeting whose main seat page "First" holds seats 9 and 10 and a
    // rectangle, with two members (one seated) and unit texts, and a layout
    // page "Hall" with seats 1 to 3. Returns the main seat page.
    CArrangeScene* meetingWithWork()
    {
        writeProjectDatabase(g_strProjectDir + "project.db", {{"First", PAGE_MAIN, {9, 10}}, {"Agenda", PAGE_BLANK, {}}});
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        showActive();
        CArrangeScene* layout = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
        layout->m_strName = QStringLiteral("Hall");
        for (int id : {1, 2, 3})
            layout->setSeatId(id, layout->addSeat(QPointF(id * 50, 0)));
        CArrangeScene* main = window()->meetingProject()->m_pageList.at(0)->arrangeScene();
        main->addRect(QPointF(200, 200));
        g_nMemberIdCounter = 2;
        MeetingTest::addMember(1, QStringLiteral("Zhang"), 9);
        MeetingTest::addMember(2, QStringLiteral("Li"), 0);
        g_pUnitDataOpt->setName(9, QStringLiteral("Zhang"));
        g_pUnitDataOpt->setCareer(10, QStringLiteral("Guest"));
        return main;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        setErrorReportHandler([this](const QString& title, const QString& text) {
            m_errors.append(title + QLatin1Char('|') + text);
        });
    }

    void init()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        QFile::remove(g_strProjectDir + "project.db");
        QFile::remove(g_strInstallDir + "Install.db");
        MeetingTest::clearMembers();
        g_pUnitDataOpt->clear();
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        g_nLanguage = 0;
        m_questions.clear();
        m_answer = 1;
        m_errors.clear();
        KelTest::answerBoxes([this](const QString& title, const QString& text, const QStringList& buttons) {
            m_questions.append(title + QLatin1Char('|') + text + QLatin1Char('|') + buttons.join(QLatin1Char('/')));
            return m_answer;
        });
    }

    void cleanup()
    {
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    }

    // The window's style sheet is set before its tool bars and buttons are
    // made: every part must look as it does when the sheet is set again on
    // the finished window, in each work mode.
    void styleSheetReachesEveryPart_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("scene layout") << int(USER_PROJECT);
        QTest::newRow("meeting edit") << int(USER_EDIT);
        QTest::newRow("meeting control") << int(USER_CONSUMER);
    }
    void styleSheetReachesEveryPart()
    {
        QFETCH(int, mode);
        QFile file(QStringLiteral(":/images/myStyleSheet.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        QVERIFY(!sheet.isEmpty());
        const QImage built = shownInMode(mode);

        window()->setStyleSheet(QString());
        window()->setStyleSheet(sheet);
        QCoreApplication::processEvents();
        const QImage again = window()->grab().toImage();
        QCOMPARE(built.size(), again.size());
        QVERIFY(built == again);
    }

    // Every button of the shown tool bars draws its own picture, not only
    // what the window's sheet gives any tool button.
    void toolBarButtonsShowTheirPictures_data() { styleSheetReachesEveryPart_data(); }
    void toolBarButtonsShowTheirPictures()
    {
        QFETCH(int, mode);
        m_answer = 1; // no layout into the meeting
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        showActive();
        window()->enterMode(mode);
        QCoreApplication::processEvents();
        int seen = 0;
        for (QToolBar* bar : window()->findChildren<QToolBar*>()) {
            if (!bar->isVisible())
                continue;
            for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
                if (!b->isVisible() || b->objectName() == QLatin1String("qt_toolbar_ext_button"))
                    continue;
                const QImage skinned = b->grab().toImage();
                const QString name = SkinPicture::nameOf(b);
                SkinPicture::set(b, QString());
                const QImage plain = b->grab().toImage();
                SkinPicture::set(b, name);
                QVERIFY2(skinned != plain, qPrintable(b->toolTip()));
                ++seen;
            }
        }
        QVERIFY(seen >= 3);
    }

    // Each mode's window looks as it did when every skinned button had its
    // pictures as image rules of its own style sheet.
    void skinnedButtonsLookAsImageRules_data() { styleSheetReachesEveryPart_data(); }
    void skinnedButtonsLookAsImageRules()
    {
        QFETCH(int, mode);
        const QImage drawn = shownInMode(mode);

        int ruled = 0;
        for (QAbstractButton* b : window()->findChildren<QAbstractButton*>()) {
            const QString n = SkinPicture::nameOf(b);
            if (n.isEmpty())
                continue;
            SkinPicture::set(b, QString());
            b->setStyleSheet(QStringLiteral("QToolButton{image:url(%1.png);}QToolButton:open{image:url(%1-pressed.png);}"
                                            "QToolButton:hover{image:url(%1-D.png);}")
                                 .arg(n));
            ++ruled;
        }
        QVERIFY(ruled >= 40);
        QCoreApplication::processEvents();
        const QImage again = window()->grab().toImage();
        QCOMPARE(drawn.size(), again.size());
        QVERIFY(drawn == again);
    }

    // Ctrl+F5, Alt+F5 and Shift+F5 pressed on the window switch the face:
    // tool bars, docks, menus in order, the checked mode, and when the
    // template question comes.
    void modeKeys()
    {
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        showActive();
        const QRegularExpression question(QStringLiteral("^Prompt Dialog\\|Load the scene layout .*\\|&Yes/&No$"),
                                          QRegularExpression::DotMatchesEverythingOption);
        const QStringList all = {"File[&F]", "Host[&E]", "Tool[&T]", "Modal Switch[&U]", "View[&G]", "Help[&H]"};
        const QStringList control = {"Host[&E]", "Run[&R]", "Tool[&T]", "Modal Switch[&U]", "View[&G]", "Help[&H]"};
        struct Step {
            Qt::KeyboardModifier key;
            int mode;
            QString bars;  // visible tool bars: file, view, layout, edit, control
            QString docks; // visible docks: scene list, properties
            QStringList menus;
            bool asked;
        };
        const QList<Step> steps = {
            {Qt::AltModifier, USER_EDIT, "file edit", "scene properties", all, true},
            {Qt::ShiftModifier, USER_CONSUMER, "view control", "scene", control, false},
            {Qt::AltModifier, USER_EDIT, "file edit", "scene properties", all, false},
            {Qt::ControlModifier, USER_PROJECT, "file layout", "", all, false},
            {Qt::ShiftModifier, USER_CONSUMER, "view control", "scene", control, true},
            {Qt::ControlModifier, USER_PROJECT, "file layout", "", all, false},
            {Qt::AltModifier, USER_EDIT, "file edit", "scene properties", all, true},
        };
        // At start: scene layout, no question.
        QCOMPARE(g_pUserMgr->currentMode(), int(USER_PROJECT));
        QVERIFY(m_questions.isEmpty());
        QVERIFY(window()->statusBar()->isHidden());
        int n = 0;
        for (const Step& s : steps) {
            const QString row = QStringLiteral("step %1").arg(++n);
            m_questions.clear();
            QTest::keyClick(window(), Qt::Key_F5, s.key);
            QCOMPARE(g_pUserMgr->currentMode(), s.mode);
            QStringList bars;
            if (!window()->m_pFileToolBar->isHidden())
                bars << "file";
            if (!window()->m_pViewToolBar->isHidden())
                bars << "view";
            if (!window()->m_pLayoutToolBar->isHidden())
                bars << "layout";
            if (!window()->m_pEditToolBar->isHidden())
                bars << "edit";
            if (!window()->m_pControlToolBar->isHidden())
                bars << "control";
            QVERIFY2(bars.join(' ') == s.bars, qPrintable(row + ": " + bars.join(' ')));
            QStringList docks;
            if (!window()->m_pSceneDock->isHidden())
                docks << "scene";
            if (!window()->m_pPropertyDock->isHidden())
                docks << "properties";
            QVERIFY2(docks.join(' ') == s.docks, qPrintable(row + ": " + docks.join(' ')));
            QCOMPARE(menuTitles(window()), s.menus);
            QCOMPARE(m_questions.size(), s.asked ? 1 : 0);
            if (s.asked)
                QVERIFY2(question.match(m_questions.at(0)).hasMatch(), qPrintable(m_questions.at(0)));
            QCOMPARE(window()->m_pModeGroup->checkedAction()->text(),
                     s.mode == USER_PROJECT ? QStringLiteral("&Scene Layout")
                     : s.mode == USER_EDIT  ? QStringLiteral("&Meeting edit")
                                            : QStringLiteral("M&eeting control"));
            const bool layout = s.mode == USER_PROJECT;
            QCOMPARE(window()->sceneTabWidget()->isHidden(), !layout);
            QCOMPARE(window()->meetingTabWidget()->isHidden(), layout);
            // The member workbooks belong to meeting edit.
            QCOMPARE(window()->m_pActImportExcel->isEnabled(), s.mode == USER_EDIT);
            QCOMPARE(window()->m_pActExportExcel->isEnabled(), s.mode == USER_EDIT);
        }
    }

    // "Yes" copies the current layout page into the first main seat page and
    // empties the members and unit texts; "No" or a closed box changes
    // nothing. Either way the question is not asked again until scene
    // layout was entered.
    void templateQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("withMainPage");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Yes") << 0 << true << true << true;
        QTest::newRow("No") << 1 << true << false << false;
        QTest::newRow("closed") << -1 << true << false << false;
        QTest::newRow("Yes, no main seat page") << 0 << false << false << true;
    }

    void templateQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, withMainPage);
        QFETCH(bool, copied);
        QFETCH(bool, emptied);
        QList<Page> pages = {{"Agenda", PAGE_BLANK, {}}};
        if (withMainPage)
            pages = {{"First", PAGE_MAIN, {9}}, {"Agenda", PAGE_BLANK, {}}, {"Second", PAGE_MAIN, {8}}};
        writeProjectDatabase(g_strProjectDir + "project.db", pages);
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->show();
        CArrangeScene* layout = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
        layout->m_strName = QStringLiteral("Hall");
        for (int id : {1, 2, 3})
            layout->setSeatId(id, layout->addSeat(QPointF(id * 50, 0)));
        MeetingTest::addMember(1, QStringLiteral("Zhang"), 1);
        g_pUnitDataOpt->setName(1, QStringLiteral("Zhang"));

        m_answer = answer;
        g_pUserMgr->switchMode(USER_EDIT);
        QCOMPARE(m_questions.size(), 1);
        g_pUserMgr->switchMode(USER_CONSUMER);
        QCOMPARE(m_questions.size(), 1);

        CMem_OneProject* project = window()->meetingProject();
        if (withMainPage) {
            CArrangeView* first = project->m_pageList.at(0);
            CArrangeView* second = project->m_pageList.at(2);
            QCOMPARE(seatIdsOf(first->arrangeScene()), copied ? (QList<int>{1, 2, 3}) : QList<int>{9});
            QCOMPARE(first->arrangeScene()->m_strName, copied ? QStringLiteral("Hall") : QStringLiteral("First"));
            QCOMPARE(window()->projectTree()->m_pTemplateItem->text(0), copied ? QStringLiteral("Hall") : QStringLiteral("Second"));
            if (copied) {
                QCOMPARE(project->treeItemOfView(first), window()->projectTree()->m_pTemplateItem);
                QCOMPARE(window()->meetingTabWidget()->currentWidget(), first);
                QCOMPARE(window()->meetingTabWidget()->tabText(window()->meetingTabWidget()->indexOf(first)),
                         QStringLiteral("Hall"));
            }
            // Only the first main seat page is filled; the layout keeps its own.
            QCOMPARE(seatIdsOf(second->arrangeScene()), QList<int>{8});
            QCOMPARE(seatIdsOf(layout), (QList<int>{1, 2, 3}));
        } else {
            QCOMPARE(seatIdsOf(project->m_pageList.at(0)->arrangeScene()), QList<int>());
        }
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), emptied ? 0 : 1);
        QCOMPARE(g_pUnitDataOpt->name(1), emptied ? QString() : QStringLiteral("Zhang"));
    }

    // Return and Escape on the real question leave the page, the members and
    // the unit texts as they were; the question says what "Yes" would
    // replace.
    void templateQuestionKeysKeepWork_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Alt+N") << (Qt::ALT | Qt::Key_N).toCombined();
    }

    void templateQuestionKeysKeepWork()
    {
        QFETCH(int, key);
        CArrangeScene* main = meetingWithWork();
        const QStringList before = pageState(window(), main) + peopleState();
        QCOMPARE(before.filter(QRegularExpression("^item ")).size(), 3);

        auto previous = KelTest::answerBoxes(nullptr);
        QString text;
        QString defaultButton;
        const auto asked = KelTest::answerNextMessageBox([&](QMessageBox* box) {
            text = box->informativeText();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            QApplication::setActiveWindow(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
            // A mnemonic clicks its button a moment later, as a press shows.
            QPointer<QMessageBox> open(box);
            // A box the key left open would hang the test, also when the
            // check below fails.
            const auto close = qScopeGuard([open] {
                if (open && QApplication::activeModalWidget() == open)
                    open->reject();
            });
            QTRY_VERIFY_WITH_TIMEOUT(!open || !open->isVisible(), 2000);
        });
        g_pUserMgr->switchMode(USER_EDIT);
        Prompts::setBoxHandler(previous);

        QVERIFY(*asked);
        QCOMPARE(pageState(window(), main) + peopleState(), before);
        QCOMPARE(main->m_history.count(), 0);
        QCOMPARE(defaultButton, QStringLiteral("&No"));
        QVERIFY2(text.contains(QStringLiteral("3 item")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\"First\"")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2 member")), qPrintable(text));
    }

    // The question's buttons answer to their underlined letters.
    void templateQuestionYesByItsLetter()
    {
        meetingWithWork();
        auto previous = KelTest::answerBoxes(nullptr);
        const auto asked = KelTest::answerNextMessageBox([&](QMessageBox* box) {
            QApplication::setActiveWindow(box);
            QVERIFY(QTest::qWaitForWindowActive(box));
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Y, Qt::AltModifier);
            // A mnemonic clicks its button a moment later, as a press shows.
            QPointer<QMessageBox> open(box);
            // A box the key left open would hang the test, also when the
            // check below fails.
            const auto close = qScopeGuard([open] {
                if (open && QApplication::activeModalWidget() == open)
                    open->reject();
            });
            QTRY_VERIFY_WITH_TIMEOUT(!open || !open->isVisible(), 2000);
        });
        g_pUserMgr->switchMode(USER_EDIT);
        Prompts::setBoxHandler(previous);
        QVERIFY(*asked);
        QCOMPARE(seatIdsOf(window()->meetingProject()->m_pageList.at(0)->arrangeScene()), (QList<int>{1, 2, 3}));
    }

    // "Yes" is one step of the main seat page: Undo brings back its own
    // items, name and tree entry, the members on their seats and the unit
    // texts; Redo carries the layout in again, the same copies as before.
    void templateYesIsOneUndoStep()
    {
        CArrangeScene* main = meetingWithWork();
        const QStringList before = pageState(window(), main) + peopleState();
        m_answer = 0;
        g_pUserMgr->switchMode(USER_EDIT);
        QCOMPARE(m_questions.size(), 1);

        QCOMPARE(seatIdsOf(main), (QList<int>{1, 2, 3}));
        QCOMPARE(main->m_strName, QStringLiteral("Hall"));
        QVERIFY(g_pMemberMgr->m_listMembers.isEmpty());
        QVERIFY(!g_pMemberMgr->memberBySeat(9));
        QCOMPARE(g_pUnitDataOpt->name(9), QString());
        const QStringList replaced = pageState(window(), main) + peopleState();
        QCOMPARE(currentScene(), main);
        QStringList texts;
        main->m_history.undoTexts(texts);
        QCOMPARE(texts, QStringList{"Load Template"});

        window()->m_pBtnUndo->click();
        QCOMPARE(pageState(window(), main) + peopleState(), before);
        QCOMPARE(seatIdsOf(main), (QList<int>{9, 10}));
        QCOMPARE(g_pMemberMgr->memberBySeat(9)->m_strName, QStringLiteral("Zhang"));

        window()->m_pBtnRedo->click();
        QCOMPARE(pageState(window(), main) + peopleState(), replaced);
        window()->m_pBtnUndo->click();
        QCOMPARE(pageState(window(), main) + peopleState(), before);
        window()->m_pBtnRedo->click();
        QCOMPARE(pageState(window(), main) + peopleState(), replaced);
    }

    // "Yes" lets go of the members on the first and the last seat of the
    // range as of any other, with their unit texts; Undo seats them again
    // and Redo lets go of them again.
    void templateYesEmptiesTheEdgeSeats()
    {
        writeProjectDatabase(g_strProjectDir + "project.db", {{"First", PAGE_MAIN, {1, 2, 3998, 3999}}});
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        showActive();
        CArrangeScene* layout = window()->sceneTabWidget()->viewAt(0)->arrangeScene();
        layout->setSeatId(5, layout->addSeat(QPointF(50, 0)));
        CArrangeScene* main = window()->meetingProject()->m_pageList.at(0)->arrangeScene();
        g_nMemberIdCounter = 2;
        MeetingTest::addMember(1, QStringLiteral("First"), 1);
        MeetingTest::addMember(2, QStringLiteral("Last"), 3999);
        for (int id : {1, 3999}) {
            g_pUnitDataOpt->setName(id, QStringLiteral("Name %1").arg(id));
            g_pUnitDataOpt->setCareer(id, QStringLiteral("Career %1").arg(id));
        }
        const QStringList before = peopleState();
        QVERIFY(before.contains(QStringLiteral("seat 3999 holds Last")));
        QVERIFY(before.contains(QStringLiteral("unit 3999 Name 3999 Career 3999")));

        m_answer = 0;
        g_pUserMgr->switchMode(USER_EDIT);
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(seatIdsOf(main), QList<int>{5});
        QCOMPARE(peopleState(), QStringList());
        for (int id : {1, 3999}) {
            QVERIFY(!g_pMemberMgr->memberBySeat(id));
            QCOMPARE(g_pUnitDataOpt->name(id), QString());
            QCOMPARE(g_pUnitDataOpt->career(id), QString());
        }

        window()->m_pBtnUndo->click();
        QCOMPARE(peopleState(), before);
        QCOMPARE(g_pMemberMgr->memberBySeat(3999)->m_strName, QStringLiteral("Last"));
        QCOMPARE(g_pMemberMgr->memberBySeat(3999)->m_nSeatId, 3999);
        window()->m_pBtnRedo->click();
        QCOMPARE(peopleState(), QStringList());
        window()->m_pBtnUndo->click();
        QCOMPARE(peopleState(), before);
    }

    // A member made after "Yes" gets an ID of its own, so Undo never brings
    // back two members with one ID (one would replace the other's row on
    // saving), and the newcomer stays. A step undone and then cut off by a
    // new one frees the layout's copies; emptying the member list drops the
    // step with the members it held.
    void templateStepLetsGo()
    {
        CArrangeScene* main = meetingWithWork();
        m_answer = 0;
        g_pUserMgr->switchMode(USER_EDIT);
        CMember* newcomer = g_pMemberMgr->createMember();
        newcomer->m_strName = QStringLiteral("New");
        g_pMemberMgr->linkMember(9, newcomer);
        window()->m_pBtnUndo->click();
        QStringList names;
        QSet<int> ids;
        for (const CMember* m : g_pMemberMgr->m_listMembers) {
            names << m->m_strName;
            ids.insert(m->m_nId);
        }
        QCOMPARE(names, (QStringList{"Zhang", "Li", "New"}));
        QCOMPARE(ids.size(), 3);
        QCOMPARE(g_pMemberMgr->memberBySeat(9)->m_strName, QStringLiteral("Zhang"));
        QCOMPARE(newcomer->m_nSeatId, 0);

        // A new step cuts the undone one off.
        const QPointF at = main->items().constFirst()->pos();
        main->items().constFirst()->setPos(at + QPointF(5, 5));
        QCOMPARE(CMemberAction::liveCount(), 1);
        new CAction_Move({{main->items().constFirst(), at}}, {{main->items().constFirst(), at + QPointF(5, 5)}});
        QCOMPARE(main->m_history.count(), 1);
        QCOMPARE(CMemberAction::liveCount(), 0);
        QCOMPARE(seatIdsOf(main), (QList<int>{9, 10}));
        QCOMPARE(g_pMemberMgr->m_listMembers.size(), 3);

        // "Yes" again, then the member list is emptied: the step goes.
        g_pUserMgr->switchMode(USER_PROJECT);
        g_pUserMgr->switchMode(USER_EDIT);
        QCOMPARE(main->m_history.count(), 1);
        QCOMPARE(CMemberAction::liveCount(), 1);
        g_pMemberMgr->clear();
        QCOMPARE(main->m_history.count(), 0);
        QCOMPARE(CMemberAction::liveCount(), 0);
        QCOMPARE(seatIdsOf(main), (QList<int>{1, 2, 3}));
    }

    // The switches of a run act on the main seat page only after a meeting
    // mode was entered, whichever page is shown; they follow the run and
    // record no undo step on any page.
    void seatSwitchesActOnTheMainSeatPage()
    {
        writeProjectDatabase(g_strProjectDir + "project.db",
                             {{"Main", PAGE_MAIN, {1, 2}}, {"Agenda", PAGE_BLANK, {}}, {"Other", PAGE_MAIN, {3}}});
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->show();
        CMem_OneProject* project = window()->meetingProject();
        CArrangeScene* main = project->m_pageList.at(0)->arrangeScene();
        CArrangeScene* agenda = project->m_pageList.at(1)->arrangeScene();
        CArrangeScene* other = project->m_pageList.at(2)->arrangeScene();

        // Not yet in a meeting mode since start-up: nothing happens.
        window()->switchSeatsToSignMode();
        QCOMPARE(displayModes(main), (QList<int>{1, 1}));
        QCOMPARE(main->m_history.count(), 0);

        g_pUserMgr->switchMode(USER_CONSUMER); // answered "No"
        window()->meetingTabWidget()->setCurrentWidget(project->m_pageList.at(1));
        QCOMPARE(currentScene(), agenda);

        window()->switchSeatsToSignMode();
        QCOMPARE(displayModes(main), (QList<int>{3, 3}));
        window()->switchSeatsToVoteMode();
        QCOMPARE(displayModes(main), (QList<int>{4, 4}));
        QCOMPARE(main->m_history.count(), 0);
        QCOMPARE(agenda->m_history.count(), 0);
        QCOMPARE(displayModes(other), QList<int>{1});
        window()->switchSeatsToMicMode();
        QCOMPARE(displayModes(main), (QList<int>{1, 1}));

        // Back in scene layout the switches wait for the next meeting mode.
        g_pUserMgr->switchMode(USER_PROJECT);
        window()->switchSeatsToVoteMode();
        QCOMPARE(displayModes(main), (QList<int>{1, 1}));
    }

    // A click on each tool button of the mode tool bars selects its tool, and
    // the button stays the one checked in its bar.
    void toolButtonsSelectTheirTools_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tool");
        QTest::newRow("layout: Mouse Cursor") << int(USER_PROJECT) << "layout select" << int(TOOL_SELECT);
        QTest::newRow("layout: Assign ID") << int(USER_PROJECT) << "layout assign id" << int(TOOL_CUSOR);
        QTest::newRow("layout: Decorate Tool") << int(USER_PROJECT) << "layout custom" << int(TOOL_CUSTOMIZEBTN);
        QTest::newRow("layout: Screen Movement") << int(USER_PROJECT) << "layout hand" << int(TOOL_HAND);
        QTest::newRow("edit: Mouse Cursor") << int(USER_EDIT) << "edit select" << int(TOOL_EDITSELECT);
        QTest::newRow("edit: Decorate Tool") << int(USER_EDIT) << "edit custom" << int(TOOL_CUSTOMIZEBTN);
        QTest::newRow("edit: Start Sign-in") << int(USER_EDIT) << "edit sign" << int(TOOL_SIGN);
        QTest::newRow("edit: Start Vote") << int(USER_EDIT) << "edit vote" << int(TOOL_VOTE);
        QTest::newRow("edit: Start Elect") << int(USER_EDIT) << "edit elect" << int(TOOL_ELECT);
        QTest::newRow("edit: Start Rate") << int(USER_EDIT) << "edit rate" << int(TOOL_RATE);
        QTest::newRow("edit: Screen Movement") << int(USER_EDIT) << "edit hand" << int(TOOL_HAND);
        QTest::newRow("control: Mouse Cursor") << int(USER_CONSUMER) << "control select" << int(TOOL_CONSELECT);
        QTest::newRow("control: Screen Movement") << int(USER_CONSUMER) << "control hand" << int(TOOL_HAND);
        QTest::newRow("control: Screen Enlarge") << int(USER_CONSUMER) << "control rubber" << int(TOOL_SCALERUBBER);
    }

    void toolButtonsSelectTheirTools()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(int, tool);
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        window()->show();
        g_pUserMgr->switchMode(mode);
        g_pToolMgr->setTool(TOOL_BACKGROUND);
        QAbstractButton* b = button(name);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(g_pToolMgr->currentIndex(), tool);
        QVERIFY(b->isChecked());
        QButtonGroup* group = b->group();
        QVERIFY(group);
        QCOMPARE(group->checkedButton(), b);
    }

    // The tool manager's choice checks the button of tools 0, 1, 2, 5, 6 and
    // 13, whoever chose it; other tools leave every button as it was.
    void loadToolChecksItsButton_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("checked");
        QTest::newRow("0 select") << int(TOOL_SELECT) << "layout select";
        QTest::newRow("1 hand") << int(TOOL_HAND) << "layout hand";
        QTest::newRow("2 seat") << int(TOOL_SEAT) << "layout seat";
        QTest::newRow("5 control select") << int(TOOL_CONSELECT) << "control select";
        QTest::newRow("6 edit select") << int(TOOL_EDITSELECT) << "edit select";
        QTest::newRow("13 custom") << int(TOOL_CUSTOMIZEBTN) << "layout custom";
        QTest::newRow("7 sign") << int(TOOL_SIGN) << QString();
        QTest::newRow("11 seat number") << int(TOOL_CUSOR) << QString();
        QTest::newRow("12 keypad") << int(TOOL_KEYBOARD) << QString();
    }

    void loadToolChecksItsButton()
    {
        QFETCH(int, tool);
        QFETCH(QString, checked);
        newWindow();
        // A start where no button of the table is checked.
        window()->m_pLayoutAssignId->setChecked(true);
        window()->m_pEditVote->setChecked(true);
        window()->m_pControlRubber->setChecked(true);
        const QStringList names = {"layout select", "layout seat", "layout custom", "layout hand", "layout assign id",
                                   "edit select",   "edit vote",   "control select", "control rubber"};
        QMap<QString, bool> before;
        for (const QString& n : names)
            before.insert(n, button(n)->isChecked());
        g_pToolMgr->setTool(tool);
        for (const QString& n : names) {
            bool expected = before.value(n);
            if (!checked.isEmpty() && button(n)->group() == button(checked)->group())
                expected = n == checked;
            QVERIFY2(button(n)->isChecked() == expected, qPrintable(n));
        }
    }

    // The zoom boxes show the page's zoom truncated to a whole
    // percentage; its items zoom the current page by 50 % steps.
    void scaleText_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.999") << 0.999 << "99%";
        QTest::newRow("2.0") << 2.0 << "200%";
        QTest::newRow("1/3") << 1.0 / 3.0 << "33%";
        QTest::newRow("0.5") << 0.5 << "50%";
        QTest::newRow("not a number") << std::nan("") << "100%";
        QTest::newRow("infinite") << HUGE_VAL << "100%";
    }

    void scaleText()
    {
        QFETCH(double, factor);
        QFETCH(QString, text);
        newWindow();
        QCOMPARE(window()->m_pScaleBox->lineEdit()->text(), QStringLiteral("100%"));
        window()->setScaleText(factor);
        QCOMPARE(window()->m_pScaleBox->lineEdit()->text(), text);
        // Meeting control shows the view tool bar's box: it tells the same.
        QCOMPARE(window()->m_pViewScaleBox->lineEdit()->text(), text);
    }

    void scaleBoxZoomsThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("text");
        // zoom = trunc(150 + 50 log2(p / 100)); the page is drawn at p itself.
        QTest::newRow("50%") << 0 << 100 << "50%";
        QTest::newRow("100%") << 1 << 150 << "100%";
        QTest::newRow("150%") << 2 << 179 << "150%";
        QTest::newRow("200%") << 3 << 200 << "200%";
    }

    void scaleBoxZoomsThePage()
    {
        QFETCH(int, index);
        QFETCH(int, zoom);
        QFETCH(QString, text);
        newWindow();
        window()->loadInstallProject();
        window()->show();
        CArrangeView* view = window()->sceneTabWidget()->viewAt(0);
        auto* rect = new CArrangeRect;
        rect->setWidth(100);
        rect->setHeight(100);
        view->arrangeScene()->addItem(rect);
        view->m_nZoom = 230;
        // The operator's choice, also of the item the box shows already.
        for (QComboBox* box : {window()->m_pScaleBox, static_cast<QComboBox*>(window()->m_pViewScaleBox)}) {
            view->m_nZoom = 230;
            box->setCurrentIndex(index);
            emit box->activated(index);
            QCOMPARE(view->m_nZoom, zoom);
            QCOMPARE(window()->m_pScaleBox->lineEdit()->text(), text);
        }
    }

    // F1 opens the manual of the interface language beside the program; a
    // manual that is not there is reported.
    void helpOpensTheManual_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("file");
        QTest::newRow("Chinese") << 0 << true << "(Ch)KEL software user's manual.pdf";
        QTest::newRow("English") << 1 << true << "(En)KEL software user's manual.pdf";
        QTest::newRow("missing") << 1 << false << "(En)KEL software user's manual.pdf";
    }

    void helpOpensTheManual()
    {
        QFETCH(int, language);
        QFETCH(bool, present);
        QFETCH(QString, file);
        const QString path = g_strAppDir + file;
        QFile::remove(g_strAppDir + "(Ch)KEL software user's manual.pdf");
        QFile::remove(g_strAppDir + "(En)KEL software user's manual.pdf");
        if (present) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4\n");
        }
        g_nLanguage = language;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        newWindow();
        showActive();
        QTest::keyClick(window(), Qt::Key_F1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (present) {
            QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(m_errors.isEmpty());
        } else {
            QVERIFY(catcher.urls.isEmpty());
            QCOMPARE(m_errors.size(), 1);
            QVERIFY(m_errors.at(0).contains(file));
        }
        QFile::remove(path);
    }

    // The unit-check progress: the status bar shows while a check runs, the
    // bar counts up to the highest seat id and no further.
    void unitCheckProgress()
    {
        newWindow();
        window()->show();
        QVERIFY(window()->statusBar()->isHidden());
        const int maxSeat = g_nMaxSeatId;
        g_nMaxSeatId = 3;
        window()->sl_checkProcShow();
        QVERIFY(!window()->statusBar()->isHidden());
        QCOMPARE(window()->m_pProgressBar->maximum(), 3);
        QCOMPARE(window()->m_pProgressBar->value(), 0);
        for (int i = 0; i < 5; ++i)
            window()->sl_checkProcNext();
        QCOMPARE(window()->m_pProgressBar->value(), 3);
        window()->sl_checkProcHide();
        QVERIFY(window()->statusBar()->isHidden());
        g_nMaxSeatId = maxSeat;
    }

    // The progress says what the walk does, how far it is and about how
    // long it has to go at its pace of a tenth of a second a unit.
    void unitCheckSaysHowFarItIs_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("done");
        QTest::addColumn<QString>("text");
        QTest::newRow("a hall, at the start") << 3999 << 0 << "Checking the units: 0 of 3999, about 7 minute(s) left";
        QTest::newRow("a hall, on the way") << 3999 << 3300 << "Checking the units: 3300 of 3999, about 1 minute(s) left";
        QTest::newRow("the last minute") << 3999 << 3500 << "Checking the units: 3500 of 3999, about 50 second(s) left";
        QTest::newRow("three units") << 3 << 1 << "Checking the units: 1 of 3, about 1 second(s) left";
        QTest::newRow("done") << 3 << 3 << "Checking the units: 3 of 3";
    }

    void unitCheckSaysHowFarItIs()
    {
        QFETCH(int, total);
        QFETCH(int, done);
        QFETCH(QString, text);
        newWindow();
        window()->show();
        const int maxSeat = g_nMaxSeatId;
        g_nMaxSeatId = total;
        window()->sl_checkProcShow();
        for (int i = 0; i < done; ++i)
            window()->sl_checkProcNext();
        QVERIFY(window()->m_pProgressBar->isTextVisible());
        QCOMPARE(window()->m_pProgressBar->text(), text);
        // It fits the bar.
        const int needed = window()->m_pProgressBar->fontMetrics().horizontalAdvance(text);
        QVERIFY2(window()->m_pProgressBar->minimumWidth() > needed, qPrintable(QString::number(needed)));
        window()->sl_checkProcHide();
        g_nMaxSeatId = maxSeat;
    }

    // The two download kinds exclude each other and set the host's mode;
    // the name display toggles back to where it was.
    void toolMenuSwitches()
    {
        const int sendMode = g_pHost->m_nVfdSendMode;
        g_pHost->m_nVfdSendMode = 0;
        newWindow();
        QVERIFY(window()->m_pActCharDownload->isChecked());
        window()->m_pActMatrixDownload->trigger();
        QVERIFY(!window()->m_pActCharDownload->isChecked());
        QCOMPARE(g_pHost->m_nVfdSendMode, 1);
        window()->m_pActCharDownload->trigger();
        QVERIFY(!window()->m_pActMatrixDownload->isChecked());
        QCOMPARE(g_pHost->m_nVfdSendMode, 0);
        g_pHost->m_nVfdSendMode = 1;
        MainWindow second;
        QVERIFY(second.m_pActMatrixDownload->isChecked());
        g_pHost->m_nVfdSendMode = sendMode;

        const bool shown = g_pMemberMgr->m_bShowName;
        window()->m_pActDisplayName->trigger();
        QCOMPARE(g_pMemberMgr->m_bShowName, !shown);
        QCOMPARE(window()->m_pActDisplayName->text(),
                 shown ? QStringLiteral("Display Person Name") : QStringLiteral("Hide Person Name"));
        window()->m_pActDisplayName->trigger();
        QCOMPARE(g_pMemberMgr->m_bShowName, shown);
        QCOMPARE(window()->m_pActDisplayName->text(),
                 shown ? QStringLiteral("Hide Person Name") : QStringLiteral("Display Person Name"));
    }

    // Without a test's answerer the question is a real box: the yes-role
    // button first, Escape and closing count as the no-role button.
    void realQuestionBox_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("defaultNo");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << "Yes" << false << true;
        QTest::newRow("No") << "No" << false << false;
        QTest::newRow("Escape") << "Escape" << false << false;
        QTest::newRow("closed") << "close" << false << false;
        QTest::newRow("Return") << "Return" << false << true;
        QTest::newRow("Return, No the default") << "Return" << true << false;
        QTest::newRow("Escape, No the default") << "Escape" << true << false;
    }

    void realQuestionBox()
    {
        QFETCH(QString, how);
        QFETCH(bool, defaultNo);
        QFETCH(bool, yes);
        auto previous = KelTest::answerBoxes(nullptr);
        QStringList seen;
        const auto asked = KelTest::answerNextMessageBox([&](QMessageBox* box) {
            seen << box->windowTitle() << box->informativeText();
            for (QAbstractButton* b : box->buttons())
                seen << b->text();
            if (how == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == "close")
                box->close();
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == how)
                    b->click();
            }
        });
        const bool answer =
            Prompts::askYesNo(nullptr, "Prompt Dialog", "Are you want to load new template?", "Yes", "No", !defaultNo);
        Prompts::setBoxHandler(previous);
        QCOMPARE(answer, yes);
        QCOMPARE(seen, (QStringList{"Prompt Dialog", "Are you want to load new template?", "Yes", "No"}));
    }

    // After a language change the pages the operator named keep their names
    // (the default name's switch is in tst_language) and whether they show
    // their seat ids; the menus read as at start.
    void retranslateKeepsGivenPageNames()
    {
        writeProjectDatabase(g_strProjectDir + "project.db",
                             {{"Main", PAGE_MAIN, {1}}, {"Agenda", PAGE_BLANK, {}}, {"Second main", PAGE_MAIN, {}}});
        newWindow();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        CTaskTab* layoutTabs = window()->sceneTabWidget();
        layoutTabs->viewAt(0)->arrangeScene()->m_strName = QStringLiteral("Hall");
        layoutTabs->setTabText(0, QStringLiteral("Hall"));
        CMem_OneProject* project = window()->meetingProject();
        for (CArrangeView* v : project->m_pageList)
            v->m_bShowSeatId = false;
        project->m_pageList.at(0)->m_bShowSeatId = true;

        window()->retranslateUi();

        QCOMPARE(layoutTabs->tabText(0), QStringLiteral("Hall"));
        QCOMPARE(layoutTabs->viewAt(0)->arrangeScene()->m_strName, QStringLiteral("Hall"));
        CTaskTab* pages = window()->meetingTabWidget();
        QStringList names;
        QStringList tabs;
        QList<bool> seatIds;
        for (CArrangeView* v : project->m_pageList) {
            names << v->arrangeScene()->m_strName;
            tabs << pages->tabText(pages->indexOf(v));
            seatIds << v->m_bShowSeatId;
        }
        QCOMPARE(names, (QStringList{"Main", "Agenda", "Second main"}));
        QCOMPARE(tabs, (QStringList{"Main", "Agenda", "Second main"}));
        QCOMPARE(seatIds, (QList<bool>{true, false, false}));
        QCOMPARE(window()->windowTitle(), QStringLiteral("Untitled[*] - Kel Conference System V3.929.1.7  (Connecting...)"));
        QCOMPARE(window()->m_pToolMenu->title(), QStringLiteral("Tool[&T]"));
        QCOMPARE(window()->m_pModeMenu->title(), QStringLiteral("Modal Switch[&U]"));
        QCOMPARE(window()->m_pActExit->text(), QStringLiteral("Exit(&X)"));
        QCOMPARE(window()->m_pSceneDock->windowTitle(), QStringLiteral("Scene list"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
