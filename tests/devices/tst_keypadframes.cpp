// What the keypads' keys, the keypad dialogs' Test buttons and a macro put on
// the wire, read back by the test host over real TCP on this test's own
// loopback address.

#include "host/HostLinkFixture.h"
#include "support/SceneTestSupport.h"
#include "support/DeviceTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "devices/CDlgKBCamera.h"
#include "devices/CDlgKBDvd.h"
#include "devices/CDlgKBProjection.h"
#include "devices/CMsg_ProessThread.h"
#include "devices/DeviceActions.h"
#include "host/CHost.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "tools/CToolMgr.h"
#include "support/TestHelpers.h"
#include "scene/ArrangeTypes.h"
#include "scene/SceneGlobals.h"
#include "tools/ToolGlobals.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace KelTest;

namespace {

// The test host listens on this address and the client's ini file names it, so both ends have to
// use the same constant.
const QString kAddress = KelTest::loopbackAddress(45);
const QByteArray kMarker = QByteArray::fromHex("000600000E00FCFC"); // the online answer
const QByteArray kStateRequest = QByteArray::fromHex("000600000300FCFC");

using KelTest::hex;

// A command-text frame as the host expects it, built by hand: length, type
// 09, port, 00, text length, the text bytes padded to an even count, FC FC.
QByteArray commandFrame(int port, const QByteArray& text)
{
    // Odd lengths are rounded up: a 1-byte text takes 2 bytes, a 2-byte text stays at 2.
    const int padded = text.size() + (text.size() % 2);
    QByteArray f;
    f.append(char(0));
    // The length counts everything after itself: four bytes from 09 to the text length, the padded
    // text and the two FC bytes. "U1" gives 2 + 6 = 08, and "PWR" with a carriage return gives 4 +
    // 6 = 0A. It is a single byte here, so texts have to stay at 248 bytes or less.
    f.append(char(padded + 6));
    f.append(char(0x09));
    f.append(char(port));
    f.append(char(0));
    // This is the length before padding, so a 1-byte text has 1 here although two bytes follow.
    f.append(char(text.size()));
    f.append(text);
    if (padded > text.size())
        f.append(char(0));
    f.append("\xFC\xFC", 2);
    return f;
}

} // namespace

// A step is stored in the data table and run later. QtTest calls the _data function once, before
// init has made the page for a row, so items created directly in keyFrames_data would not be on
// that row's page.
typedef std::function<void()> Step;
// QFETCH and addColumn need the type registered with the meta-type system, and the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Step)

class TestKeypadFrames : public QObject
{
    Q_OBJECT
private:
    // Declared before m_win, so that the folder outlives the desk built on it.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;
    CTestHost m_host;
    // Filled once by initTestCase; macroBeforeAnyKeyGoesToComOne puts it back after init has
    // overwritten the port.
    int m_nComAtStart = -1;

    // Valid only between initTestCase, which creates the desk, and cleanupTestCase, which destroys
    // it.
    CArrangeScene* scene() const { return m_win->scene(); }

    // The frames written from now until the marker that follows `step`.
    QList<QByteArray> framesOf(const std::function<void()>& step)
    {
        // Frames left over from earlier steps would otherwise count as this step's, and an old
        // marker would end the wait at once.
        m_host.clearFrames();
        step();
        // The marker travels over the same TCP link as the step's frames, and TCP keeps the order.
        // Once it has arrived, everything the step wrote before it has arrived too, so a test for
        // "nothing sent" needs no fixed delay.
        g_pHost->sl_SendHostOnline();
        // The wait runs the event loop, which both ends of the link need. On a timeout the result
        // is a text that matches no expected frame, so the comparison fails instead of passing as
        // empty.
        if (!QTest::qWaitFor([this] { return m_host.frameBytes().contains(kMarker); }, 10000))
            return {"marker never arrived"};
        QList<QByteArray> out;
        for (const QByteArray& f : m_host.frameBytes()) {
            // Only the first marker counts, so an online answer sent during the step for another
            // reason would cut the list short.
            if (f == kMarker)
                break;
            // State requests are left out because they don't belong to the keys, macros or Test
            // buttons under test.
            if (f != kStateRequest)
                out.append(f);
        }
        return out;
    }

    template <class T>
    T* place(const QPointF& at)
    {
        // The scene owns the item, and the returned pointer is only for use within the test.
        auto* item = new T;
        scene()->addItem(item);
        item->setPos(at);
        return item;
    }

    void selectOnly(const QList<QGraphicsItem*>& items)
    {
        // The settings dialogs take their keypad from the selection, so nothing else may stay
        // selected.
        scene()->clearSelection();
        for (QGraphicsItem* i : items)
            i->setSelected(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The order matters from here on: the desk comes first, the ini file is written before
        // loadSettings reads it, and the host listens before the client connects.
        m_win = std::make_unique<ToolDesk>(m_dir);
        KelTest::initDevices(m_dir);
        writeLoopbackHostIni(m_dir.path(), kAddress);
        g_pHost->loadSettings();
        m_host.setOnlineQueryPeriod(0);
        // The port a fresh link sends on, before any test sets one.
        m_nComAtStart = g_pHost->m_nComIndex;
        QVERIFY(m_host.listen(kAddress));
        QVERIFY(HostLink::connectTo(m_host, kAddress));
    }

    void cleanupTestCase()
    {
        // abort drops the link at once, without waiting for unsent data, before the desk is
        // destroyed.
        g_pHost->m_socket.abort();
        m_win.reset();
    }

    void init()
    {
        // The port is global and keeps the value of the last send, so without this reset one
        // test's COM2 would leak into the next test or data row.
        g_pHost->m_nComIndex = 0;
        resetToolDesk();
        // Each test and each data row starts on a page of its own, so items placed at the origin
        // don't overlap older ones.
        m_win->addPage(QStringLiteral("page"));
    }

    // A fresh host link sends macros on COM1.
    void macroBeforeAnyKeyGoesToComOne()
    {
        // init has just set the port to 0; checking that value would say nothing about a fresh
        // link.
        g_pHost->m_nComIndex = m_nComAtStart;
        auto* button = place<CArrangeBtnRect>({0, 0});
        button->m_listMacro = {{0, QStringLiteral("GO")}};
        const QList<QByteArray> frames = framesOf([&] {
            button->clickAt({10, 10});
            // The macro runs on after clickAt returns, so the step has to wait for it; otherwise
            // the marker could overtake the macro's frame.
            QTRY_VERIFY_WITH_TIMEOUT(button->macroRun() && button->macroRun()->isFinished(), 10000);
            // Handles what the finished run may still have queued for this thread before framesOf
            // sends the marker.
            QCoreApplication::processEvents();
        });
        QCOMPARE(frames, QList<QByteArray>{commandFrame(0, "GO")});
    }

    void keyFrames_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QList<QByteArray>>("expected");
        // Taking the step as a const Step& turns each lambda into the declared column type;
        // streamed directly, a lambda would have a type of its own that the column doesn't accept.
        auto row = [](const char* name, const Step& s, const QList<QByteArray>& e) { QTest::newRow(name) << s << e; };
        // The steps build their keypads at the origin of the current page.
        auto camera = [this](const QString& up, int com) {
            auto* k = place<CArrangeKBCamera>({0, 0});
            k->m_strUp = up;
            k->m_nComIndex = com;
            return k;
        };

        // The doubled backslash puts the four characters \x0D into the text, and they go out as
        // the single byte 0D, so the text length is 04. The one expected frame also rules out a
        // late frame from the press or the release.
        row("projector COM2 On: nothing on press, the frame on click",
            [this] {
                auto* k = place<CArrangeKBProjection>({0, 0});
                k->m_strOn = QStringLiteral("PWR\\x0D");
                k->m_nComIndex = 1;
                k->pressAt({57, 35});
                QCOMPARE(m_host.frames().size(), 0);
                k->clickAt({57, 35});
                k->releaseAt({57, 35});
            },
            {hex("00 0A 09 01 00 04 50 57 52 0D FC FC")});
        // Clicks the centre of every key the keypad has, so a key that did send the Off text would
        // show up wherever it lies.
        row("projector Off is sent by no key",
            [this] {
                auto* k = place<CArrangeKBProjection>({0, 0});
                k->m_strOff = QStringLiteral("OFF");
                for (int key = 0; key < k->keyCount(); ++key)
                    k->clickAt(k->keyArea(key).center());
            },
            {});
        // At design size the up key covers x 72 to 150 and y 8 to 48, so (100, 20) is on it. The
        // part before the comma goes out on the press, the part after it on the release.
        row("camera COM1 up: press, release on the key",
            [=] {
                // The step copies the camera helper, a local of keyFrames_data that is gone by the
                // time the step runs.
                auto* k = camera(QStringLiteral("U1,U0"), 0);
                k->pressAt({100, 20});
                k->releaseAt({100, 20});
            },
            {hex("00 08 09 00 00 02 55 31 FC FC"), hex("00 08 09 00 00 02 55 30 FC FC")});
        // (-50, 400) lies outside the 225 x 265 keypad. The stop text must still go out, or the
        // camera would keep moving.
        row("camera release off the keypad still stops",
            [=] {
                auto* k = camera(QStringLiteral("U1,U0"), 0);
                k->pressAt({100, 20});
                k->releaseAt({-50, 400});
            },
            {hex("00 08 09 00 00 02 55 31 FC FC"), hex("00 08 09 00 00 02 55 30 FC FC")});
        // The release belongs to the key that was pressed, not to the one under the mouse: U0 goes
        // out and neither D1 nor D0 does. Both keys also have to end up not pressed.
        row("camera release over another key stops the pressed one",
            [=] {
                auto* k = camera(QStringLiteral("U1,U0"), 0);
                k->m_strDown = QStringLiteral("D1,D0");
                k->pressAt({100, 20});
                k->releaseAt({100, 140});
                QVERIFY(!k->isKeyPressed(CAMERA_KEY_UP));
                QVERIFY(!k->isKeyPressed(CAMERA_KEY_DOWN));
            },
            {commandFrame(0, "U1"), commandFrame(0, "U0")});
        row("camera text after a second comma is never sent",
            [=] {
                auto* k = camera(QStringLiteral("U1,U0,X"), 0);
                k->pressAt({100, 20});
                k->releaseAt({100, 20});
            },
            {commandFrame(0, "U1"), commandFrame(0, "U0")});
        // The All text isn't split at a comma: the whole text goes out on the press and again on
        // the release. The up key with a text without a comma sends it only once.
        row("camera All sent whole twice",
            [this] {
                auto* k = place<CArrangeKBCamera>({0, 0});
                k->m_strAll = QStringLiteral("H");
                k->pressAt({112, 85});
                k->releaseAt({112, 85});
            },
            {commandFrame(0, "H"), commandFrame(0, "H")});
        // The up key reaches down to y = 48, so 47.5 is still inside it. All has a text as well,
        // which shows that only the up key answers here.
        row("camera (100, 47.5) is the up key",
            [=] {
                auto* k = camera(QStringLiteral("U1,U0"), 0);
                k->m_strAll = QStringLiteral("H");
                k->pressAt({100, 47.5});
                k->releaseAt({100, 47.5});
            },
            {commandFrame(0, "U1"), commandFrame(0, "U0")});
        // No pressAt comes first, and the release over the up key still sends the part after the
        // comma.
        row("camera right press: only the release part",
            [=] {
                auto* k = camera(QStringLiteral("U1,U0"), 0);
                k->releaseAt({100, 20});
            },
            {commandFrame(0, "U0")});
        row("camera text without comma sends nothing on release",
            [=] {
                auto* k = camera(QStringLiteral("U1"), 0);
                k->pressAt({100, 20});
                k->releaseAt({100, 20});
            },
            {commandFrame(0, "U1")});
        // The point lies on two keys. A press marks only the first of them, Power, while the click
        // sends the texts of both, Power before Left. Exactly two frames in all means that press
        // and release add none of their own.
        row("DVD (50, 55): Power, then Left",
            [this] {
                auto* k = place<CArrangeKBDvd>({0, 0});
                k->m_strCommands[DVD_CMD_POWER] = QStringLiteral("P");
                k->m_strCommands[DVD_CMD_LEFT] = QStringLiteral("L");
                k->pressAt({50, 55});
                QVERIFY(k->isKeyPressed(DVD_KEY_POWER));
                QVERIFY(!k->isKeyPressed(DVD_KEY_LEFT));
                k->clickAt({50, 55});
                k->releaseAt({50, 55});
            },
            {commandFrame(0, "P"), commandFrame(0, "L")});
        // Here too one click sends for both keys under the point, and the order of the frames is
        // part of the check.
        row("DVD Right and InOut strip: InOut first",
            [this] {
                auto* k = place<CArrangeKBDvd>({0, 0});
                k->m_strCommands[DVD_CMD_INOUT] = QStringLiteral("I");
                k->m_strCommands[DVD_CMD_RIGHT] = QStringLiteral("R");
                k->clickAt({180, 52.5});
            },
            {commandFrame(0, "I"), commandFrame(0, "R")});
        // The DVD texts are empty by default and the camera's up text is a lone comma, which gives
        // two empty parts. No frame with text length 0 may go out for either.
        row("empty texts send nothing",
            [this] {
                auto* k = place<CArrangeKBDvd>({0, 0});
                for (int key = 0; key < k->keyCount(); ++key)
                    k->clickAt(k->keyArea(key).center());
                auto* c = place<CArrangeKBCamera>({0, 0});
                c->pressAt({100, 20});
                c->releaseAt({100, 20});
            },
            {});
        // Both keypads are clicked at the same point although they stand 300 apart, because
        // clickAt takes item coordinates. The third frame is back on port 0, so each keypad sets
        // its own port every time it sends.
        row("two keypads, each its own port byte",
            [this] {
                auto* a = place<CArrangeKBProjection>({0, 0});
                auto* b = place<CArrangeKBProjection>({300, 0});
                a->m_strUp = QStringLiteral("A");
                b->m_strUp = QStringLiteral("B");
                b->m_nComIndex = 1;
                a->clickAt({50, 90});
                b->clickAt({50, 90});
                a->clickAt({50, 90});
            },
            {commandFrame(0, "A"), commandFrame(1, "B"), commandFrame(0, "A")});
        // A macro has no port of its own. The keypad's click leaves the host on port 1, and the
        // macro's frame follows with the same port byte.
        row("a macro goes on the port set last",
            [this] {
                auto* k = place<CArrangeKBProjection>({0, 0});
                k->m_strUp = QStringLiteral("K");
                k->m_nComIndex = 1;
                k->clickAt({50, 90});
                auto* button = place<CArrangeBtnRect>({300, 0});
                button->m_listMacro = {{0, QStringLiteral("M")}};
                button->clickAt({1, 1});
                QTRY_VERIFY_WITH_TIMEOUT(button->macroRun()->isFinished(), 10000);
                QCoreApplication::processEvents();
                g_pHost->m_nComIndex = 0;
            },
            {commandFrame(1, "K"), commandFrame(1, "M")});
    }

    void keyFrames()
    {
        QFETCH(Step, step);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(framesOf(step), expected);
    }

    // The whole road in meeting control: the control selection tool hands
    // the mouse to the keypad.
    void meetingControlMouseOnTheCameraKey()
    {
        auto* k = place<CArrangeKBCamera>({0, 0});
        k->m_strUp = QStringLiteral("U1,U0");
        // The work mode and the tool have to be set before the mouse press, since they decide who
        // gets the mouse.
        KelTest::setWorkMode(USER_CONSUMER);
        g_pToolMgr->setTool(TOOL_CONSELECT);
        CArrangeView* v = m_win->view();
        const QList<QByteArray> frames = framesOf([&] {
            mousePress(v, {100, 20}, Qt::LeftButton, Qt::LeftButton);
            // Waits for the press frame before the release, so the key is checked while it is
            // still held.
            QTRY_COMPARE(m_host.frames().size(), 1);
            QVERIFY(k->isKeyPressed(CAMERA_KEY_UP));
            // (300, 300) is off the keypad, so the release arrives only if the keypad keeps the
            // mouse it was given on the press.
            mouseRelease(v, {300, 300}, Qt::LeftButton, Qt::NoButton);
        });
        QCOMPARE(frames, (QList<QByteArray>{commandFrame(0, "U1"), commandFrame(0, "U0")}));
        QVERIFY(!k->isKeyPressed(CAMERA_KEY_UP));
        // The mouse went from (100, 20) to (300, 300), and the keypad must not have been dragged
        // along.
        QCOMPARE(k->pos(), QPointF(0, 0));
    }

    void nothingWhileDisconnected()
    {
        auto* k = place<CArrangeKBProjection>({0, 0});
        k->m_strUp = QStringLiteral("A");
        // The spy has to exist before the link is cut, or it could miss the signal.
        QSignalSpy left(&m_host, &CTestHost::clientDisconnected);
        g_pHost->m_socket.abort();
        // The host must have noticed the end of the old link before its frames are cleared and the
        // key is clicked.
        QTRY_VERIFY_WITH_TIMEOUT(left.count() > 0, 10000);
        m_host.clearFrames();
        k->clickAt({50, 90});
        g_pHost->connectHost();
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->m_socket.state() == QAbstractSocket::ConnectedState, 10000);
        // With an empty step only the marker is sent, so a click kept back and sent on the new
        // link would show up in front of it.
        QCOMPARE(framesOf([] {}), QList<QByteArray>{});
    }

    void cameraDialogTestSendsOnItsPortAndCancelKeepsIt()
    {
        auto* k = place<CArrangeKBCamera>({0, 0});
        selectOnly({k});
        // The dialog deletes itself on closing, and the QPointer then turns null; the tests wait
        // for that instead of deleting it.
        QPointer<CDlgKBCamera> dlg = DeviceActions::openKBCameraSettings();
        QVERIFY(dlg && dlg->isVisible() && dlg->isModal());
        // Box index 1 is COM2 and becomes port byte 1.
        dlg->comBox()->setCurrentIndex(1);
        dlg->pressEdit(CDlgKBCamera::ROW_UP)->setText(QStringLiteral("P"));
        dlg->releaseEdit(CDlgKBCamera::ROW_UP)->setText(QStringLiteral("R"));
        const QList<QByteArray> frames = framesOf([&] {
            // Press and release are separate because the camera's Test button sends the press text
            // on one and the release text on the other.
            QTest::mousePress(dlg->testButton(CDlgKBCamera::ROW_UP), Qt::LeftButton);
            QTest::mouseRelease(dlg->testButton(CDlgKBCamera::ROW_UP), Qt::LeftButton);
            // The Cancel button acts on the press alone; no release follows.
            QTest::mousePress(dlg->cancelButton(), Qt::LeftButton);
        });
        QCOMPARE(frames, (QList<QByteArray>{commandFrame(1, "P"), commandFrame(1, "R")}));
        QTRY_VERIFY(!dlg);
        // Cancel leaves the keypad's text and port alone and adds no undo step, but the host stays
        // on the port the Test button used. That is why the port is set back at the end.
        QCOMPARE(g_pHost->m_nComIndex, 1);
        QCOMPARE(k->m_strUp, QStringLiteral(","));
        QCOMPARE(k->m_nComIndex, 0);
        QStringList texts;
        scene()->m_history.undoTexts(texts);
        QVERIFY(texts.isEmpty());
        g_pHost->m_nComIndex = 0;
    }

    void dvdTestOnlyForText()
    {
        QPointer<CDlgKBDvd> dlg = DeviceActions::openKBDvdSettings();
        dlg->comBox()->setCurrentIndex(1);
        const QList<QByteArray> frames = framesOf([&] {
            // The Stop edit is still empty, so the click sends nothing and doesn't switch the host
            // to the box's port either.
            QTest::mouseClick(dlg->testButton(DVD_CMD_STOP), Qt::LeftButton);
            QCOMPARE(g_pHost->m_nComIndex, 0); // empty edit: the port stays
            // A single space counts as text: it goes out as one byte plus one byte of padding.
            dlg->edit(DVD_CMD_PAUSE)->setText(QStringLiteral(" "));
            QTest::mouseClick(dlg->testButton(DVD_CMD_PAUSE), Qt::LeftButton);
        });
        QCOMPARE(frames, QList<QByteArray>{commandFrame(1, " ")});
        dlg->close();
        QTRY_VERIFY(!dlg);
        g_pHost->m_nComIndex = 0;
    }

    void projectorDialogTestUsesTheBoxPort()
    {
        auto* k = place<CArrangeKBProjection>({0, 0});
        k->m_strOn = QStringLiteral("STORED");
        selectOnly({k});
        QPointer<CDlgKBProjection> dlg = DeviceActions::openKBProjectionSettings();
        // Edit 3 holds the On text, and the dialog fills it from the selected keypad.
        QCOMPARE(dlg->edit(3)->text(), QStringLiteral("STORED"));
        dlg->edit(3)->setText(QStringLiteral("ON"));
        dlg->comBox()->setCurrentIndex(1);
        const QList<QByteArray> frames = framesOf([&] { QTest::mouseClick(dlg->testButton(3), Qt::LeftButton); });
        QCOMPARE(frames, QList<QByteArray>{commandFrame(1, "ON")});
        // The Test button sent what stood in the edit; the keypad keeps its stored text because OK
        // was never pressed.
        QCOMPARE(k->m_strOn, QStringLiteral("STORED"));
        dlg->close();
        QTRY_VERIFY(!dlg);
        g_pHost->m_nComIndex = 0;
    }

    void undoRestoresThePort()
    {
        auto* k = place<CArrangeKBProjection>({0, 0});
        k->m_strUp = QStringLiteral("U");
        selectOnly({k});
        QPointer<CDlgKBProjection> dlg = DeviceActions::openKBProjectionSettings();
        dlg->comBox()->setCurrentIndex(1);
        // OK also acts on the press. It stores the port in the keypad as a step that can be
        // undone.
        QTest::mousePress(dlg->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!dlg);
        QCOMPARE(k->m_nComIndex, 1);
        QCOMPARE(framesOf([&] { k->clickAt({50, 90}); }), QList<QByteArray>{commandFrame(1, "U")});
        scene()->m_history.undo();
        QCOMPARE(k->m_nComIndex, 0);
        // The host was last on port 1, so port byte 0 here shows that the keypad sends with its
        // restored port.
        QCOMPARE(framesOf([&] { k->clickAt({50, 90}); }), QList<QByteArray>{commandFrame(0, "U")});
    }
};

QTEST_MAIN(TestKeypadFrames)
#include "tst_keypadframes.moc"
