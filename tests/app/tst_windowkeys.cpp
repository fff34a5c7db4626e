// The keys and boxes of the operator's window, driven on the real widgets:
// the page's undo and redo keys wherever the focus is, Escape's hand and
// pointer, the number the seat-numbering tools propose, and the zoom box
// taking a typed percentage.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/CTree_Project.h"
#include "app/CUserMgr.h"
#include "app/CZipFileMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CDlgBrowsePhoto.h"
#include "properties/CDlgSetSeatId.h"
#include "scene/ArrangeTypes.h"
#include "scene/CAction_Move.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "tools/CToolButton.h"
#include "tools/CToolCusor.h"
#include "tools/CToolMgr.h"
#include "tools/ToolGlobals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Runs `close` on the next dialog of the class once it is the active modal
// widget; the flag turns true when it was seen.
template <class Dialog>
std::shared_ptr<bool> whenNextModal(std::function<void(Dialog*)> close)
{
    auto seen = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = seen;
    auto tries = std::make_shared<int>(0);
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [watch, close, tries, timer] {
        const std::shared_ptr<bool> flag = watch.lock();
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!flag || dialog || ++*tries > 1000) {
            timer->deleteLater();
            timer->stop();
        }
        if (flag && dialog) {
            *flag = true;
            close(dialog);
        }
    });
    timer->start(10);
    return seen;
}

// Where the keys of the window go: its focus widget, or the window.
QWidget* keyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && window->isAncestorOf(focus) ? focus : window;
}

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    MainWindow* window() { return m_window.get(); }

    void showActive()
    {
        window()->resize(1280, 800);
        window()->show();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // The window in scene layout with its one layout page, current.
    CArrangeScene* layoutWindow()
    {
        m_window = std::make_unique<MainWindow>();
        g_pMainWindow = m_window.get();
        window()->loadInstallProject();
        window()->loadMeetingProject();
        showActive();
        return window()->sceneTabWidget()->viewAt(0)->arrangeScene();
    }

    // The window in meeting edit, its main seat page shown, on which a
    // rectangle was moved from (10, 10) to (300, 200) as one step; null when
    // the page could not be made.
    CArrangeRect* movedRectInMeetingEdit()
    {
        CArrangeScene* page = MeetingTest::openMeetingEditWithSeats(m_window, {1});
        if (!page)
            return nullptr;
        showActive();
        auto* rect = new CArrangeRect;
        page->addItem(rect);
        rect->setPos(300, 200);
        new CAction_Move({{rect, QPointF(10, 10)}}, {{rect, QPointF(300, 200)}});
        return page->m_history.index() == 1 ? rect : nullptr;
    }

    // The layout page of a new window, with a rectangle the zooms centre on
    // (they do nothing on an empty page).
    CArrangeView* zoomablePage()
    {
        CArrangeScene* page = layoutWindow();
        auto* rect = new CArrangeRect;
        rect->setWidth(100);
        rect->setHeight(100);
        page->addItem(rect);
        return window()->sceneTabWidget()->viewAt(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void init()
    {
        KelTest::answerPromptsByDefault();
        KelTest::resetEditingState();
        MeetingTest::clearMembers();
        QFile::remove(g_strProjectDir + "project.db");
        QFile::remove(g_strInstallDir + "Install.db");
        g_nNextSeatId = 1;
    }

    void cleanup()
    {
        CToolCusor::setStartNumberAsker({});
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    }

    // After Browse Attendance closes, the focus is back where it was (here
    // the scene list, where the page was opened), not on the page: the
    // page's keys still step its history, as the tool bar's buttons do.
    void pageKeysAfterAttendance_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("undoneFirst");
        QTest::addColumn<bool>("movedAfter");
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false << false;
        QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << true
                                             << true;
        QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << int(Qt::ControlModifier) << true << true;
    }

    void pageKeysAfterAttendance()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, undoneFirst);
        QFETCH(bool, movedAfter);
        CArrangeRect* rect = movedRectInMeetingEdit();
        QVERIFY(rect);
        CArrangeScene* page = qobject_cast<CArrangeScene*>(rect->scene());
        if (undoneFirst)
            page->m_history.undo();

        // The real dialog, run modally and closed by its button.
        const Prompts::DialogRunner runner = Prompts::setDialogRunner({});
        const auto restore = qScopeGuard([&runner] { Prompts::setDialogRunner(runner); });
        CTree_Project* tree = window()->projectTree();
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        const auto seen = whenNextModal<CDlgBrowsePhoto>([](CDlgBrowsePhoto* browser) { browser->m_pBtnClose->click(); });
        QTest::mouseClick(window()->m_pBtnMember, Qt::LeftButton);
        QVERIFY(*seen);
        QTRY_VERIFY(window()->isActiveWindow());

        QTest::keyClick(keyTarget(window()), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(rect->pos(), movedAfter ? QPointF(300, 200) : QPointF(10, 10));
    }

    // Meeting control changes no page: the keys step nothing there.
    void pageKeysStepNothingInMeetingControl()
    {
        CArrangeRect* rect = movedRectInMeetingEdit();
        QVERIFY(rect);
        CArrangeScene* page = qobject_cast<CArrangeScene*>(rect->scene());
        g_pUserMgr->switchMode(USER_CONSUMER);
        QTest::keyClick(keyTarget(window()), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rect->pos(), QPointF(300, 200));
        QCOMPARE(page->m_history.index(), 1);
    }

    // The first Escape gives the hand, the next the mode's pointer, and so
    // on, counted over every page; the tool bar follows.
    void escapeGivesHandThenPointer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pointer");
        QTest::newRow("scene layout") << int(USER_PROJECT) << int(TOOL_SELECT);
        QTest::newRow("meeting edit") << int(USER_EDIT) << int(TOOL_EDITSELECT);
        QTest::newRow("meeting control") << int(USER_CONSUMER) << int(TOOL_CONSELECT);
    }

    void escapeGivesHandThenPointer()
    {
        QFETCH(int, mode);
        QFETCH(int, pointer);
        QVERIFY(MeetingTest::openMeetingEditWithSeats(m_window, {1}));
        showActive();
        g_pUserMgr->switchMode(mode);
        CArrangeView* view = currentView();
        QVERIFY(view);
        view->setFocus();
        QAbstractButton* hand = mode == USER_PROJECT ? static_cast<QAbstractButton*>(window()->m_pLayoutHand)
            : mode == USER_EDIT                      ? window()->m_pEditHand
                                                     : window()->m_pControlHand;
        QAbstractButton* select = mode == USER_PROJECT ? static_cast<QAbstractButton*>(window()->m_pLayoutSelect)
            : mode == USER_EDIT                        ? window()->m_pEditSelect
                                                       : window()->m_pControlSelect;
        g_nEscapeCount = 0;
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_HAND));
        QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
        QVERIFY(hand->isChecked());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(g_pToolMgr->currentIndex(), pointer);
        QCOMPARE(view->dragMode(), QGraphicsView::RubberBandDrag);
        QVERIFY(select->isChecked());
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_HAND));
    }

    // The Assign ID button proposes the number to count on from, or the
    // next one after it that no seat of the page holds.
    void assignIdProposesNextFreeNumber_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("proposed");
        QTest::newRow("new hall") << QList<int>{} << 1 << 1;
        QTest::newRow("1 to 3 held") << QList<int>{1, 2, 3} << 1 << 4;
        QTest::newRow("gap kept for later") << QList<int>{1, 2, 4} << 3 << 3;
        QTest::newRow("counting on past held ones") << QList<int>{1, 2, 4, 5} << 4 << 6;
        QTest::newRow("none free after, one below") << QList<int>{3998, 3999} << 3998 << 1;
    }

    void assignIdProposesNextFreeNumber()
    {
        QFETCH(QList<int>, held);
        QFETCH(int, next);
        QFETCH(int, proposed);
        CArrangeScene* page = layoutWindow();
        int x = 0;
        for (int id : held)
            page->setSeatId(id, page->addSeat(QPointF(x += 60, 0)));
        g_nNextSeatId = next;
        int shown = -1;
        CToolCusor::setStartNumberAsker([&shown](QWidget*, int current, int) {
            shown = current;
            return std::optional<int>(current);
        });
        QTest::mouseClick(window()->m_pLayoutAssignId, Qt::LeftButton);
        QCOMPARE(shown, proposed);
        QCOMPARE(g_nNextSeatId, proposed);
        QCOMPARE(g_pToolMgr->currentIndex(), int(TOOL_CUSOR));
    }

    // The seat menu's "Set ID" of a seat without a number proposes the
    // lowest free one; a numbered seat shows its own.
    void setIdProposesNextFreeNumber()
    {
        CArrangeScene* page = layoutWindow();
        for (int id : {1, 2, 4})
            page->setSeatId(id, page->addSeat(QPointF(id * 60, 0)));
        CArrangeSeat* fresh = page->addSeat(QPointF(500, 0));
        fresh->setSelected(true);
        {
            CDlgSetSeatId dialog;
            dialog.loadFromSelection();
            QCOMPARE(dialog.seatIdBox()->value(), 3);
        }
        fresh->setSelected(false);
        page->seatById(4)->setSelected(true);
        CDlgSetSeatId dialog;
        dialog.loadFromSelection();
        QCOMPARE(dialog.seatIdBox()->value(), 4);
    }

    // A percentage typed into the zoom box and Return zoom the page to it;
    // the box then shows the zoom the page is drawn at. What the page
    // cannot take leaves it as it is, and the status line says why.
    void zoomBoxTakesTypedPercentage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("told");
        // From 229 (298 %); zoom = trunc(150 + 50 log2(p / 100)).
        QTest::newRow("100") << "100" << 150 << "100%" << false;
        QTest::newRow("100 %") << "100 %" << 150 << "100%" << false;
        QTest::newRow("50%") << "50%" << 100 << "50%" << false;
        // Drawn at exactly what was typed, with the sign or without it.
        QTest::newRow("150") << "150" << 179 << "150%" << false;
        QTest::newRow("150%") << "150%" << 179 << "150%" << false;
        QTest::newRow("250") << "250" << 216 << "250%" << false;
        QTest::newRow("too small") << "5" << 229 << "298%" << true;
        QTest::newRow("too large") << "4000" << 229 << "298%" << true;
        QTest::newRow("nothing") << "" << 229 << "298%" << true;
    }

    void zoomBoxTakesTypedPercentage()
    {
        QFETCH(QString, typed);
        QFETCH(int, zoom);
        QFETCH(QString, shown);
        QFETCH(bool, told);
        CArrangeView* view = zoomablePage();
        view->m_nZoom = 229;
        view->applyZoom();
        QLineEdit* edit = window()->m_pScaleBox->lineEdit();
        QCOMPARE(edit->text(), QStringLiteral("298%"));

        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(view->m_nZoom, zoom);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(window()->statusBar()->currentMessage().contains(QStringLiteral("10% to 3200%")), told);
        // Leaving the field keeps the zoom and what it shows.
        view->setFocus();
        QCOMPARE(view->m_nZoom, zoom);
        QCOMPARE(edit->text(), shown);
    }

    // A page comes back around the centre it was kept with, whatever size
    // its view takes once the window is laid out: after a restart, and when
    // a layout package is opened into a shown window.
    void pageShowsAroundItsKeptCentre_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("restart") << true;
        QTest::newRow("package opened") << false;
    }

    void pageShowsAroundItsKeptCentre()
    {
        QFETCH(bool, restart);
        QPointF kept;
        {
            CArrangeScene* page = layoutWindow();
            for (int i = 1; i <= 18; ++i)
                page->setSeatId(i, page->addSeat(QPointF(500 + i * 100, 1200)));
            CArrangeView* view = window()->sceneTabWidget()->viewAt(0);
            view->centerOn(1500, 1200);
            QVERIFY(window()->saveInstallProject());
        }
        const QString package = m_dir.filePath(QStringLiteral("hall.Ikel"));
        QFile::remove(package);
        QVERIFY(g_pZipFileMgr->pack(g_strInstallDir, package) > 0);
        g_pMainWindow = nullptr;
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (restart) {
            const QList<CArrangeView*> pages = MainWindow::readInstallPages();
            QCOMPARE(pages.size(), 1);
            kept = pages.first()->m_centerPoint;
            m_window = std::make_unique<MainWindow>();
            g_pMainWindow = m_window.get();
            bool opened = false;
            window()->openAtStart(pages, [&opened] { opened = true; });
            QTRY_VERIFY_WITH_TIMEOUT(opened, 20000);
        } else {
            QFile::remove(g_strInstallDir + "Install.db");
            layoutWindow();
            QVERIFY(window()->openInstallPackage(package));
            kept = window()->sceneTabWidget()->viewAt(0)->m_centerPoint;
        }
        // Kept as the middle of the view's whole frame: near the middle shown.
        QVERIFY2(qAbs(kept.x() - 1500) < 20 && qAbs(kept.y() - 1200) < 20,
                 qPrintable(QStringLiteral("kept %1,%2").arg(kept.x()).arg(kept.y())));
        CArrangeView* view = window()->sceneTabWidget()->viewAt(0);
        QTRY_VERIFY(view->isVisible() && view->viewport()->width() > 300);
        QCoreApplication::processEvents();
        const QPointF shown = view->mapToScene(view->viewport()->rect().center());
        QVERIFY2(qAbs(shown.x() - kept.x()) < 2 && qAbs(shown.y() - kept.y()) < 2,
                 qPrintable(QStringLiteral("shows %1,%2 around, kept %3,%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(kept.x())
                                .arg(kept.y())));
        QFile::remove(package);
    }

    // A list entry zooms the page also when it is the entry shown last.
    void zoomBoxEntryChosenAgainZooms()
    {
        CArrangeView* view = zoomablePage();
        QComboBox* box = window()->m_pScaleBox;
        for (int round = 0; round < 2; ++round) {
            view->m_nZoom = 229;
            view->applyZoom();
            box->showPopup();
            QTRY_VERIFY(box->view()->isVisible());
            const QModelIndex entry = box->model()->index(3, 0); // 200%
            box->view()->setCurrentIndex(entry);
            QTest::keyClick(box->view(), Qt::Key_Return);
            QCOMPARE(view->m_nZoom, 200);
            QCOMPARE(box->lineEdit()->text(), QStringLiteral("200%"));
        }
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
