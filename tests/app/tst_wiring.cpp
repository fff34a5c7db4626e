// The wiring between the menus, context menus, tab bars and property-panel
// rows and the dialogs of the other subsystems: each entry brings up its
// dialog, found among the top-level widgets and closed again.

#include "support/KelTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "devices/DeviceActions.h"
#include "host/CDisposeTeaTabWidget.h"
#include "host/CDlgDisposeTea.h"
#include "host/CTeaOpt.h"
#include "host/CThreadCheckUnit.h"
#include "members/CMemberMgr.h"
#include "properties/PropertySeams.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeTabBar.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <typeinfo>

namespace {

// Letters name the items selected in the current page: S seat with id 5,
// s second seat (id 6), n name plate, t static text, d dynamic text,
// c column chart, p pie chart, r rectangle, k/v/j camera/DVD/projector
// keypad, b text design button, g picture design button, x picture.
void select(CArrangeScene* scene, const QString& letters)
{
    // Items share one point and may overlap: they are selected by call, not by a click, so their
    // places do not matter.
    const QPointF at(100, 100);
    // Seat numbers follow the order of the seat letters, not their case: "Ss" gives 5 and 6, while
    // "s" alone would give 5.
    int nextId = 5;
    for (QChar l : letters) {
        // Stays null for a letter the switch does not know, which the check after it reports.
        CArrangeItem* item = nullptr;
        switch (l.toLatin1()) {
        case 'S':
        case 's': {
            CArrangeSeat* seat = scene->addSeat(at);
            scene->setSeatId(nextId++, seat);
            item = seat;
            break;
        }
        case 'n': item = scene->addText(at); break;
        case 't': item = scene->addStaticText(at); break;
        case 'd': item = scene->addDynamicText(at); break;
        case 'c': item = scene->addColumn(at); break;
        case 'p': item = scene->addPrjPie(at); break;
        case 'r': item = scene->addRect(at); break;
        case 'x': item = scene->addPixmap(at); break;
        case 'k': item = scene->placeCentred(new CArrangeKBCamera, at); break;
        case 'v': item = scene->placeCentred(new CArrangeKBDvd, at); break;
        case 'j': item = scene->placeCentred(new CArrangeKBProjection, at); break;
        case 'b': item = scene->placeCentred(new CArrangeBtnRect, at); break;
        case 'g': item = scene->placeCentred(new CArrangeBtnPixmap, at); break;
        }
        // A failed check returns from this helper but not from the test that called it: the
        // failure is recorded and the caller goes on with the items selected so far.
        QVERIFY2(item, qPrintable(QStringLiteral("unknown letter ") + l));
        // Adds to the selection without clearing it, so "Ss" ends with both seats selected. An
        // empty string adds no item and selects nothing.
        item->setSelected(true);
    }
}

// Runs the entry and returns the class names of the dialogs that came up
// during it (modal ones are closed from a timer, modeless ones after it).
QString classOf(QDialog* dialog);

// Dialogs are caught on two paths: those run through Prompts reach the runner set below, the
// others are found by sweep(), from the timer or at the end. Both write to the same list, so the
// result has the names in the order they were seen, and a dialog opened twice is listed twice.
QStringList dialogsOpenedBy(const std::function<void()>& entry)
{
    // Windows already visible are not the entry's doing. A dialog that exists but is hidden is
    // left out of the set, so one that is kept and shown again counts as opened.
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            before.insert(w);
    }
    QStringList seen;
    auto sweep = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible() || before.contains(w))
                continue;
            // The name is taken while the dialog is still up. Hiding it after reject() keeps the
            // next sweep from listing it again, even where a dialog's own reject() leaves it
            // visible.
            seen << classOf(dialog);
            dialog->reject();
            dialog->hide();
        }
    };
    // Ticks only while an event loop runs: the loop of a dialog that blocks inside the entry, or
    // qWait() further down. Without it, a dialog that blocks by its own exec() would keep the
    // entry from returning.
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, sweep);
    timer.start();
    // A modal dialog is seen as it is run, and closed unanswered.
    const Prompts::DialogRunner runner = Prompts::setDialogRunner([&seen](QDialog* dialog) {
        seen << classOf(dialog);
        // Closed as exec() would close it, so a dialog that deletes itself
        // on close does.
        dialog->reject();
        // The code that asked for the dialog goes on as if the user had cancelled.
        return int(QDialog::Rejected);
    });
    entry();
    Prompts::setDialogRunner(runner);
    // Dialogs shown without blocking are up by now; give a modal one that
    // was started late the chance to be found too.
    QElapsedTimer waited;
    // The wait ends with the first name seen. An entry that opens nothing takes the full 300 ms,
    // which is the price of an expected empty list.
    waited.start();
    while (seen.isEmpty() && waited.elapsed() < 300)
        QTest::qWait(20);
    // Catches what came up since the last tick, and modeless dialogs when the runner has already
    // filled the list and the wait was skipped.
    sweep();
    timer.stop();
    // Dialogs that delete themselves on close have only posted the deletion. It is carried out
    // here, before the caller removes the page they were opened for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}

// Compares the whole text, including the "&" of the mnemonic: "Network" does not find
// "Network(&C)". The first match is returned, null if there is none.
QAction* actionNamed(QWidget* window, const QString& text)
{
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The dialog's own class; some dialogs carry no meta-object of their own.
QString classOf(QDialog* dialog)
{
    // typeid gives the class of the object itself, for example "10CPosDialog", which demangles to
    // "CPosDialog". A class without its own meta-object would report its base class through
    // metaObject(), so that name is used only if demangling fails. The buffer comes from malloc,
    // hence free(), which also accepts the null of a failure.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*dialog).name(), nullptr, nullptr, &status);
    const QString text = status == 0 ? QString::fromLatin1(name) : QString::fromLatin1(dialog->metaObject()->className());
    std::free(name);
    return text;
}

} // namespace

using SceneSlot = void (CArrangeScene::*)();
// Lets a test column carry a pointer to a scene slot, as columns are stored by meta-type. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SceneSlot)

class TestWiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Builds the one window that the tests share. The globals come first, then the window, then
    // the pointer to it, and the mode is left at meeting edit, which later tests start from.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        // File choosers are answered here: the caption is noted for the picture tests, and the
        // empty name stands for no file chosen.
        KelTest::answerFiles([this](const QString& caption, const QString&, const QString&) {
            m_fileCaptions << caption;
            return QString();
        });
        m_window.reset(new MainWindow);
        g_pMainWindow = m_window.data();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        // The kept seat binding dialog comes with a loaded meeting.
        m_window->loadMeetingProject();
        g_pUserMgr->switchMode(USER_EDIT);
    }

    // The global pointer is cleared before the window goes, so that nothing can reach a
    // half-destroyed window through it.
    void cleanupTestCase()
    {
        KelTest::cancelFileChoosers();
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    // Gives each test, and each data row, a fresh page, so a selection made by one row cannot
    // reach the next. The captions are cleared too, so a count of them covers one row.
    void init()
    {
        CTaskTab* tabs = m_window->meetingTabWidget();
        m_page = tabs->addScene(QStringLiteral("page"));
        // runSettingsAction() gets a kind but no page, so the page that will hold the selection is
        // made the current one.
        tabs->setCurrentWidget(m_page);
        m_fileCaptions.clear();
    }

    // Deleting the page also takes its tab out of the widget, so pages do not pile up over the
    // rows.
    void cleanup()
    {
        delete m_page;
        m_page = nullptr;
    }

    void sceneSlotOpensItsDialog_data();
    void sceneSlotOpensItsDialog();
    void settingsRowOpensItsDialog_data();
    void settingsRowOpensItsDialog();
    void pictureRowsAskForAFile_data();
    void pictureRowsAskForAFile();
    void windowActionOpensItsDialog_data();
    void windowActionOpensItsDialog();
    void tabBarEntriesOpenTheirDialogs();
    void importSceneOfferedInMeetingEditOnly();
    void displayNameTogglesTheSeatNames();
    void applyTeaShowsTheListWithoutBlocking();
    void teaListComesWithTheFirstRequest();
    void unitCheckRestartsAndStops();

private:
    // Valid between init() and cleanup(); m_page is null outside them.
    CArrangeScene* scene() const { return m_page->arrangeScene(); }

    // Declared before the window, so the folder would outlive it when members are destroyed in
    // reverse order.
    QTemporaryDir m_dir;
    QScopedPointer<MainWindow> m_window;
    CArrangeView* m_page = nullptr;
    QStringList m_fileCaptions;
};

void TestWiring::sceneSlotOpensItsDialog_data()
{
    QTest::addColumn<SceneSlot>("slot");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("dialog");

    // The last column is compared letter for letter with the name classOf() returns, so spellings
    // such as CArrangeResizeDilog have to match the class as it is declared.
    QTest::newRow("size") << &CArrangeScene::sl_prop_size << "r" << "CArrangeResizeDilog";
    QTest::newRow("pos") << &CArrangeScene::sl_prop_pos << "r" << "CPosDialog";
    QTest::newRow("color") << &CArrangeScene::sl_prop_color << "r" << "CColorDialog";
    QTest::newRow("border") << &CArrangeScene::sl_prop_border << "r" << "CDlgInstallRect";
    QTest::newRow("textfont") << &CArrangeScene::sl_prop_textfont << "t" << "CFontDialog";
    QTest::newRow("pie") << &CArrangeScene::sl_prop_Prjpie << "p" << "CDlgPieSetting";
    QTest::newRow("column") << &CArrangeScene::sl_prop_column << "c" << "CDlgColumnSetting";
    QTest::newRow("seatID") << &CArrangeScene::sl_prop_seatID << "S" << "CDlgSetSeatId";
    // Takes two seats, numbered 5 and 6, as micLinkMembers does; the other seat rows select one.
    QTest::newRow("sortID") << &CArrangeScene::sl_prop_sortID << "Ss" << "CDlgSeatSort";
    QTest::newRow("dynamicType") << &CArrangeScene::sl_prop_dynamicType << "d" << "CDlgDynamicText";
    QTest::newRow("settext") << &CArrangeScene::sl_prop_settext << "t" << "CDlgSetText";
    QTest::newRow("staticText") << &CArrangeScene::sl_prop_staticText << "t" << "CDlgStaticTextChange";
    QTest::newRow("hostbase") << &CArrangeScene::sl_prop_hostbase << "S" << "CDlgHostSetting";
    QTest::newRow("hostdetail") << &CArrangeScene::sl_prop_hostdetail << "S" << "CDlgHostDetSetting";
    QTest::newRow("hostnet") << &CArrangeScene::sl_prop_hostnet << "S" << "CDlgNetSetting";
    QTest::newRow("micMessage") << &CArrangeScene::sl_prop_micMessage << "S" << "CDlgSendMsg";
    QTest::newRow("seatConfig") << &CArrangeScene::sl_prop_seatConfig << "S" << "CDlgSetSeatFunciton";
    QTest::newRow("setVFD") << &CArrangeScene::sl_Prop_setVFD << "S" << "CDlgEditVfd";
    QTest::newRow("micDownloadData") << &CArrangeScene::sl_prop_micDownloadData << "S" << "CDlgHostDataLoad";
    QTest::newRow("micLinkMember") << &CArrangeScene::sl_prop_micLinkMember << "S" << "CDlgLinkMember";
    QTest::newRow("micLinkMembers") << &CArrangeScene::sl_prop_micLinkMembers << "Ss" << "CDlgBindSeatPerson";
    QTest::newRow("elescreenText") << &CArrangeScene::sl_prop_elescreenText << "n" << "CArrangeEtextDialog";
    QTest::newRow("elescreenIP") << &CArrangeScene::sl_prop_elescreenIP << "n" << "CDlgEtextIP";
    QTest::newRow("KBCamera") << &CArrangeScene::sl_prop_KBCamera << "k" << "CDlgKBCamera";
    QTest::newRow("KBProjection") << &CArrangeScene::sl_prop_KBProjection << "j" << "CDlgKBProjection";
    QTest::newRow("KBDVD") << &CArrangeScene::sl_prop_KBDVD << "v" << "CDlgKBDvd";
    QTest::newRow("buttonMacro") << &CArrangeScene::sl_prop_buttonMacro << "b" << "CDlgCommandMacro";
    QTest::newRow("buttonText") << &CArrangeScene::sl_prop_buttonText << "b" << "CDlgButtonText";
    QTest::newRow("buttonFont") << &CArrangeScene::sl_prop_buttonFont << "b" << "CDlgButtonFont";
    QTest::newRow("buttonTextColor") << &CArrangeScene::sl_prop_buttonTextColor << "b" << "CDlgButtonTextColor";
}

void TestWiring::sceneSlotOpensItsDialog()
{
    QFETCH(SceneSlot, slot);
    QFETCH(QString, selection);
    QFETCH(QString, dialog);
    select(scene(), selection);
    CArrangeScene* s = scene();
    // The slot is called directly on the page's scene, with the selection select() has just made.
    const QStringList seen = dialogsOpenedBy([s, slot] { (s->*slot)(); });
    // The whole list is compared, so a second dialog, or the same one opened twice, fails as well
    // as none.
    QCOMPARE(seen, QStringList{dialog});
}

void TestWiring::settingsRowOpensItsDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("dialog");

    // These dialogs also stand in the scene slot table; here they are reached by the kind of the
    // settings row instead.
    QTest::newRow("9 LED Text") << int(PROP_ETEXT) << "n" << "CArrangeEtextDialog";
    QTest::newRow("29 Meeting IP") << int(PROP_ETEXTIP) << "n" << "CDlgEtextIP";
    QTest::newRow("22 Keyboard projector") << int(PROP_KBPROJECTION) << "j" << "CDlgKBProjection";
    QTest::newRow("23 Keyboard DVD") << int(PROP_KBDVD) << "v" << "CDlgKBDvd";
    QTest::newRow("24 Keyboard camera") << int(PROP_KBCAMERA) << "k" << "CDlgKBCamera";
    QTest::newRow("30 Command List") << int(PROP_CMDLIST) << "b" << "CDlgCommandMacro";
    QTest::newRow("31 Limit") << int(PROP_SEATPARAM) << "S" << "CDlgSetSeatFunciton";
    QTest::newRow("35 Download To Panel") << int(PROP_DOWNLOAD) << "S" << "CDlgHostDataLoad";
    QTest::newRow("38 Member Information") << int(PROP_NAMEDISPLAY) << "S" << "CDlgEditVfd";
}

void TestWiring::settingsRowOpensItsDialog()
{
    QFETCH(int, kind);
    QFETCH(QString, selection);
    QFETCH(QString, dialog);
    select(scene(), selection);
    // A kind without an opener fails here, with its cause plain, rather than later as an empty
    // list of dialogs.
    QVERIFY(PropertySeams::hasSettingsOpener(kind));
    const QStringList seen = dialogsOpenedBy([kind] { PropertySeams::runSettingsAction(kind); });
    QCOMPARE(seen, QStringList{dialog});
}

// The picture rows ask for a file; the chooser answers nothing, so nothing
// changes.
void TestWiring::pictureRowsAskForAFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("asked");

    // The button picture's chooser is the item picture's: the same caption.
    QTest::newRow("32 Photo") << int(PROP_BUTTONPICTURE) << "g" << "Import Members";
    QTest::newRow("17 Picture") << int(PROP_PICTURE) << "x" << "Import Members";
    // The empty selection places no item, so this row has to ask for its file with nothing
    // selected.
    QTest::newRow("64 Scene Picture") << 64 << "" << "Open Config";
}

void TestWiring::pictureRowsAskForAFile()
{
    QFETCH(int, kind);
    QFETCH(QString, selection);
    QFETCH(QString, asked);
    select(scene(), selection);
    QVERIFY(PropertySeams::hasSettingsOpener(kind));
    const QStringList seen = dialogsOpenedBy([kind] { PropertySeams::runSettingsAction(kind); });
    // The file chooser is answered by the function set in initTestCase() and does not count as a
    // dialog, so the list stays empty and the caption is the proof that the row asked.
    QCOMPARE(seen, QStringList());
    QCOMPARE(m_fileCaptions.size(), 1);
    QVERIFY2(m_fileCaptions.first().contains(asked, Qt::CaseInsensitive), qPrintable(m_fileCaptions.first()));
}

void TestWiring::windowActionOpensItsDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");

    // Action texts are given with their mnemonics, since actionNamed() compares them whole.
    QTest::newRow("Network") << "Network(&C)" << "CDlgNetSetting";
    QTest::newRow("Parameters") << "Parameters(&L)" << "CDlgHostSetting";
    QTest::newRow("Advance") << "Advance(&A)" << "CDlgHostDetSetting";
}

void TestWiring::windowActionOpensItsDialog()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QAction* a = actionNamed(m_window.data(), action);
    QVERIFY(a);
    const QStringList seen = dialogsOpenedBy([a] { a->trigger(); });
    QCOMPARE(seen, QStringList{dialog});
}

void TestWiring::tabBarEntriesOpenTheirDialogs()
{
    CTaskTab* tabs = m_window->meetingTabWidget();
    QCOMPARE(dialogsOpenedBy([tabs] { tabs->sl_addMemberDlg(); }), QStringList{"CDlgBrowsePhoto"});
    // The tool bar's "Browse Attendance" reaches the same dialog.
    QAbstractButton* browse = nullptr;
    // The button is found by its tool tip. The loop does not stop at a match, so the last button
    // with that tip would be taken.
    for (QAbstractButton* b : m_window->findChildren<QAbstractButton*>()) {
        if (b->toolTip() == QLatin1String("Browse Attendance"))
            browse = b;
    }
    QVERIFY(browse);
    QCOMPARE(dialogsOpenedBy([browse] { browse->click(); }), QStringList{"CDlgBrowsePhoto"});

    // A double click on the page tab renames it.
    CArrangeTabBar* bar = tabs->arrangeTabBar();
    // The current tab is the page init() added. The point is in the tab bar's own coordinates, as
    // mouseDClick() expects.
    const QPoint tab = bar->tabRect(tabs->currentIndex()).center();
    QCOMPARE(dialogsOpenedBy([bar, tab] { QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, tab); }),
             QStringList{"CDlgRename"});
}

void TestWiring::importSceneOfferedInMeetingEditOnly()
{
    CArrangeTabBar* pages = m_window->meetingTabWidget()->arrangeTabBar();
    CArrangeTabBar* layout = m_window->sceneTabWidget()->arrangeTabBar();

    // Outside meeting edit the bar returns no menu at all, rather than an empty one.
    for (int mode : {int(USER_PROJECT), int(USER_CONSUMER)}) {
        g_pUserMgr->switchMode(mode);
        QScopedPointer<QMenu> menu(pages->createContextMenu());
        QVERIFY2(!menu, qPrintable(QString::number(mode)));
    }
    // Back in meeting edit, the layout bar still has no menu: both the mode and the bar decide.
    // The shared window also needs this mode for the tests that follow.
    g_pUserMgr->switchMode(USER_EDIT);
    QScopedPointer<QMenu> none(layout->createContextMenu());
    QVERIFY(!none);

    QScopedPointer<QMenu> menu(pages->createContextMenu());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QAction* import = menu->actions().first();
    QCOMPARE(import->text(), QStringLiteral("Import Scene"));
    QCOMPARE(dialogsOpenedBy([import] { import->trigger(); }), QStringList{"CDlgLoadScene"});
}

void TestWiring::displayNameTogglesTheSeatNames()
{
    // Looked up once and kept, because triggering changes the text and the old one would no longer
    // find it.
    QAction* action = actionNamed(m_window.data(), QStringLiteral("Display Name(&D)"));
    QVERIFY(action);
    const bool before = g_pMemberMgr->m_bShowName;
    action->trigger();
    QCOMPARE(g_pMemberMgr->m_bShowName, !before);
    // The text names what the next trigger will do: with names shown it reads "Hide Person Name".
    // Two triggers bring the flag back, so the test works from either starting state.
    QCOMPARE(action->text(), !before ? QStringLiteral("Hide Person Name") : QStringLiteral("Display Person Name"));
    action->trigger();
    QCOMPARE(g_pMemberMgr->m_bShowName, before);
    QCOMPARE(action->text(), before ? QStringLiteral("Hide Person Name") : QStringLiteral("Display Person Name"));
}

void TestWiring::applyTeaShowsTheListWithoutBlocking()
{
    QAction* action = actionNamed(m_window.data(), QStringLiteral("Apply Tea"));
    QVERIFY(action);
    QVERIFY(m_window->findChildren<QAction*>().contains(action));
    // trigger() returns while the list is still up: it does not block.
    action->trigger();
    auto* list = m_window->findChild<CDlgDisposeTea*>();
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QVERIFY(!list->isModal());
    // The list stays a child of the shared window, so it is hidden again rather than left up for
    // later tests.
    list->hide();
    // The matrix download is offered in the same menu.
    QVERIFY(actionNamed(m_window.data(), QStringLiteral("Maxtrix Download(&E)")));
}

// The list is not built with the window; the first request builds it, and
// no request is lost for it.
void TestWiring::teaListComesWithTheFirstRequest()
{
    // A window of its own, as the shared one may already have built its list in the test before.
    MainWindow window;
    g_pMainWindow = &window;
    // Declared after the window, so it runs first on leaving: the global points to the shared
    // window again before this one is destroyed, also when a check fails.
    const auto restore = qScopeGuard([this] { g_pMainWindow = m_window.data(); });
    QVERIFY(!window.findChild<CDlgDisposeTea*>());
    // A withdrawal with no request before it gives no reason to build the list.
    g_pTeaOpt->sl_addOneTea(31, TEA_WITHDRAWN);
    QVERIFY(!window.findChild<CDlgDisposeTea*>());
    g_pTeaOpt->sl_addOneTea(31, TEA_REQUESTED);
    g_pTeaOpt->sl_addOneTea(32, TEA_REQUESTED);
    auto* list = window.findChild<CDlgDisposeTea*>();
    QVERIFY(list);
    // Requests fill the list without showing it; the rows stand in the order the seats asked.
    QVERIFY(!list->isVisible());
    QCOMPARE(list->table()->seats(), QList<int>({31, 32}));
    g_pTeaOpt->sl_addOneTea(31, TEA_WITHDRAWN);
    QCOMPARE(list->table()->seats(), QList<int>({32}));
    // TEA_NONE takes the seat off the list just as TEA_WITHDRAWN did for seat 31.
    g_pTeaOpt->sl_addOneTea(32, TEA_NONE);
    QVERIFY(list->table()->seats().isEmpty());
}

void TestWiring::unitCheckRestartsAndStops()
{
    // A walk over many seats runs long: a restart must end the one running
    // and leave one walk, and a stop must end it without waiting for it.
    const int maxSeatId = g_nMaxSeatId;
    // The walk's length follows this global, so it is raised for the test and put back at the end.
    // At about 0.1 s a seat, 3999 seats make some 400 s, far longer than the test runs.
    g_nMaxSeatId = 3999;
    m_window->sl_checkUnitType();
    // QPointer turns null when the thread object is deleted, which is how the test sees that a
    // walk has gone.
    QPointer<CThreadCheckUnit> first = m_window->unitCheck();
    QVERIFY(first);
    QTRY_VERIFY(first->isRunning());
    // The walk reports to the window's progress bar.
    auto* bar = m_window->statusBar()->findChild<QProgressBar*>();
    QVERIFY(bar);
    // The maximum is set from the running walk, so it is polled for rather than read once.
    QTRY_COMPARE(bar->maximum(), 3999);
    QVERIFY(!m_window->statusBar()->isHidden());

    m_window->sl_checkUnitType();
    // Checked without waiting: the first walk must be gone by the time the restarting call
    // returns.
    QVERIFY(first.isNull());
    QPointer<CThreadCheckUnit> second = m_window->unitCheck();
    QVERIFY(second);
    QTRY_VERIFY(second->isRunning());

    QElapsedTimer stopping;
    stopping.start();
    m_window->stopUnitCheck();
    QVERIFY(second.isNull());
    QVERIFY(!m_window->unitCheck());
    // A stop ends the pause the walk is in; the walk has 400 s to go.
    QVERIFY2(stopping.elapsed() < 10000, "the stop waited for the walk");
    // A stop with no walk running has to do nothing.
    m_window->stopUnitCheck();
    QVERIFY(!m_window->unitCheck());
    g_nMaxSeatId = maxSeatId;
}

// Creates the QApplication the widgets need and runs the test slots in the order they are
// declared, with init() and cleanup() around each data row.
QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
