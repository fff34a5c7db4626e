// "HostInfor.ini": its 24 keys, their defaults and their round trip.

#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// QSettings::allKeys() returns keys with their group in front, so each entry carries "config/".
// The spelling "SceretVote" is part of the key as it stands in the file, and changing it here
// alone makes the lookup fail.
const QStringList kKeys = {
    "config/EVFDDisplayMode", "config/EMicMaxOpen", "config/EMicOpenSwitchMode", "config/CheckinBeforeVote",
    "config/FirstVoteValid", "config/SceretVote", "config/VoteMode", "config/InputVol", "config/OutputVol",
    "config/Bass", "config/Treble", "config/IRVol", "config/HostIP", "config/HostBackupIP", "config/EnableSpeaker",
    "config/EnableStartCheckin", "config/EnableStartVote", "config/EnableDisplayVersion", "config/Language",
    "config/VoteType", "config/VoteSum", "config/SignInType", "config/SignInSum", "config/VfdSendMode"};

} // namespace

// createGlobalObjects() runs once, so g_pHost is shared by the tests, while each test that reads
// or writes the ini works in a temporary folder of its own.
class TestHostSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { createGlobalObjects(); }
    void constructionValues();
    void freshIniAtExitHoldsTheDefaults();
    void settingsRoundTrip();
    void badNumbersReadAsZero();
};

// These are the values before loadSettings() runs. They differ from the load defaults in places:
// language and vote type start at 0 and the address is empty, whereas loading without a file gives
// 1, 1 and 127.0.0.1.
void TestHostSettings::constructionValues()
{
    CHost host;
    QCOMPARE(host.m_nVoteSum, 1);
    QCOMPARE(host.m_nSignInSum, 1);
    QCOMPARE(host.m_nVoteType, 0);
    QCOMPARE(host.m_nLanguage, 0);
    QCOMPARE(host.m_strMAC, QString("00:08:DC:00:11:22"));
    QVERIFY(host.m_strHostIP.isEmpty());
    // The interval is in milliseconds: the timer already runs after construction and repeats every
    // 10 s.
    QCOMPARE(host.m_pWatchdog->interval(), 10000);
    QVERIFY(host.m_pWatchdog->isActive());
    QVERIFY(!host.m_pWatchdog->isSingleShot());
}

void TestHostSettings::freshIniAtExitHoldsTheDefaults()
{
    QTemporaryDir dir;
    createDataFolders(dir.path());
    QVERIFY(!QFile::exists(dir.path() + "/HostInfor.ini"));
    // With no ini in the folder, each value checked below comes from the load defaults and not
    // from the constructor, which would give 0 for the language.
    g_pHost->loadSettings();
    QCOMPARE(g_pHost->m_strHostIP, QString("127.0.0.1"));
    QCOMPARE(g_pHost->m_nVoteType, 1);
    QCOMPARE(g_pHost->m_nSignInType, 1);
    QCOMPARE(g_pHost->m_nLanguage, 1);
    {
        // The link reaches for the address it loaded; the test points it at
        // its own address rather than the shared default.
        CHost link;
        link.loadSettings();
        QCOMPARE(link.m_strHostIP, QString("127.0.0.1"));
        link.m_strHostIP = KelTest::loopbackAddress(4);
        link.connectHost();
        // peerName() gives the name passed to the connect call, so the check needs neither a
        // listener nor a finished connection.
        QCOMPARE(link.m_socket.peerName(), KelTest::loopbackAddress(4));
        link.m_socket.abort();
    }
    {
        // The main window writes the settings when it goes.
        MainWindow window;
    }
    // The file is opened after the block above has ended, because the window's destructor must
    // have written it first.
    QSettings ini(dir.path() + "/HostInfor.ini", QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    // The count and the loop together fix the exact set: 24 keys are present and the 24 listed
    // ones are among them, so a new key fails here too.
    QCOMPARE(keys.size(), 24);
    for (const QString& key : kKeys)
        QVERIFY2(keys.contains(key), qPrintable(key));
    // Ini values are text, so the comparison is made on strings: a boolean reads "false" and a
    // number "0".
    const QMap<QString, QString> expected = {
        {"config/EVFDDisplayMode", "0"}, {"config/EMicMaxOpen", "0"}, {"config/EMicOpenSwitchMode", "0"},
        {"config/CheckinBeforeVote", "false"}, {"config/FirstVoteValid", "false"}, {"config/SceretVote", "false"},
        {"config/VoteMode", "0"}, {"config/InputVol", "0"}, {"config/OutputVol", "0"}, {"config/Bass", "0"},
        {"config/Treble", "0"}, {"config/IRVol", "0"}, {"config/HostIP", "127.0.0.1"},
        {"config/HostBackupIP", "127.0.0.1"}, {"config/EnableSpeaker", "false"},
        {"config/EnableStartCheckin", "false"}, {"config/EnableStartVote", "false"},
        {"config/EnableDisplayVersion", "false"}, {"config/Language", "1"}, {"config/VoteType", "1"},
        {"config/VoteSum", "1"}, {"config/SignInType", "1"}, {"config/SignInSum", "1"},
        {"config/VfdSendMode", "0"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(ini.value(it.key()).toString(), it.value());
}

// Two separate CHost objects share one file, so what the second one shows can only have passed
// through the ini. Each stored value is set to something other than its load default; language 0,
// for example, differs from the default 1, so a field left out of saving or loading is noticed.
void TestHostSettings::settingsRoundTrip()
{
    QTemporaryDir dir;
    createDataFolders(dir.path());
    CHost out;
    out.loadSettings();
    out.m_eVFDDisplayMode = 2;
    out.m_eMicMaxOpen = 3;
    out.m_eMicOpenSwitchMode = 1;
    out.m_bCheckinBeforeVote = true;
    out.m_bFirstVoteValid = true;
    out.m_bSceretVote = true;
    out.m_nVoteMode = 2;
    // The five levels 11 to 15 all differ, so two swapped keys would show up as well.
    out.m_nInputVol = 11;
    out.m_nOutputVol = 12;
    out.m_nBass = 13;
    out.m_nTreble = 14;
    out.m_nIRVol = 15;
    out.m_strHostIP = "127.0.0.9";
    out.m_strHostBackupIP = "127.0.0.10";
    out.m_bEnableSpeaker = true;
    out.m_bEnableStartCheckin = true;
    out.m_bEnableStartVote = true;
    out.m_bEnableDisplayVersion = true;
    out.m_nLanguage = 0;
    out.m_nVoteType = 2;
    out.m_nVoteSum = 77;
    out.m_nSignInType = 0;
    out.m_nSignInSum = 88;
    out.m_nVfdSendMode = 1;
    out.m_bTeaService = true; // not stored
    out.saveSettings();

    CHost in;
    in.loadSettings();
    QCOMPARE(in.m_eVFDDisplayMode, 2);
    QCOMPARE(in.m_eMicMaxOpen, 3);
    QCOMPARE(in.m_eMicOpenSwitchMode, 1);
    QVERIFY(in.m_bCheckinBeforeVote && in.m_bFirstVoteValid && in.m_bSceretVote);
    QCOMPARE(in.m_nVoteMode, 2);
    QCOMPARE(in.m_nInputVol, 11);
    QCOMPARE(in.m_nOutputVol, 12);
    QCOMPARE(in.m_nBass, 13);
    QCOMPARE(in.m_nTreble, 14);
    QCOMPARE(in.m_nIRVol, 15);
    QCOMPARE(in.m_strHostIP, QString("127.0.0.9"));
    QCOMPARE(in.m_strHostBackupIP, QString("127.0.0.10"));
    QVERIFY(in.m_bEnableSpeaker && in.m_bEnableStartCheckin && in.m_bEnableStartVote && in.m_bEnableDisplayVersion);
    QCOMPARE(in.m_nLanguage, 0);
    QCOMPARE(in.m_nVoteType, 2);
    QCOMPARE(in.m_nVoteSum, 77);
    QCOMPARE(in.m_nSignInType, 0);
    QCOMPARE(in.m_nSignInSum, 88);
    QCOMPARE(in.m_nVfdSendMode, 1);
    // The flag was true in the saved object and must not come back.
    QVERIFY(!in.m_bTeaService);
}

// Three cases are told apart: text that is no number gives 0, an empty value gives 0, and a
// missing key gives the default. The default does not stand in for a value that is present but
// unreadable.
void TestHostSettings::badNumbersReadAsZero()
{
    QTemporaryDir dir;
    createDataFolders(dir.path());
    QFile file(dir.path() + "/HostInfor.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[config]\nVoteSum=many\nLanguage=\nHostIP=127.0.0.4\n");
    // Closing flushes the text to disk before the host reads it.
    file.close();
    CHost host;
    host.loadSettings();
    QCOMPARE(host.m_nVoteSum, 0);
    QCOMPARE(host.m_nLanguage, 0);
    QCOMPARE(host.m_nSignInSum, 1); // missing: its default
    QCOMPARE(host.m_strHostIP, QString("127.0.0.4"));
    QCOMPARE(host.m_strHostBackupIP, QString("127.0.0.1"));
}

QTEST_MAIN(TestHostSettings)
#include "tst_hostsettings.moc"
