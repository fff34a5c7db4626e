/*
 * Drives the seat dialogs as an operator would and compares the bytes that reach a test host with
 * what the program stored. A test selects seats in the scene first, because the permission and
 * message dialogs work on the selection, then clicks buttons inside HostLink::framesOf, which
 * gathers the frames sent meanwhile. The scene, the tea list and the link are created once and
 * shared; init() restores permissions, selection and recorded message boxes, but the tea tests
 * empty their list themselves. Message boxes are caught by a handler, so none waits for a user.
 */
#include "support/PromptAnswers.h"
// The dialogs that act on the selected seats (permissions, messages) and the
// tea request list, with the frames they send over a real link.

#include "HostLinkFixture.h"

#include "app/MainWindow.h"
#include "host/CDisposeTeaTabWidget.h"
#include "host/CDlgDisposeTea.h"
#include "host/CDlgSendMsg.h"
#include "host/CDlgSetSeatFunciton.h"
#include "host/CTeaOpt.h"
#include "host/CUnitEnableOpt.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/SceneNotices.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

using HostLink::hex;

namespace {
const QString kAddress = KelTest::loopbackAddress(133);

// 00 06 00 0C C V FC FC for a unit and a permission code.
QByteArray enableFrame(int id, int code)
{
    QByteArray f = hex("00 06 00 0C 00 00 FC FC");
    // The first byte holds the id's upper bits in its high half and the code in its low half, the
    // second the id's lower eight bits. Unit 300 is 12C in hex, so with code 3 the bytes are 13
    // 2C.
    f[4] = char(((id >> 8) << 4) | code);
    f[5] = char(id & 0xFF);
    return f;
}

// Packs the id as enableFrame() does but leaves the low half of the first byte at zero: unit 55
// gives 00 37.
QByteArray teaAnswer(int id)
{
    QByteArray f = hex("00 06 00 0F 00 00 FC FC");
    f[4] = char((id >> 8) << 4);
    f[5] = char(id & 0xFF);
    return f;
}

// The part of a message box that the tests compare, copied so that it outlives the box itself.
struct Box {
    QString title;
    QString text;
};
} // namespace

class TestSeatDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void permissionsOpenFromTheSelection_data();
    void permissionsOpenFromTheSelection();
    void permissionsOkStoresAndSends();
    void wholeUnitGreysTheOthers();
    void cancelAndEmptySelection();
    void messages_data();
    void messages();
    void emptyMessageWarns();
    void teaListRows();
    void doneAnswersHighestRowFirst();

private:
    // For an id above 0 this finds the seat or adds it. For 0 it adds a new seat without a unit id
    // at each call.
    CArrangeSeat* seat(int id);
    void select(const QList<int>& ids);

    QTemporaryDir m_dir;
    CTestHost m_host;
    MainWindow* m_pWindow = nullptr;
    CArrangeScene* m_pScene = nullptr;
    CDlgDisposeTea* m_pTea = nullptr;
    QList<Box> m_boxes;
};

// The scene comes from the loaded project, so the window is created, made known as g_pMainWindow
// and given its project before currentScene() is asked. The tea list belongs to the same window
// and is fetched from it.
void TestSeatDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
    m_pWindow = new MainWindow;
    g_pMainWindow = m_pWindow;
    m_pWindow->loadInstallProject();
    m_pScene = qobject_cast<CArrangeScene*>(currentScene());
    QVERIFY(m_pScene);
    m_pTea = m_pWindow->teaList();
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        // Modeless boxes are left out, so a test that counts boxes sees just the ones that would
        // hold up the operator.
        if (!box.modeless)
            m_boxes.append({box.title, box.text});
        return -1;
    });
}

// The box handler captures this object and is removed first. The global window pointer is cleared
// before the window is deleted, so that it does not point at a dead window.
void TestSeatDialogs::cleanupTestCase()
{
    Prompts::setBoxHandler(nullptr);
    g_pHost->m_socket.abort();
    g_pMainWindow = nullptr;
    delete m_pWindow;
}

void TestSeatDialogs::init()
{
    // Permissions outlive a single test, so each one starts with everything allowed.
    g_pUnitEnableOpt->enableAll();
    g_pHost->m_nVfdSendMode = 0;
    m_pScene->clearSelection();
    m_boxes.clear();
}

CArrangeSeat* TestSeatDialogs::seat(int id)
{
    if (id > 0)
        if (CArrangeSeat* s = m_pScene->seatById(id))
            return s;
    // The position comes from the id on a grid 60 apart with 50 to a row: id 300 gives x 0 and y
    // 360.
    CArrangeSeat* s = m_pScene->addSeat(QPointF(60 * (id % 50), 60 * (id / 50)));
    if (id > 0)
        m_pScene->setSeatId(id, s);
    return s;
}

// Replaces the selection. An empty list leaves nothing selected, and an id of 0 adds a seat
// without a unit id and selects it.
void TestSeatDialogs::select(const QList<int>& ids)
{
    m_pScene->clearSelection();
    for (int id : ids)
        seat(id)->setSelected(true);
}

// A checked box stands for a withdrawn permission. With several seats one of them is enough: seat
// 22 may not speak, so the speak box opens checked although seat 21 may.
void TestSeatDialogs::permissionsOpenFromTheSelection_data()
{
    QTest::addColumn<QList<int>>("seats");
    QTest::addColumn<int>("speakOff");
    QTest::addColumn<QList<bool>>("checked"); // unit, speak, sign, vote
    QTest::newRow("nothing selected") << QList<int>{} << 0 << QList<bool>{false, false, false, false};
    QTest::newRow("two seats, one without speaking") << QList<int>{21, 22} << 22
                                                     << QList<bool>{false, true, false, false};
    // A seat without a unit id has no permissions: it does not check all.
    QTest::newRow("seat without id beside one") << QList<int>{0, 23} << 0 << QList<bool>{false, false, false, false};
}

void TestSeatDialogs::permissionsOpenFromTheSelection()
{
    QFETCH(QList<int>, seats);
    QFETCH(int, speakOff);
    QFETCH(QList<bool>, checked);
    // Zero means that no seat loses speaking. The flag has to be set before the dialog is built,
    // because the boxes are compared right after construction.
    if (speakOff)
        g_pUnitEnableOpt->setMicEnabled(speakOff, false);
    select(seats);
    auto* dlg = new CDlgSetSeatFunciton;
    QCOMPARE(QList<bool>({dlg->unitBox()->isChecked(), dlg->speakBox()->isChecked(), dlg->signBox()->isChecked(),
                          dlg->voteBox()->isChecked()}),
             checked);
    delete dlg;
}

// OK sends four frames for a seat, in the order speak, sign, vote, unit. An allowed permission has
// an odd code and a withdrawn one an even code: seat 300 without voting and without the unit gives
// 3, 7, 4, 0.
void TestSeatDialogs::permissionsOkStoresAndSends()
{
    // Forbidden unit and voting for seat 300.
    g_pUnitEnableOpt->setTeaEnabled(300, false);
    select({300});
    auto* dlg = new CDlgSetSeatFunciton;
    QPointer<CDlgSetSeatFunciton> alive(dlg);
    dlg->show();
    QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        // Voting is clicked before the whole unit, because checking the unit box disables the
        // others and a click on a disabled box does nothing.
        dlg->voteBox()->click();
        dlg->unitBox()->click();
        QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
    });
    QCOMPARE(written, QList<QByteArray>({hex("00 06 00 0C 13 2C FC FC"), hex("00 06 00 0C 17 2C FC FC"),
                                         hex("00 06 00 0C 14 2C FC FC"), hex("00 06 00 0C 10 2C FC FC")}));
    QVERIFY(!g_pUnitEnableOpt->isUnitEnabled(300));
    QVERIFY(g_pUnitEnableOpt->isMicEnabled(300));
    QVERIFY(g_pUnitEnableOpt->isSignEnabled(300));
    QVERIFY(!g_pUnitEnableOpt->isVoteEnabled(300));
    QVERIFY(!g_pUnitEnableOpt->isTeaEnabled(300)); // the tea flag is left alone
    QTRY_VERIFY(alive.isNull());

    // Two seats, one without speaking: OK without changes withdraws it from both.
    g_pUnitEnableOpt->enableAll();
    g_pUnitEnableOpt->setMicEnabled(22, false);
    select({21, 22});
    dlg = new CDlgSetSeatFunciton;
    // The dialog opened with the speak box checked because of seat 22, and OK applies the boxes to
    // the whole selection. Seat 21 therefore loses speaking as well, without a click on that box.
    // Two seats make 8 frames.
    written = HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg->okButton(), Qt::LeftButton); });
    QCOMPARE(written.size(), 8);
    QVERIFY(!g_pUnitEnableOpt->isMicEnabled(21));
    QVERIFY(!g_pUnitEnableOpt->isMicEnabled(22));
    for (int id : {21, 22}) {
        // Each seat's frames must follow one another without a gap, starting with code 2 for
        // speaking withdrawn. Which seat is served first is left open.
        const int at = int(written.indexOf(enableFrame(id, 2)));
        QVERIFY(at >= 0);
        QCOMPARE(written.mid(at, 4),
                 QList<QByteArray>({enableFrame(id, 2), enableFrame(id, 7), enableFrame(id, 5), enableFrame(id, 1)}));
    }
}

// Checking the whole unit disables the other three boxes but keeps their state. The sign box is
// therefore checked first, and it must still be checked once the unit box is cleared.
void TestSeatDialogs::wholeUnitGreysTheOthers()
{
    select({31});
    auto* dlg = new CDlgSetSeatFunciton;
    dlg->signBox()->click();
    dlg->unitBox()->click();
    QVERIFY(!dlg->speakBox()->isEnabled());
    QVERIFY(!dlg->signBox()->isEnabled());
    QVERIFY(!dlg->voteBox()->isEnabled());
    dlg->unitBox()->click();
    QVERIFY(dlg->speakBox()->isEnabled());
    QVERIFY(dlg->signBox()->isChecked());
    QVERIFY(!dlg->speakBox()->isChecked());
    delete dlg;

    // A unit withdrawn as a whole opens with the others greyed.
    g_pUnitEnableOpt->setUnitEnabled(31, false);
    dlg = new CDlgSetSeatFunciton;
    QVERIFY(dlg->unitBox()->isChecked());
    QVERIFY(!dlg->voteBox()->isEnabled());
    delete dlg;
}

// Cancel after a change and OK without a selection have the same outcome: no frame goes out and
// the dialog closes and deletes itself.
void TestSeatDialogs::cancelAndEmptySelection()
{
    select({41});
    QPointer<CDlgSetSeatFunciton> dlg = new CDlgSetSeatFunciton;
    QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        dlg->voteBox()->click();
        QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
    });
    QCOMPARE(written, QList<QByteArray>());
    QVERIFY(g_pUnitEnableOpt->isVoteEnabled(41));
    QTRY_VERIFY(dlg.isNull());

    select({});
    dlg = new CDlgSetSeatFunciton;
    written = HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg->okButton(), Qt::LeftButton); });
    QCOMPARE(written, QList<QByteArray>());
    QTRY_VERIFY(dlg.isNull());
}

// The text is filled up with a zero byte to an even length: "abc" becomes 61 62 63 00, while
// "abcd" stays as it is. The length counts the four bytes of head, the text and the two closing
// bytes, so both give 0A. A broadcast uses FF FF as its unit.
void TestSeatDialogs::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<QList<int>>("seats");
    QTest::addColumn<QList<QByteArray>>("frames"); // sorted
    QTest::addColumn<QString>("notice");          // in the status line
    // Seat 12 is selected here, yet one frame goes to FF FF and none to the seat: a broadcast does
    // not look at the selection.
    QTest::newRow("broadcast abc") << "abc" << true << QList<int>{12}
                                   << QList<QByteArray>{hex("00 0A 01 00 FF FF 61 62 63 00 FC FC")}
                                   << "Message sent to all units.";
    QTest::newRow("abcd to seat 12") << "abcd" << false << QList<int>{12}
                                     << QList<QByteArray>{hex("00 0A 01 00 00 0C 61 62 63 64 FC FC")}
                                     << "Message sent to unit(s) 12.";
    QTest::newRow("seats 7 and 12") << "abcd" << false << QList<int>{7, 12}
                                    << QList<QByteArray>{hex("00 0A 01 00 00 07 61 62 63 64 FC FC"),
                                                         hex("00 0A 01 00 00 0C 61 62 63 64 FC FC")}
                                    << "Message sent to unit(s) 7, 12.";
    QTest::newRow("seat without id gets nothing")
        << "abcd" << false << QList<int>{0, 12} << QList<QByteArray>{hex("00 0A 01 00 00 0C 61 62 63 64 FC FC")}
        << "Message sent to unit(s) 12.";
    QTest::newRow("blanks count as text") << " " << true << QList<int>{}
                                          << QList<QByteArray>{hex("00 08 01 00 FF FF 20 00 FC FC")}
                                          << "Message sent to all units.";
    // Without a seat nothing is sent, but the dialog still closes and the reason appears in the
    // notice, not in a box.
    QTest::newRow("nothing selected") << "abcd" << false << QList<int>{} << QList<QByteArray>{}
                                      << "The message was not sent: no seat is selected.";
}

void TestSeatDialogs::messages()
{
    QFETCH(QString, text);
    QFETCH(bool, broadcast);
    QFETCH(QList<int>, seats);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QString, notice);
    select(seats);
    // The spy is connected before the dialog acts, since a notice emitted earlier would be missed.
    QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
    QPointer<CDlgSendMsg> dlg = new CDlgSendMsg;
    dlg->show();
    QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        dlg->textEdit()->setPlainText(text);
        if (broadcast)
            dlg->broadcastBox()->click();
        QTest::mouseClick(dlg->sendButton(), Qt::LeftButton);
    });
    // The frames in the data rows are listed in sorted order, so the received ones are sorted to
    // match.
    std::sort(written.begin(), written.end());
    QCOMPARE(written, frames);
    QVERIFY(m_boxes.isEmpty());
    QTRY_VERIFY(dlg.isNull()); // closed after sending
    // One send gives one notice, however many seats were served.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toString(), notice);
}

// An empty text is refused in both modes with a box and no frame, and the dialog stays open so
// that the operator can go on typing. This differs from a single blank, which is sent.
void TestSeatDialogs::emptyMessageWarns()
{
    for (bool broadcast : {false, true}) {
        // Both rounds run in one test function, so init() does not empty the list between them.
        m_boxes.clear();
        select({12});
        QPointer<CDlgSendMsg> dlg = new CDlgSendMsg;
        dlg->show();
        const QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
            if (broadcast)
                dlg->broadcastBox()->click();
            QTest::mouseClick(dlg->sendButton(), Qt::LeftButton);
        });
        QCOMPARE(written, QList<QByteArray>());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes[0].title, QString("Warning"));
        QCOMPARE(m_boxes[0].text, QString("Message Context cann't empty."));
        QVERIFY(!dlg.isNull()); // stays open
        QVERIFY(dlg->isVisible());
        // The refused dialog has not closed itself, so it is deleted here before the next round.
        delete dlg;
    }
}

// Rows stay in the order of arrival, 12 before 5, and a second request from the same seat adds no
// row. Removing a seat that is not listed changes nothing.
void TestSeatDialogs::teaListRows()
{
    CDisposeTeaTabWidget* table = m_pTea->table();
    // The list belongs to the window and survives from test to test, so leftover requests are
    // removed first.
    for (int id : table->seats())
        m_pTea->removeRequest(id);
    m_pTea->addRequest(12);
    m_pTea->addRequest(12);
    m_pTea->addRequest(5);
    QCOMPARE(table->seats(), QList<int>({12, 5}));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, 0)->text(), QString("12"));
    QCOMPARE(table->item(0, 1)->text(), QString("Apply Tea"));
    m_pTea->removeRequest(99);
    QCOMPARE(table->rowCount(), 2);
    m_pTea->removeRequest(12);
    QCOMPARE(table->seats(), QList<int>({5}));
    // Seat 5 has moved up from row 1 to row 0, so a row number is valid only until the next
    // removal.
    QCOMPARE(table->item(0, 0)->text(), QString("5"));

    // One row, selected, "done": one answer and an empty table.
    table->setCurrentCell(0, 0);
    table->selectRow(0);
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] { table->sl_DealTea(); });
    QCOMPARE(written, QList<QByteArray>({teaAnswer(5)}));
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(table->seats().isEmpty());
}

// Answering a request removes its row, which moves the later rows up. Working from the highest
// selected row down keeps the numbers of the rows still to be answered valid. From the top,
// removing row 2 would put seat 54 in its place, and row 3 would then be seat 55.
void TestSeatDialogs::doneAnswersHighestRowFirst()
{
    CDisposeTeaTabWidget* table = m_pTea->table();
    for (int id : table->seats())
        m_pTea->removeRequest(id);
    // Six requests as the host reports them: the list and the seat marks.
    for (int id : {51, 52, 53, 54, 55, 56})
        g_pTeaOpt->sl_addOneTea(id, TEA_REQUESTED);
    QCOMPARE(table->seats(), QList<int>({51, 52, 53, 54, 55, 56}));
    table->setCurrentCell(2, 0);
    // Rows 2 to 4 over both columns cover seats 53, 54 and 55.
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 1), true);
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] { table->sl_DealTea(); });
    QCOMPARE(written, QList<QByteArray>({teaAnswer(55), teaAnswer(54), teaAnswer(53)}));
    QCOMPARE(table->seats(), QList<int>({51, 52, 56}));
    // Seat 56 was in row 5 and has moved up by the three removed rows.
    QCOMPARE(table->item(2, 0)->text(), QString("56"));
    // The answered seats are no longer marked as asking.
    QCOMPARE(g_pTeaOpt->teaState(53), int(TEA_NONE));
    // The marks are kept in g_pTeaOpt, apart from the table, so both are checked: an answered seat
    // loses its mark, and seat 56, which was not selected, keeps it.
    QCOMPARE(g_pTeaOpt->teaState(55), int(TEA_NONE));
    QCOMPARE(g_pTeaOpt->teaState(56), int(TEA_REQUESTED));
}

QTEST_MAIN(TestSeatDialogs)
#include "tst_seatdialogs.moc"
