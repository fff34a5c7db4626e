// The host's run reports reach the tallies through the program's wiring:
// the tally takes the start or stop before the pages on show are repainted,
// so the repaint shows the run as it now stands.

#include "support/KelTestSupport.h"
#include "support/TestHelpers.h"

#include "app/CProjectionExpandScreen.h"
#include "app/Globals.h"
#include "host/CHost.h"
#include "meeting/CSignOpt.h"
#include "meeting/CVoteOpt.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Feeds one report, written as hex text, to the host as if it had been received. Every byte must
// be accepted, and the read position must then meet the write position, so nothing is left over
// for the next report. A failed check returns only from this helper, not from the calling test.
void hostReports(const char* text)
{
    const QByteArray bytes = KelTest::hex(text);
    QCOMPARE(g_pHost->appendReceived(bytes.constData(), int(bytes.size())), int(bytes.size()));
    g_pHost->parseReceived();
    QCOMPARE(g_pHost->m_nReadPos, g_pHost->m_nWritePos);
}

// What a tally shows of its run.
struct RunSeen {
    bool running = false;
    // Neither of the values the test expects, 0 and 1, so a state that was not filled in cannot
    // pass.
    int runState = -1;
    bool recordOpen = false;
};

// A template because both tallies offer the same three members without the test needing a common
// base.
template <class Tally>
RunSeen seen(const Tally* tally)
{
    return RunSeen{tally->running, tally->runState, tally->recordOpen()};
}

} // namespace

class TestReactions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void runReportReachesTheTallyBeforeTheRepaint_data();
    void runReportReachesTheTallyBeforeTheRepaint();

private:
    QTemporaryDir m_dir;
};

void TestReactions::runReportReachesTheTallyBeforeTheRepaint_data()
{
    QTest::addColumn<bool>("vote");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");

    QTest::newRow("sign-in") << false << "FE 03 02 00 FC" << "FE 03 01 00 FC";
    QTest::newRow("vote") << true << "FE 02 02 00 FC" << "FE 02 01 00 FC";
}

void TestReactions::runReportReachesTheTallyBeforeTheRepaint()
{
    QFETCH(bool, vote);
    QFETCH(QString, start);
    QFETCH(QString, stop);

    CArrangeView page;
    g_pProjectionScreen->setShownScene(page.scene());
    // Declared after page, so it runs first and the screen lets go of the scene before it is
    // destroyed.
    const auto hide = qScopeGuard([] { g_pProjectionScreen->setShownScene(nullptr); });

    // What the tally shows at the moment the pages are repainted.
    QList<RunSeen> atRepaint;
    // Copies the state inside the signal, because reading it after the report was parsed could not
    // show which came first.
    const QMetaObject::Connection probe = connect(g_pHost, &CHost::si_seatsChanged, this, [&atRepaint, vote] {
        atRepaint << (vote ? seen(g_pVoteOpt) : seen(g_pSignOpt));
    });
    // The probe writes to a local list while its receiver outlives this function, so it must not
    // stay connected.
    const auto disconnectProbe = qScopeGuard([probe] { disconnect(probe); });
    QSignalSpy repainted(page.scene(), &QGraphicsScene::changed);

    hostReports(start.toLatin1().constData());
    QCOMPARE(atRepaint.size(), 1);
    QVERIFY(atRepaint.last().running);
    QCOMPARE(atRepaint.last().runState, 1);
    QVERIFY(atRepaint.last().recordOpen);
    // QGraphicsScene sends changed() from the event loop, so it has to be waited for.
    QVERIFY(repainted.wait(2000));

    repainted.clear();
    hostReports(stop.toLatin1().constData());
    QCOMPARE(atRepaint.size(), 2);
    QVERIFY(!atRepaint.last().running);
    QCOMPARE(atRepaint.last().runState, 0);
    QVERIFY(!atRepaint.last().recordOpen);
    QVERIFY(repainted.wait(2000));
}

QTEST_MAIN(TestReactions)
#include "tst_reactions.moc"
