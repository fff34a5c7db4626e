// The context menus of a selection: which entries each work mode offers for
// a selection (the AND of the items' property masks), and the seat commands
// behind them, read back by the test host over real TCP.

#include "host/HostLinkFixture.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/CTeaOpt.h"
#include "meeting/CArrangeSign.h"
#include "meeting/CSignOpt.h"
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SelectionMenus.h"
#include "support/TestHelpers.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The address that initTestCase passes to HostLink::start; the window, the test host and all
// frames read back share this one link.
const QString kAddress = KelTest::loopbackAddress(43);

using KelTest::hex;

// Letters name the items of a selection: s seat (id 0), S seat with id 5,
// r rectangle, t static text, d dynamic text, c column chart, p picture,
// f PDF page, h host, n name plate, b sign-in button.
QList<QGraphicsItem*> makeSelection(CArrangeScene* scene, const QString& letters)
{
    // The items are created and selected in the order of the letters, all at the same point, so
    // "sS" selects the seat without an id first. Each letter needs a case below: with none, item
    // would stay null and be dereferenced by setSelected.
    QList<QGraphicsItem*> items;
    const QPointF at(100, 100);
    for (QChar l : letters) {
        CArrangeItem* item = nullptr;
        switch (l.toLatin1()) {
        case 's': item = scene->addSeat(at); break;
        case 'S': {
            CArrangeSeat* seat = scene->addSeat(at);
            // The id is given before the seat is selected. It is what separates the rows "edit
            // seat without id" and "edit seat with id", where the binding entry turns from
            // disabled to enabled.
            scene->setSeatId(5, seat);
            item = seat;
            break;
        }
        case 'r': item = scene->addRect(at); break;
        case 't': item = scene->addStaticText(at); break;
        case 'd': item = scene->addDynamicText(at); break;
        case 'c': item = scene->addColumn(at); break;
        case 'p': item = scene->addPixmap(at); break;
        case 'f': item = scene->addPDF(at); break;
        case 'h': item = scene->addHostItem(at); break;
        case 'n': item = scene->addText(at); break;
        case 'b': item = scene->placeCentred(new CArrangeSign, at); break;
        }
        item->setSelected(true);
        items.append(item);
    }
    return items;
}

// "Text" for an enabled entry, "(Text)" for a disabled one.
QStringList entries(QMenu* menu)
{
    QStringList list;
    // The marker keeps a null menu apart from a menu without entries, which gives an empty list;
    // the row "control seat+host" expects the latter.
    if (!menu)
        return {QStringLiteral("<no menu>")};
    for (QAction* a : menu->actions())
        list << (a->isEnabled() ? a->text() : QLatin1Char('(') + a->text() + QLatin1Char(')'));
    return list;
}

} // namespace

using SceneSlot = void (CArrangeScene::*)();
// Registers the member function pointer with Qt's meta type system, through which addColumn and
// QFETCH carry the "slot" column. The macro belongs at global scope, so it stands after the
// unnamed namespace.
Q_DECLARE_METATYPE(SceneSlot)

class TestContextMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once: the host link and the window are shared by all tests, while each test row gets a
    // page of its own from init().
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(HostLink::start(m_dir, m_host, kAddress));

        m_window.reset(new MainWindow);
        g_pMainWindow = m_window.data();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
        // No test here leaves this mode, yet the rows cover all three menus: the kind of menu is
        // an argument of createSelectionMenu.
        m_window->enterMode(USER_CONSUMER);
    }

    void cleanupTestCase()
    {
        g_pHost->m_socket.abort();
        // Cleared before the window is destroyed, so the global never points at a window that is
        // going away.
        g_pMainWindow = nullptr;
        m_window.reset();
    }

    // Qt Test runs init() and cleanup() around each data row, so every row starts on an empty page
    // and the seat ids of an earlier row cannot collide with its own.
    void init()
    {
        CTaskTab* tabs = m_window->meetingTabWidget();
        m_page = tabs->addScene(QStringLiteral("page"));
        // The page must be the current one: the microphone test checks that currentScene() is the
        // scene it selects in.
        tabs->setCurrentWidget(m_page);
    }

    void cleanup()
    {
        // This also deletes the menus that action() made children of the page, so no QAction from
        // it may be used after the test.
        delete m_page;
        m_page = nullptr;
    }

    void offeredEntries_data();
    void offeredEntries();
    void nothingSelectedShowsNoMenu();
    void oneOrSeveralPickTheirSlot_data();
    void oneOrSeveralPickTheirSlot();
    void microphoneFramesFollowTheSelectionOrder_data();
    void microphoneFramesFollowTheSelectionOrder();
    void teaAnswerAndPatchSignIn();

private:
    QAction* action(ESelectionMenu which, const QString& text);
    QList<QByteArray> framesOf(const std::function<void()>& op) { return HostLink::framesOf(m_host, op); }

    QTemporaryDir m_dir;
    CTestHost m_host;
    QScopedPointer<MainWindow> m_window;
    // The page of the running test row, null between rows.
    CArrangeView* m_page = nullptr;
};

// Builds a fresh menu from the selection as it is now and returns the entry with exactly this
// text, enabled or not. Null means that there is no menu or no such entry.
QAction* TestContextMenus::action(ESelectionMenu which, const QString& text)
{
    QMenu* menu = createSelectionMenu(m_page->arrangeScene(), which);
    if (!menu)
        return nullptr;
    // The returned action belongs to the menu, so the menu has to outlive this call. As a child of
    // the page it stays alive until cleanup() deletes the page.
    menu->setParent(m_page);
    for (QAction* a : menu->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

void TestContextMenus::offeredEntries_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QStringList>("expected");
    // Ints, since the "menu" column is an int; the test casts them back to ESelectionMenu.
    const int L = SELECTION_MENU_LAYOUT, E = SELECTION_MENU_EDIT, C = SELECTION_MENU_CONTROL;

    // These three rows show the AND at work: a seat alone offers coordinates, size and id; a
    // rectangle beside it takes away "Set ID"; a static text as well takes away "Set Size" and
    // leaves only the coordinates.
    QTest::newRow("layout seat") << L << "s" << QStringList{"Set Coordinates", "Set Size", "Set ID"};
    QTest::newRow("layout seat+rect") << L << "sr" << QStringList{"Set Coordinates", "Set Size"};
    QTest::newRow("layout seat+rect+text") << L << "srt" << QStringList{"Set Coordinates"};
    QTest::newRow("layout static text") << L << "t" << QStringList{"Set Coordinates", "Set Text"};
    QTest::newRow("layout rect") << L << "r" << QStringList{"Set Coordinates", "Set Size", "Set Color", "Set Frame"};
    QTest::newRow("layout column")
        << L << "c" << QStringList{"Set Coordinates", "Set Size", "Set Frame", "Set Parameters"};
    QTest::newRow("layout picture") << L << "p" << QStringList{"Set Coordinates", "Set Size", "Set Picture"};
    QTest::newRow("layout host") << L << "h" << QStringList{"Set Coordinates", "Set Size", "Set Host Network"};
    QTest::newRow("layout one plate") << L << "n"
                                      << QStringList{"Set Coordinates", "Open Device", "Close Device", "Set Network",
                                                     "Set Parameters"};
    // Two items of the same kind have the same mask, so the AND alone would keep everything. "Set
    // Network" and "Set Parameters" drop out because they are offered for a single plate only.
    QTest::newRow("layout two plates") << L << "nn" << QStringList{"Set Coordinates", "Open Device", "Close Device"};

    // The parts common to the three seat rows below. There + binds tighter than <<, so each row
    // streams one joined list, and its order counts in the comparison.
    const QStringList seatTail{"Edit Name Display", "Answer Tea Service"};
    const QStringList switches{"Switch to Discussion", "Switch to Sign-in", "Switch to Voting",
                               "Switch to Tea Service", "Download Touch Panel"};
    QTest::newRow("edit seat without id") << E << "s"
                                          << QStringList{"Set Coordinates", "Set Size", "Set Parameters"} + seatTail
            + QStringList{"(Bound Seat and Person)"} + switches;
    QTest::newRow("edit seat with id") << E << "S"
                                       << QStringList{"Set Coordinates", "Set Size", "Set Parameters"} + seatTail
            + QStringList{"Bound Seat and Person"} + switches;
    // Both seats have id 0, yet the binding entry is enabled: the missing id disables it only for
    // a single seat.
    QTest::newRow("edit two seats") << E << "ss"
                                    << QStringList{"Set Coordinates", "Set Size", "Set Parameters"} + seatTail
            + QStringList{"Bound Seat and Person"} + switches;
    QTest::newRow("edit static text") << E << "t" << QStringList{"Set Coordinates", "Set Text"};
    QTest::newRow("edit dynamic text") << E << "d" << QStringList{"Set Coordinates", "Set Dynamic Text"};
    QTest::newRow("edit pdf") << E << "f" << QStringList{"Set Coordinates", "Set Size", "Set PDF"};
    QTest::newRow("edit sign-in button") << E << "b" << QStringList{"Set Coordinates", "Set Size", "Set Parameters"};
    QTest::newRow("edit host") << E << "h"
                               << QStringList{"Set Coordinates", "Set Size", "General Settings", "Advanced Settings",
                                              "Host Network"};

    QTest::newRow("control seat") << C << "s"
                                  << QStringList{"Send Short Message", "Open Microphone", "Close Microphone",
                                                 "Patch Sign-in", "Edit Name Display", "Answer Tea Service",
                                                 "Set Parameters"};
    QTest::newRow("control host") << C << "h" << QStringList{"Basic Settings"};
    QTest::newRow("control plate") << C << "n" << QStringList{"Open Meeting", "Close Meeting"};
    // Seat and host have no control entry in common. The result is a menu with no entries, not a
    // null menu.
    QTest::newRow("control seat+host") << C << "sh" << QStringList{};
}

void TestContextMenus::offeredEntries()
{
    QFETCH(int, menu);
    QFETCH(QString, selection);
    QFETCH(QStringList, expected);
    makeSelection(m_page->arrangeScene(), selection);
    // This menu gets no parent, so the scoped pointer deletes it, unlike the menus from action().
    QScopedPointer<QMenu> built(createSelectionMenu(m_page->arrangeScene(), ESelectionMenu(menu)));
    QCOMPARE(entries(built.data()), expected);
    QVERIFY(built->title().isEmpty());
}

void TestContextMenus::nothingSelectedShowsNoMenu()
{
    // The seat is added but not selected: items on the page alone give no menu, and the null
    // pointer tells the caller so.
    m_page->arrangeScene()->addSeat(QPointF(10, 10));
    QVERIFY(!createSelectionMenu(m_page->arrangeScene(), SELECTION_MENU_LAYOUT));
}

// An entry keeps its text while its slot depends on the number of selected items, as with "Set ID"
// for one seat or two, or on the menu, as with "Set Text" in layout and edit. Comparing texts
// alone would miss a wrong slot.
void TestContextMenus::oneOrSeveralPickTheirSlot_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<SceneSlot>("slot");
    QTest::newRow("one seat id") << int(SELECTION_MENU_LAYOUT) << "s" << "Set ID" << &CArrangeScene::sl_prop_seatID;
    QTest::newRow("seat numbering") << int(SELECTION_MENU_LAYOUT) << "ss" << "Set ID" << &CArrangeScene::sl_prop_sortID;
    QTest::newRow("bind one") << int(SELECTION_MENU_EDIT) << "S" << "Bound Seat and Person"
                              << &CArrangeScene::sl_prop_micLinkMember;
    QTest::newRow("bind several") << int(SELECTION_MENU_EDIT) << "sS" << "Bound Seat and Person"
                                  << &CArrangeScene::sl_prop_micLinkMembers;
    QTest::newRow("layout text") << int(SELECTION_MENU_LAYOUT) << "t" << "Set Text" << &CArrangeScene::sl_prop_staticText;
    QTest::newRow("edit text") << int(SELECTION_MENU_EDIT) << "t" << "Set Text" << &CArrangeScene::sl_prop_settext;
    QTest::newRow("picture") << int(SELECTION_MENU_EDIT) << "p" << "Set Picture" << &CArrangeScene::sl_prop_loadpix;
    QTest::newRow("pdf") << int(SELECTION_MENU_EDIT) << "f" << "Set PDF" << &CArrangeScene::sl_prop_importPDF;
    QTest::newRow("discussion") << int(SELECTION_MENU_EDIT) << "s" << "Switch to Discussion"
                                << &CArrangeScene::sl_displaySeatMic;
}

void TestContextMenus::oneOrSeveralPickTheirSlot()
{
    QFETCH(int, menu);
    QFETCH(QString, selection);
    QFETCH(QString, entry);
    QFETCH(SceneSlot, slot);
    makeSelection(m_page->arrangeScene(), selection);
    // Reads the entry list instead of a built QMenu, because the slot a QAction is connected to
    // cannot be read back from it.
    const QList<SelectionMenuEntry> list = selectionMenuEntries(m_page->arrangeScene(), ESelectionMenu(menu));
    int found = 0;
    for (const SelectionMenuEntry& e : list) {
        if (e.text == entry) {
            ++found;
            QVERIFY(e.slot == slot);
        }
    }
    // Exactly one: 0 means the entry is missing, and without this check the loop would then pass
    // having compared nothing; 2 means it is listed twice.
    QCOMPARE(found, 1);
}

// One frame is expected for each selected seat. The fifth byte is 00 in the open rows and 01 in
// the close rows, the sixth is the seat id in hex, so seat 12 appears as 0C.
void TestContextMenus::microphoneFramesFollowTheSelectionOrder_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::newRow("open 3 8 12") << QList<int>{3, 8, 12} << "Open Microphone"
                                 << QList<QByteArray>{hex("00 06 00 11 00 03 FC FC"), hex("00 06 00 11 00 08 FC FC"),
                                                      hex("00 06 00 11 00 0C FC FC")};
    // The telling row: 12, 3, 8 is neither the order of the ids nor the order in which the seats
    // are made, so only the order of selection can produce these frames.
    QTest::newRow("open 12 3 8") << QList<int>{12, 3, 8} << "Open Microphone"
                                 << QList<QByteArray>{hex("00 06 00 11 00 0C FC FC"), hex("00 06 00 11 00 03 FC FC"),
                                                      hex("00 06 00 11 00 08 FC FC")};
    QTest::newRow("close 8 3") << QList<int>{8, 3} << "Close Microphone"
                               << QList<QByteArray>{hex("00 06 00 11 01 08 FC FC"), hex("00 06 00 11 01 03 FC FC")};
}

void TestContextMenus::microphoneFramesFollowTheSelectionOrder()
{
    QFETCH(QList<int>, order);
    QFETCH(QString, entry);
    QFETCH(QList<QByteArray>, expected);
    CArrangeScene* scene = m_page->arrangeScene();
    // Made in id order, selected in the row's order.
    QMap<int, CArrangeSeat*> seats;
    for (int id : {3, 8, 12}) {
        CArrangeSeat* seat = scene->addSeat(QPointF(id * 60, 100));
        scene->setSeatId(id, seat);
        seats.insert(id, seat);
    }
    // QGraphicsScene::selectedItems() promises no order, so the order of these calls has to be
    // kept by the scene's own code for the frames to match.
    for (int id : order)
        seats.value(id)->setSelected(true);
    QCOMPARE(currentScene(), scene);
    QAction* a = action(SELECTION_MENU_CONTROL, entry);
    QVERIFY(a);
    QCOMPARE(framesOf([a] { a->trigger(); }), expected);
}

void TestContextMenus::teaAnswerAndPatchSignIn()
{
    CArrangeScene* scene = m_page->arrangeScene();
    CArrangeSeat* seat = scene->addSeat(QPointF(50, 50));
    scene->setSeatId(9, seat);
    seat->setSelected(true);

    // Gives seat 9 an open tea request. Answering it must do two things: send one frame with the
    // id 09 and put the seat's state back to TEA_NONE.
    g_pTeaOpt->sl_addOneTea(9, TEA_REQUESTED);
    QAction* tea = action(SELECTION_MENU_CONTROL, QStringLiteral("Answer Tea Service"));
    QCOMPARE(framesOf([tea] { tea->trigger(); }), QList<QByteArray>{hex("00 06 00 0F 00 09 FC FC")});
    QCOMPARE(g_pTeaOpt->teaState(9), int(TEA_NONE));

    // Outside a run the seat is marked signed here; during a run the host's
    // report does it, so only the command goes out.
    g_pSignOpt->reset();
    // Set after reset(), so the value holds whatever reset() does to the flag.
    g_pSignOpt->running = false;
    QAction* patch = action(SELECTION_MENU_CONTROL, QStringLiteral("Patch Sign-in"));
    QList<QByteArray> frames = framesOf([patch] { patch->trigger(); });
    QCOMPARE(frames.size(), 1);
    // Only the start of the frame is compared; the test makes no claim about the bytes after it.
    QVERIFY(frames.first().startsWith(hex("00 06 00 03")));
    QVERIFY(g_pSignOpt->isSigned(9));

    // Clears the mark that the first half left on seat 9; otherwise the last isSigned check would
    // see the old mark and fail.
    g_pSignOpt->reset();
    g_pSignOpt->running = true;
    patch = action(SELECTION_MENU_CONTROL, QStringLiteral("Patch Sign-in"));
    frames = framesOf([patch] { patch->trigger(); });
    QCOMPARE(frames.size(), 1);
    QVERIFY(!g_pSignOpt->isSigned(9));
    // g_pSignOpt is a global that outlives this test, so the flag is put back.
    g_pSignOpt->running = false;
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestContextMenus)
#include "tst_contextmenus.moc"
