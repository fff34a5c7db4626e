// The hot-backup host: two test hosts on two loopback addresses of this
// test's own, the primary and the backup of "HostInfor.ini". The watchdog
// runs with a short interval here (its real 10 s is read by the settings
// test); the rules are the same at 10 s.

#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/TestHelpers.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CDlgNetSetting.h"
#include "host/CHost.h"
#include "host/MyIpAddrEdit.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using KelTest::hex;

const QString kPrimary = KelTest::loopbackAddress(71);
const QString kBackup = KelTest::loopbackAddress(72);
const int kInterval = 700;
// Where no host is live, rounds cannot be lost to a slow event loop.
const int kRetryInterval = 200;
// A live host asks this often whether the program is online: well inside
// the watchdog's interval, so that a live host keeps the link also when
// the event loop is slow.
const int kOnlineQueryMs = 150;
// Where the time of the move is measured, its bound keeps the proportion of
// the real one, the interval plus 5 s at an interval of 10 s. A link that
// waited for the watchdog's next round before reopening would take about
// two intervals, less at most one online query, and break it.
const int kMeasuredInterval = 1600;
const int kMoveBound = kMeasuredInterval + kMeasuredInterval / 2;
static_assert(2 * kMeasuredInterval - kOnlineQueryMs > kMoveBound, "the bound would not tell");

const QByteArray kStateRequest = hex("00 06 00 00 03 00 FC FC");

QByteArray typeRequest(int id)
{
    QByteArray f = hex("00 06 00 20 00 00 FC FC");
    f[5] = char(id);
    return f;
}

QByteArray voteKey(int id, int key)
{
    return CTestHost::unitReport(0x12, id, key);
}

} // namespace

class TestHostBackup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<CTestHost> m_primary;
    std::unique_ptr<CTestHost> m_backup;

    static std::unique_ptr<CTestHost> makeHost(const QString& address)
    {
        auto host = std::make_unique<CTestHost>();
        host->setLifetime(240000);
        host->setSimulateUnits(true);
        host->setOnlineQueryPeriod(kOnlineQueryMs);
        if (!host->listen(address))
            return nullptr;
        return host;
    }

    static QByteArray firstFrameOfLink(const CTestHost& host, int connection)
    {
        for (const CTestHost::Frame& f : host.frames())
            if (f.connection == connection)
                return f.bytes;
        return QByteArray();
    }

    // Moves the link to the backup by closing the primary; returns the time
    // it took.
    qint64 losePrimary()
    {
        QElapsedTimer clock;
        clock.start();
        m_primary->close();
        if (!QTest::qWaitFor([this] { return m_backup->isConnected() && g_pHost->isLinkUp(); }, kMoveBound + 2000))
            return -1;
        return clock.elapsed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        QSettings ini(m_dir.path() + QStringLiteral("/HostInfor.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("/config/HostIP"), kPrimary);
        ini.setValue(QStringLiteral("/config/HostBackupIP"), kBackup);
        ini.sync();
        g_pHost->loadSettings();
        QCOMPARE(g_pHost->m_strHostBackupIP, kBackup);
        g_nMaxSeatId = 2;
        g_pMainWindow = new MainWindow;
    }

    void cleanupTestCase()
    {
        g_pHost->m_pWatchdog->setInterval(CHost::kWatchdogMs);
        g_pHost->m_socket.abort();
        delete g_pMainWindow;
        g_pMainWindow = nullptr;
    }

    // Every case starts on the primary, both hosts live.
    void init()
    {
        m_primary = makeHost(kPrimary);
        m_backup = makeHost(kBackup);
        QVERIFY(m_primary && m_backup);
        g_pHost->m_strHostIP = kPrimary;
        g_pHost->m_strHostBackupIP = kBackup;
        g_pHost->m_pWatchdog->setInterval(kInterval);
        g_pHost->connectHost();
        QTRY_VERIFY_WITH_TIMEOUT(m_primary->isConnected() && g_pHost->isLinkUp(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_primary->frames().isEmpty(), 5000);
        QCOMPARE(g_pHost->linkHost(), CHost::PrimaryHost);
        QCOMPARE(m_backup->connectionCount(), 0);
    }

    void cleanup()
    {
        g_pHost->m_socket.abort();
        m_primary.reset();
        m_backup.reset();
    }

    // The primary goes away: the link is on the backup within the interval
    // and half another (10 s plus 5 s at the real interval), greeted like a
    // host, and the operator is told where it is.
    void primaryGoneMovesTheLinkToTheBackup()
    {
        g_pHost->m_pWatchdog->setInterval(kMeasuredInterval);
        const qint64 took = losePrimary();
        QVERIFY2(took >= 0 && took <= kMoveBound, qPrintable(QString::number(took)));
        QCOMPARE(g_pHost->linkHost(), CHost::BackupHost);
        QTRY_COMPARE_WITH_TIMEOUT(firstFrameOfLink(*m_backup, 1), kStateRequest, 5000);
        // The unit check runs again, on the backup.
        QTRY_VERIFY_WITH_TIMEOUT(m_backup->frameBytes().contains(typeRequest(1)), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_backup->frameBytes().contains(typeRequest(2)), 5000);
        const QString title = g_pMainWindow->windowTitle();
        QVERIFY2(title.endsWith(QStringLiteral("  (Connected to the backup host %1)").arg(kBackup)), qPrintable(title));
        const QString notice = g_pMainWindow->linkNotice();
        QVERIFY2(notice.contains(kBackup) && notice.contains(kPrimary), qPrintable(notice));
        QVERIFY(!g_pMainWindow->statusBar()->isHidden());
    }

    // A primary that stays connected but says nothing: the link is reopened
    // to it once, and after another silent interval moves to the backup.
    void silentPrimaryMovesTheLinkToTheBackup()
    {
        m_primary->setOnlineQueryPeriod(0);
        m_primary->setAnswerStateRequest(false);
        QTRY_VERIFY_WITH_TIMEOUT(m_backup->isConnected() && g_pHost->isLinkUp(), 2 * kInterval + 5000);
        QCOMPARE(g_pHost->linkHost(), CHost::BackupHost);
        // It had its second chance.
        QVERIFY(m_primary->connectionCount() >= 2);
        QCOMPARE(firstFrameOfLink(*m_primary, 2), kStateRequest);
        // Tried in the background, it takes the connection but says
        // nothing: that is no answer, and the link stays.
        QTRY_VERIFY_WITH_TIMEOUT(m_primary->connectionCount() >= 4, 3 * kInterval + 5000);
        QVERIFY(!g_pHost->primaryAnswers());
        QVERIFY(g_pMainWindow->linkNotice().contains(QStringLiteral("does not answer")));
        QCOMPARE(g_pHost->linkHost(), CHost::BackupHost);
        QCOMPARE(m_backup->connectionCount(), 1);
    }

    // Once on the backup the link stays there, also when the primary comes
    // back; the operator is told, and "Connect" takes it back.
    void returningPrimaryDoesNotTakeTheLinkBack()
    {
        QVERIFY(losePrimary() >= 0);
        m_primary = makeHost(kPrimary);
        QVERIFY(m_primary);
        QTRY_VERIFY_WITH_TIMEOUT(g_pHost->primaryAnswers(), 2 * kInterval + 5000);
        QTRY_VERIFY_WITH_TIMEOUT(g_pMainWindow->linkNotice().contains(QStringLiteral("answers again")), 1000);
        // Three more intervals: no move, no reconnect, nothing said to the
        // primary (the tries in the background open and close a socket only).
        QTest::qWait(3 * kInterval);
        QCOMPARE(g_pHost->linkHost(), CHost::BackupHost);
        QCOMPARE(m_backup->connectionCount(), 1);
        QVERIFY(m_backup->isConnected());
        QCOMPARE(m_primary->frames().size(), 0);

        auto* dialog = new CDlgNetSetting(g_pMainWindow);
        QCOMPARE(dialog->hostAddressEdit()->text(), kPrimary);
        const int before = m_primary->connectionCount();
        QTest::mousePress(dialog->connectButton(), Qt::LeftButton);
        QTest::mouseRelease(dialog->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_primary->connectionCount() > before && g_pHost->isLinkUp(), 5000);
        QCOMPARE(g_pHost->linkHost(), CHost::PrimaryHost);
        QTRY_COMPARE_WITH_TIMEOUT(firstFrameOfLink(*m_primary, m_primary->connectionCount()), kStateRequest, 5000);
        QTRY_VERIFY(g_pMainWindow->windowTitle().endsWith(QStringLiteral("  (Connected)")));
        QCOMPARE(g_pMainWindow->linkNotice(), QString());
        dialog->close();
    }

    // "Connect Hot Back CCU" moves the link at once to the address in the
    // dialog, which is kept.
    void connectHotBackCcuMovesAtOnce()
    {
        g_pHost->m_strHostBackupIP = QStringLiteral("127.0.0.250");
        auto* dialog = new CDlgNetSetting(g_pMainWindow);
        dialog->backupAddressEdit()->setText(kBackup);
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(dialog->backupButton(), Qt::LeftButton);
        QTest::mouseRelease(dialog->backupButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_backup->isConnected() && g_pHost->isLinkUp(), 5000);
        QVERIFY2(clock.elapsed() < kInterval, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(g_pHost->m_strHostBackupIP, kBackup);
        QCOMPARE(g_pHost->linkHost(), CHost::BackupHost);
        QTRY_COMPARE_WITH_TIMEOUT(firstFrameOfLink(*m_backup, 1), kStateRequest, 5000);
        dialog->close();
    }

    // A vote started on the primary goes on counting on the backup, and its
    // record holds every key of both hosts.
    void voteUnderWayCarriesOnOnTheBackup()
    {
        g_pHost->m_nVoteType = 2;
        g_pHost->m_nVoteSum = 10;
        const int records = int(g_pVoteResults->allRecords().size());
        g_pVoteOpt->runState = 2;
        g_pVoteOpt->start(1);
        QTRY_VERIFY_WITH_TIMEOUT(g_pVoteOpt->running, 5000);
        QVERIFY(m_primary->send(voteKey(1, 1) + voteKey(2, 2) + voteKey(3, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(g_pVoteOpt->votedCount, 3, 5000);

        QVERIFY(losePrimary() >= 0);
        QVERIFY(g_pVoteOpt->running);
        QVERIFY(m_backup->send(voteKey(4, 3) + voteKey(5, 1)));
        QTRY_COMPARE_WITH_TIMEOUT(g_pVoteOpt->votedCount, 5, 5000);
        QCOMPARE(g_pVoteOpt->keyCounts[0], 3);
        QCOMPARE(g_pVoteOpt->keyCounts[1], 1);
        QCOMPARE(g_pVoteOpt->keyCounts[2], 1);

        g_pVoteOpt->runState = 0;
        g_pVoteOpt->stop();
        // The record is finished when the backup reports the vote stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!g_pVoteResults->current, 5000);
        QCOMPARE(int(g_pVoteResults->allRecords().size()), records + 1);
        const CVoteRecord* record = g_pVoteResults->allRecords().last();
        QCOMPARE(record->votedCount, 5);
        QCOMPARE(record->keyCount1, 3);
        QCOMPARE(record->keyCount2, 1);
        QCOMPARE(record->keyCount3, 1);
    }

    // Without a backup of its own address the link keeps to the one host.
    // No host is live while it retries, so no answer can be missed: the
    // rounds run on a short interval and are counted as the watchdog ends
    // them.
    void noBackupKeepsRetryingThePrimary()
    {
        g_pHost->m_strHostBackupIP = kPrimary;
        g_pHost->m_pWatchdog->setInterval(kRetryInterval);
        QSignalSpy rounds(g_pHost->m_pWatchdog, &QTimer::timeout);
        m_primary->close();
        QTRY_VERIFY_WITH_TIMEOUT(rounds.size() >= 3, 3 * kRetryInterval + 5000);
        QCOMPARE(m_backup->connectionCount(), 0);
        QCOMPARE(g_pHost->linkHost(), CHost::PrimaryHost);
        m_primary = makeHost(kPrimary);
        QVERIFY(m_primary);
        QTRY_VERIFY_WITH_TIMEOUT(m_primary->isConnected() && g_pHost->isLinkUp(), 2 * kRetryInterval + 5000);
        QCOMPARE(g_pMainWindow->linkNotice(), QString());
    }
};

QTEST_MAIN(TestHostBackup)
#include "tst_hostbackup.moc"
