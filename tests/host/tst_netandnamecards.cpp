// The network settings dialog (a reconnect moves the link to another test
// host, the MAC frames) and the name-card editor (what it stores, sends and
// records for undo). Both need the address entries and the member undo
// commands; where those are not built yet the tests are skipped.

#include "HostLinkFixture.h"
#include "support/SceneTestSupport.h"

#include "host/CDlgNetSetting.h"
#include "members/CDlgEditVfd.h"

#include "host/CUnitDataOpt.h"
#include "host/HostDialogs.h"
#include "host/MyIpAddrEdit.h"
#include "host/MyMacAddrEdit.h"
#include "members/CAction_EditVDF.h"
#include "members/CAction_MemberInfo.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberGlobals.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "support/MeetingTestSupport.h"

#include <QLineEdit>
#include <QPushButton>

using HostLink::hex;

class CArrangeScene;
class CArrangeSeat;

namespace {
// Two addresses are needed because one test moves the link from the first host to the second and
// back.
const QString kAddress = KelTest::loopbackAddress(136);
const QString kSecondAddress = KelTest::loopbackAddress(137);
}

// The tests share one link, one scene and the global unit and member data. Dialogs take their
// starting values from these when they are built, so a test prepares the data and the selection
// first, then creates the dialog, acts on it and compares the frames with what was stored.
class TestNetAndNameCards : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void netDialogShowsTheSettingsAndSendsNothing();
    void connectMovesTheLink();
    void okSendsTheMac();
    void nameCards_data();
    void nameCards();
    void cancelChangesNothing();

private:
    CArrangeSeat* seat(int id);

    QTemporaryDir m_dir;
    CTestHost m_host;
    CTestHost m_second;
    // m_pWindow and m_pScene are taken from this desk, so they must not be used after it is reset.
    std::unique_ptr<KelTest::PageDesk> m_desk;
    QWidget* m_pWindow = nullptr;
    CArrangeScene* m_pScene = nullptr;
};

void TestNetAndNameCards::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(HostLink::start(m_dir, m_host, kAddress));
    // Set before listening, so it already holds for the first connection this host accepts.
    m_second.setAnswerStateRequest(false);
    QVERIFY(m_second.listen(kSecondAddress));
    MeetingTest::initMembers(m_dir);
    m_desk = std::make_unique<KelTest::PageDesk>();
    m_pWindow = m_desk->window();
    // The scene is fetched after the desk has been built, and the check below stops the run early
    // if there is none, since the tests use the pointer directly.
    m_pScene = qobject_cast<CArrangeScene*>(currentScene());
    QVERIFY(m_pScene);
}

// The order matters: the undo steps hold members, so the history is emptied before the members are
// cleared, and the desk goes last because the scene pointer is still used before that.
void TestNetAndNameCards::cleanupTestCase()
{
    g_pHost->m_socket.abort();
    m_pScene->m_history.clear();
    MeetingTest::clearMembers();
    m_desk.reset();
}

void TestNetAndNameCards::init()
{
    // A test that fails halfway can leave the link on the other host or closed, so it is brought
    // back here before the next one starts.
    if (g_pHost->m_strHostIP != kAddress || g_pHost->m_socket.state() != QAbstractSocket::ConnectedState)
        QVERIFY(HostLink::connectTo(m_host, kAddress));
    g_pHost->m_nVfdSendMode = 0;
    m_pScene->clearSelection();
    m_pScene->m_history.clear();
}

// Returns the seat with this id, adding it on first use, so tests can share seats in any order.
// New seats lie on a grid 60 apart with 50 to a row: id 120 lands at x 60 * 20 = 1200 and y 60 * 2
// = 120.
CArrangeSeat* TestNetAndNameCards::seat(int id)
{
    if (CArrangeSeat* s = m_pScene->seatById(id))
        return s;
    CArrangeSeat* s = m_pScene->addSeat(QPointF(60 * (id % 50), 60 * (id / 50)));
    m_pScene->setSeatId(id, s);
    return s;
}

// Opening, editing and closing without a button press must change no setting and send no frame.
void TestNetAndNameCards::netDialogShowsTheSettingsAndSendsNothing()
{
    // Backup addresses of this test's own, where no host listens; the
    // backup button itself is tried with two test hosts in tst_hostbackup.
    const QString backup = KelTest::loopbackAddress(138);
    g_pHost->m_strHostBackupIP = backup;
    g_pHost->m_strMAC = "00:08:DC:00:11:22";
    QPointer<CDlgNetSetting> dlg;
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        // The dialog is created inside the recorded step, so a frame sent from its constructor
        // would be noticed as well. The pointer lives outside to show afterwards that closing
        // deletes the dialog.
        dlg = new CDlgNetSetting;
        dlg->show();
        QCOMPARE(dlg->hostAddressEdit()->text(), kAddress);
        QCOMPARE(dlg->backupAddressEdit()->text(), backup);
        QCOMPARE(dlg->macEdit()->text(), QString("00:08:DC:00:11:22"));
        // An edited backup address is kept only by its button.
        dlg->backupAddressEdit()->setText(KelTest::loopbackAddress(139));
        dlg->close();
    });
    QCOMPARE(written, QList<QByteArray>());
    QCOMPARE(g_pHost->m_strHostBackupIP, backup);
    QCOMPARE(g_pHost->m_strHostIP, kAddress);
    QTRY_VERIFY(dlg.isNull());
    g_pHost->m_strHostBackupIP = kAddress;
}

// The press changes the stored address at once, while the connection itself follows through the
// event loop, which is why the hosts are waited for. The old host must also see its link end:
// there is one link that moves, not a second one added.
void TestNetAndNameCards::connectMovesTheLink()
{
    auto* dlg = new CDlgNetSetting;
    dlg->show();
    dlg->hostAddressEdit()->setText(kSecondAddress);
    // Counted before the press, so an earlier connection to this host does not disturb the
    // comparison.
    const int before = m_second.connectionCount();
    QTest::mousePress(dlg->connectButton(), Qt::LeftButton); // acts on the press
    QCOMPARE(g_pHost->m_strHostIP, kSecondAddress);
    QTRY_VERIFY_WITH_TIMEOUT(m_second.isConnected(), 10000);
    QCOMPARE(m_second.connectionCount(), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!m_host.isConnected(), 10000);
    QVERIFY(dlg->isVisible()); // the dialog stays open
    QTest::mouseRelease(dlg->connectButton(), Qt::LeftButton);
    dlg->close();
    // The later tests record frames on the first host, so the link is moved back here.
    QVERIFY(HostLink::connectTo(m_host, kAddress));
}

// The address goes out as six frames, one per byte, with the numbers 08 to 0D in order: 08 carries
// 02 and 0D carries 5E. The order of the frames is checked too.
void TestNetAndNameCards::okSendsTheMac()
{
    auto* dlg = new CDlgNetSetting;
    dlg->macEdit()->setText("02:1A:2B:3C:4D:5E");
    const QList<QByteArray> written = HostLink::framesOf(m_host, [&] {
        QTest::mousePress(dlg->macButton(), Qt::LeftButton);
        QTest::mouseRelease(dlg->macButton(), Qt::LeftButton);
    });
    QCOMPARE(g_pHost->m_strMAC, QString("02:1A:2B:3C:4D:5E"));
    QCOMPARE(written, QList<QByteArray>({hex("00 06 00 0B 08 02 FC FC"), hex("00 06 00 0B 09 1A FC FC"),
                                         hex("00 06 00 0B 0A 2B FC FC"), hex("00 06 00 0B 0B 3C FC FC"),
                                         hex("00 06 00 0B 0C 4D FC FC"), hex("00 06 00 0B 0D 5E FC FC")}));
    // The MAC button leaves the dialog alive, so the test deletes it.
    delete dlg;
    g_pHost->m_strMAC = "00:08:DC:00:11:22";
}

// With one seat selected the fields show the member's texts if a member sits there, otherwise the
// unit's own. With several seats, or none, they open empty, even if some of the seats have a
// member.
void TestNetAndNameCards::nameCards_data()
{
    QTest::addColumn<QList<int>>("seats");
    QTest::addColumn<QList<int>>("bound"); // seats with a member
    QTest::addColumn<QStringList>("shown"); // name, position, seat info at opening
    QTest::newRow("member bound") << QList<int>{5} << QList<int>{5} << QStringList{"M5", "Career5", "Other5"};
    QTest::newRow("no member") << QList<int>{6} << QList<int>{} << QStringList{"U6", "UC6", "UO6"};
    QTest::newRow("two seats open empty") << QList<int>{5, 6} << QList<int>{5} << QStringList{"", "", ""};
    QTest::newRow("three bound seats") << QList<int>{7, 8, 9} << QList<int>{7, 8, 9} << QStringList{"", "", ""};
    QTest::newRow("nothing selected") << QList<int>{} << QList<int>{} << QStringList{"", "", ""};
}

// Runs the editor once per row: prepare units and members, select, open, type, confirm. Then the
// frames, the stored texts and the undo steps are compared.
void TestNetAndNameCards::nameCards()
{
    QFETCH(QList<int>, seats);
    QFETCH(QList<int>, bound);
    QFETCH(QStringList, shown);
    MeetingTest::clearMembers();
    g_pUnitDataOpt->clear();
    // Units and members get different texts ("U5" and "M5"), so the opening values reveal which of
    // the two the dialog has read.
    for (int id : {5, 6, 7, 8, 9}) {
        g_pUnitDataOpt->setName(id, QString("U%1").arg(id));
        g_pUnitDataOpt->setCareer(id, QString("UC%1").arg(id));
        g_pUnitDataOpt->setOther(id, QString("UO%1").arg(id));
        if (bound.contains(id)) {
            MeetingTest::addMember(100 + id, QString("M%1").arg(id), id);
            g_pMemberMgr->memberBySeat(id)->m_strCareer = QString("Career%1").arg(id);
            g_pMemberMgr->memberBySeat(id)->m_strOther = QString("Other%1").arg(id);
        }
    }
    m_pScene->clearSelection();
    for (int id : seats)
        seat(id)->setSelected(true);

    CDlgEditVfd dlg;
    QCOMPARE(QStringList({dlg.nameEdit()->text(), dlg.positionEdit()->text(), dlg.seatInfoEdit()->text()}), shown);
    dlg.nameEdit()->setText("Ab");
    dlg.positionEdit()->setText("Cd");
    dlg.seatInfoEdit()->setText("Ef");
    QList<QByteArray> written =
        HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg.okButton(), Qt::LeftButton); });

    // One member info frame per seat, name and position padded to 16 bytes.
    QList<QByteArray> expected;
    // The seat info "Ef" is stored but is not part of the frame. After the length 00 26 come 38
    // bytes: 4 of head, 16 for the name, 16 for the position and 2 to close.
    for (int id : seats)
        expected << hex("00 26 03 00 00") + QByteArray(1, char(id)) + QByteArray("Ab") + QByteArray(14, '\0')
                + QByteArray("Cd") + QByteArray(14, '\0') + hex("FC FC");
    // Both lists are sorted because the order in which seats are served is not part of this check.
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(written, expected);
    for (int id : seats) {
        QCOMPARE(g_pUnitDataOpt->name(id), QString("Ab"));
        QCOMPARE(g_pUnitDataOpt->other(id), QString("Ef"));
        // A seat without a member gives null here, and then the unit's data is what is checked.
        if (CMember* m = g_pMemberMgr->memberBySeat(id)) {
            QCOMPARE(m->m_strName, QString("Ab"));
            QCOMPARE(m->m_strCareer, QString("Cd"));
            QCOMPARE(m->m_strOther, QString("Ef"));
        }
    }

    // n bound seats give n member steps, the last holding all, then one
    // step for the seats without a member.
    const auto& actions = m_pScene->m_history.actions();
    // Counts the selected seats that have a member. For seats 5 and 6 with a member at 5, n is 1
    // and two steps are expected; for three bound seats n is 3 and there are four.
    const int n = int(bound.size() > 0 ? std::count_if(seats.begin(), seats.end(),
                                                       [&bound](int id) { return bound.contains(id); })
                                       : 0);
    QCOMPARE(int(actions.size()), n + 1);
    for (int i = 0; i < n; ++i) {
        auto* step = dynamic_cast<CAction_MemberInfo*>(actions[size_t(i)]);
        QVERIFY(step);
        // The member steps build up: with three bound seats they hold 1, 2 and 3 members.
        QCOMPARE(int(step->m_newInfo.size()), i + 1);
    }
    auto* seatStep = dynamic_cast<CAction_EditVDF*>(actions.back());
    QVERIFY(seatStep);
    // The final step is recorded even when it has nothing to hold: three bound seats or an empty
    // selection give a size of 0.
    QCOMPARE(int(seatStep->m_newInfo.size()), int(seats.size()) - n);
    // The steps hold the members: drop them before the members go.
    m_pScene->m_history.clear();
    MeetingTest::clearMembers();
}

void TestNetAndNameCards::cancelChangesNothing()
{
    g_pUnitDataOpt->clear();
    g_pUnitDataOpt->setName(6, "U6");
    seat(6)->setSelected(true);
    CDlgEditVfd dlg;
    dlg.nameEdit()->setText("Changed");
    const QList<QByteArray> written =
        HostLink::framesOf(m_host, [&] { QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton); });
    QCOMPARE(written, QList<QByteArray>());
    QCOMPARE(g_pUnitDataOpt->name(6), QString("U6"));
    // init() has emptied the history, so a step found here could only come from the cancelled
    // dialog.
    QCOMPARE(m_pScene->m_history.count(), 0);
}

QTEST_MAIN(TestNetAndNameCards)
#include "tst_netandnamecards.moc"
