// When a design button's macro reaches the test host, read from the host's
// own time stamps over real TCP on this test's loopback address, and what
// stops a run. A macro's second is shortened for the test; one test holds
// the real one.

#include "host/HostLinkFixture.h"
#include "support/SceneTestSupport.h"
#include "support/DeviceTestSupport.h"
#include "support/ToolDesk.h"
#include "support/ViewEvents.h"

#include "devices/CArrangeBtnRect.h"
#include "devices/CDlgCommandMacro.h"
#include "devices/CMsg_ProessThread.h"
#include "devices/DeviceActions.h"
#include "host/CHost.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/SceneGlobals.h"
#include "tools/CAction_AddItem.h"
#include "tools/CAction_DeleteItem.h"
#include "tools/CCentralWidget.h"

#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace KelTest;

namespace {

const QString kAddress = KelTest::loopbackAddress(42);
const QByteArray kMarker = HostLink::marker();
// The link asks for the host state by itself now and then.
const QByteArray kStateRequest = QByteArray::fromHex("000600000300FCFC");
// A macro's second in this test.
constexpr int kUnit = 40;
// Early is never right: the host's clock reads the click before it was
// made. Late is allowed generously for a loaded machine.
constexpr qint64 kLate = 3000;

// The frame of a one-letter command on COM1 (padded to an even length).
QByteArray letterFrame(char c)
{
    QByteArray f = QByteArray::fromHex("0008090000 01");
    f.append(c);
    f.append(char(0));
    f.append("\xFC\xFC", 2);
    return f;
}

} // namespace

class TestMacroTiming : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ToolDesk> m_win;
    CTestHost m_host;
    int m_nRealUnit = 0;

    CArrangeScene* scene() const { return m_win->scene(); }

    CArrangeBtnRect* button(const QList<CCmdMacroItem>& macro)
    {
        auto* b = new CArrangeBtnRect;
        scene()->addItem(b);
        b->m_listMacro = macro;
        return b;
    }

    // Host time stamps of the frames carrying the letter, the click time
    // subtracted.
    QList<qint64> arrivals(char c, qint64 clickMs) const
    {
        QList<qint64> out;
        for (const CTestHost::Frame& f : m_host.frames()) {
            if (f.bytes == letterFrame(c))
                out.append(f.msecs - clickMs);
        }
        return out;
    }

    // The host's clock now, taken from a marker round trip.
    qint64 hostNow()
    {
        const int before = int(m_host.frames().size());
        g_pHost->sl_SendHostOnline();
        if (!QTest::qWaitFor([&] { return m_host.frames().size() > before; }, 10000))
            return -1;
        return m_host.frames().last().msecs;
    }

    // Seconds of the macro in this test's milliseconds.
    static qint64 at(double seconds) { return qint64(seconds * kUnit); }

    static void verifyNear(qint64 actual, qint64 expected)
    {
        QVERIFY2(actual >= expected && actual <= expected + kLate,
                 qPrintable(QStringLiteral("arrived at %1 ms, expected about %2 ms").arg(actual).arg(expected)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_nRealUnit = CMsg_ProessThread::delayUnitMs();
        CMsg_ProessThread::setDelayUnitMs(kUnit);
        m_win = std::make_unique<ToolDesk>(m_dir);
        KelTest::initDevices(m_dir);
        writeLoopbackHostIni(m_dir.path(), kAddress);
        g_pHost->loadSettings();
        m_host.setOnlineQueryPeriod(0);
        QVERIFY(m_host.listen(kAddress));
        QVERIFY(HostLink::connectTo(m_host, kAddress));
    }

    void cleanupTestCase()
    {
        CMsg_ProessThread::setDelayUnitMs(m_nRealUnit);
        g_pHost->m_socket.abort();
        m_win.reset();
    }

    void init()
    {
        g_pHost->m_nComIndex = 0;
        resetToolDesk();
        m_win->addPage(QStringLiteral("page"));
        m_host.clearFrames();
    }

    // A delay counts in seconds.
    void realDelayUnitIsASecond()
    {
        QCOMPARE(m_nRealUnit, 1000);
        CMsg_ProessThread::setDelayUnitMs(m_nRealUnit);
        QCOMPARE(CMsg_ProessThread::delayMsecs(1), qint64(1000));
        QCOMPARE(CMsg_ProessThread::delayMsecs(5), qint64(5000));
        // Past the 32-bit range of milliseconds: still a plain wait.
        QCOMPARE(CMsg_ProessThread::delayMsecs(3000000), qint64(3000000000LL));
        CMsg_ProessThread::setDelayUnitMs(kUnit);
        QCOMPARE(CMsg_ProessThread::delayMsecs(5), qint64(5 * kUnit));
    }

    void delaysAreCumulative()
    {
        auto* b = button({{2, "A"}, {3, "B"}});
        const qint64 click = hostNow();
        b->clickAt({});
        QTRY_COMPARE_WITH_TIMEOUT(arrivals('B', click).size(), 1, 10000);
        QCOMPARE(arrivals('A', click).size(), 1);
        verifyNear(arrivals('A', click).first(), at(2));
        verifyNear(arrivals('B', click).first(), at(5));
    }

    // A second click stops the run before its B and starts the macro again.
    // The first run's B is due so late that the second click always comes
    // before it; the second run plays the macro as it is at its start.
    void secondClickRestartsTheMacro()
    {
        auto* b = button({{2, "A"}, {1000000, "B"}});
        const qint64 click = hostNow();
        b->clickAt({});
        QTRY_COMPARE_WITH_TIMEOUT(arrivals('A', click).size(), 1, 10000);
        QPointer<const CMsg_ProessThread> first = b->macroRun();
        QVERIFY(first);
        b->m_listMacro = {{2, "A"}, {3, "B"}};
        const qint64 second = hostNow();
        b->clickAt({});
        // Stopped and gone: a run is deleted only once it has ended.
        QVERIFY(first.isNull());
        QTRY_COMPARE_WITH_TIMEOUT(arrivals('B', second).size(), 1, 10000);
        const QList<qint64> a = arrivals('A', second);
        QCOMPARE(a.size(), 2);
        verifyNear(a.last(), at(2));
        verifyNear(arrivals('B', second).first(), at(5));
    }

    void emptyCommandIsAPause()
    {
        auto* b = button({{4, ""}, {0, "C"}});
        const qint64 click = hostNow();
        b->clickAt({});
        QTRY_COMPARE_WITH_TIMEOUT(arrivals('C', click).size(), 1, 10000);
        verifyNear(arrivals('C', click).first(), at(4));
        // The pause sent nothing of its own.
        int commands = 0;
        for (const QByteArray& f : m_host.frameBytes())
            commands += f != kMarker && f != kStateRequest;
        QCOMPARE(commands, 1);
    }

    void emptyMacroEndsAtOnce()
    {
        auto* b = button({});
        b->clickAt({});
        QVERIFY(b->macroRun());
        QTRY_VERIFY(b->macroRun()->isFinished());
        QCOMPARE(HostLink::framesOf(m_host, [] { QCoreApplication::sendPostedEvents(); }), QList<QByteArray>());
    }

    // Deleting the button, or undoing its adding, while its run waits ends
    // the run: it is gone, and nothing of it is sent. A is due so late that
    // the change always comes first.
    void deletedButtonSendsNothing()
    {
        auto* b = button({{10, "A"}, {3, "B"}});
        b->setSelected(true);
        b->clickAt({});
        QPointer<const CMsg_ProessThread> run = b->macroRun();
        QVERIFY(run);
        // What the delete command does: the item leaves the scene and is
        // kept for undo.
        scene()->removeItem(b);
        new CAction_DeleteItem({{b, 0}});
        QVERIFY(!b->macroRun());
        QVERIFY(run.isNull());
        QCOMPARE(HostLink::framesOf(m_host, [] { QCoreApplication::sendPostedEvents(); }), QList<QByteArray>());
    }

    void undoneAddSendsNothing()
    {
        auto* b = button({{10, "A"}, {3, "B"}});
        new CAction_AddItem(QList<CArrangeItem*>{b});
        b->clickAt({});
        QPointer<const CMsg_ProessThread> run = b->macroRun();
        QVERIFY(run);
        scene()->m_history.undo();
        QVERIFY(!b->scene());
        QVERIFY(run.isNull());
        QCOMPARE(HostLink::framesOf(m_host, [] { QCoreApplication::sendPostedEvents(); }), QList<QByteArray>());
    }

    void closedTabStopsNothing()
    {
        auto* b = button({{2, "A"}, {3, "B"}});
        const qint64 click = hostNow();
        b->clickAt({});
        QVERIFY(QTest::qWaitFor([&] { return hostNow() >= click + at(1); }, 10000));
        CTaskTab* tabs = m_win->centralArea()->m_pSceneTab;
        tabs->removeTab(tabs->indexOf(scene()->m_pView));
        QTRY_COMPARE_WITH_TIMEOUT(arrivals('B', click).size(), 1, 10000);
        QCOMPARE(arrivals('A', click).size(), 1);
    }

    void closingTheDialogStopsItsTest()
    {
        QPointer<CDlgCommandMacro> dlg = DeviceActions::openCommandMacro();
        dlg->model()->setData(dlg->model()->index(0, 0), QStringLiteral("10"));
        dlg->model()->setData(dlg->model()->index(0, 1), QStringLiteral("X"));
        QTest::mouseClick(dlg->testButton(), Qt::LeftButton);
        QPointer<const CMsg_ProessThread> run = dlg->testRun();
        QVERIFY(run && run->isRunning());
        dlg->close();
        QTRY_VERIFY(!dlg);
        QVERIFY(run.isNull());
        QCOMPARE(HostLink::framesOf(m_host, [] { QCoreApplication::sendPostedEvents(); }), QList<QByteArray>());
    }

    void stopIsPromptAndDelaysNeverNegative()
    {
        QCOMPARE(CMsg_ProessThread::delayMsecs(-5), qint64(0));
        QCOMPARE(CMsg_ProessThread::delayMsecs(0), qint64(0));
        CMsg_ProessThread run;
        run.m_listMacro = {{3000000, "never"}};
        run.start();
        QElapsedTimer t;
        t.start();
        QTRY_VERIFY(run.isRunning());
        run.stop();
        QVERIFY(run.isFinished());
        QVERIFY2(t.elapsed() < 5000, "a stop must not wait for the delay");
    }
};

QTEST_MAIN(TestMacroTiming)
#include "tst_macrotiming.moc"
