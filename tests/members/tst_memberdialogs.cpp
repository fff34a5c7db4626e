// The member dialogs against a real main window and the test host over TCP:
// editing, deleting with undo, seat binding, card reports and binding all
// seats from the seat-person table.

#include "peers/CTestHost.h"
#include "support/KelTestSupport.h"
#include "support/MemberViews.h"
#include "support/PromptAnswers.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/CUnitDataOpt.h"
#include "members/CAction_AddMemberPhoto.h"
#include "members/CAction_LinkMember.h"
#include "members/CAction_MemberInfo.h"
#include "members/CDlgAlterMember.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgBrowsePhoto.h"
#include "members/CDlgLinkMember.h"
#include "members/CMember.h"
#include "members/CMemberAction.h"
#include "members/CMemberMgr.h"
#include "members/CMyListWidget.h"
#include "members/CTwtPersonInfo.h"
#include "members/MemberActions.h"
#include "members/PersonPictureDelegate.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "support/TestHelpers.h"
#include "tools/CAction_Size.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The test host listens on this address and the host ini names it, so both ends take it from this
// one constant.
const QString kAddress = KelTest::loopbackAddress(41);

using KelTest::hex;

// Builds a 16-byte text field of a member frame: "53" becomes the byte 53 followed by 15 zero
// bytes. The input may hold at most 16 bytes; a longer one is not cut, so the frame built from it
// would have the wrong length.
QByteArray padded16(const char* hexText)
{
    QByteArray b = hex(hexText);
    b.append(QByteArray(16 - b.size(), '\0'));
    return b;
}

// Keeps the order of the list, so comparing the result checks the order of the members as well as
// which ones are there.
QStringList names(const QList<CMember*>& members)
{
    QStringList n;
    for (const CMember* m : members)
        n << m->m_strName;
    return n;
}

// One flat colour fills the picture, so a single pixel read back later tells which source a photo
// came from. A failing QVERIFY here marks the test as failed but returns only from this helper;
// the caller runs on.
void writePng(const QString& path, const QColor& colour)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

}

// Runs every test against one main window and one TCP connection, both made in initTestCase() and
// kept to the end. init() gives each test a new page and empties the members, unit data, messages
// and received frames, so counts start at zero and no test depends on the one before. Message
// boxes and dialogs are answered by handlers that reach the test through m_messages and m_answer.
// A test acts on a dialog, then checks the member list, the seat table, the undo history and the
// frames the host received.
class TestMemberDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cardReportSeatsTheMember();
    void editOkSendsTheMemberFrame();
    void editOfAnUnboundMemberSendsNothing();
    void blankNameIsRefused();
    void editFromTheBrowserShowsTheNewName();
    void deleteWithUndoAndRedo();
    void browserSwallowsOtherKeys();
    void importIsRecorded();
    void linkDialogMovesAMember();
    void linkDialogNeedsOneSeatAndOneIcon();
    void clearDropsMemberStepsFromEveryPage();
    void droppedDeletionFreesItsMembers();

    void seatRowsAndBinding_data();
    void seatRowsAndBinding();
    void bindingCopiesPicturesIn();
    void bindingLeavesNoOlderMemberStep();
    void bindPersonReportsTheResult();
    void pictureChoiceFillsTheRow();
    void entryPointsForTheShell();

private:
    CArrangeScene* scene() const { return m_win->scene(); }
    CActionHistory& history() const { return scene()->m_history; }
    CMember* member(const QString& name, int seat = 0);
    // Sends a member frame for unit 3998 and waits for it: whatever was sent
    // before it has arrived by then.
    void syncHost();
    QList<QByteArray> memberFrames() const;
    CArrangeView* page(int kind, const QList<int>& seatIds);

    QTemporaryDir m_dir;
    // Built on m_dir and declared after it, so it would also be destroyed before the directory it
    // uses.
    std::unique_ptr<KelTest::EditingWindow> m_win;
    // Owned by this class and deleted in cleanupTestCase(), once the client socket has been
    // aborted.
    CTestHost* m_pHost = nullptr;
    // Title and text of each message box shown since init(). pictureChoiceFillsTheRow() also puts
    // the caption and filter of the file chooser here.
    QList<std::pair<QString, QString>> m_messages;
    // Plays the user for a dialog that would otherwise wait for input. While it is empty, a dialog
    // comes back at once with the result it already has.
    std::function<void(QDialog*)> m_answer;
    // Views made by page(). They have no parent, so cleanup() deletes them.
    QList<CArrangeView*> m_pages;
};

void TestMemberDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_win = std::make_unique<KelTest::EditingWindow>(m_dir);
    KelTest::writeLoopbackHostIni(m_dir.path(), kAddress);
    // The ini must be written before this call, or the host would not take up the loopback address
    // that the next line checks.
    g_pHost->loadSettings();
    QCOMPARE(g_pHost->m_strHostIP, kAddress);
    // Pinned here because the tests compare whole frames byte for byte and must not depend on the
    // mode left by the settings.
    g_pHost->m_nVfdSendMode = 0;
    m_pHost = new CTestHost;
    m_pHost->setLifetime(240000);
    QVERIFY(m_pHost->listen(kAddress));
    g_pHost->connectHost();
    // Each end learns of the connection in its own turn of the event loop, so both are waited for
    // before a test may send in either direction.
    QTRY_VERIFY_WITH_TIMEOUT(m_pHost->isConnected(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(g_pHost->m_socket.state() == QAbstractSocket::ConnectedState, 10000);
    // Boxes are recorded and answered with 0 without being shown. deleteWithUndoAndRedo() relies
    // on that answer to let the deletion go ahead.
    KelTest::answerBoxes([this](const QString& title, const QString& text, const QStringList&) {
        m_messages.append({title, text});
        return 0;
    });
    // Takes the place of the modal loop: m_answer works the dialog directly and the caller gets
    // the result that leaves behind. An untouched dialog reports 0, which is Rejected.
    Prompts::setDialogRunner([this](QDialog* dialog) {
        if (m_answer)
            m_answer(dialog);
        return int(dialog->result());
    });
}

// The handlers capture this object, so the defaults go back in first. Members are cleared while
// the window still exists, and the socket is aborted before the host at its other end is deleted.
void TestMemberDialogs::cleanupTestCase()
{
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
    g_pHost->m_socket.abort();
    delete m_pHost;
    m_win.reset();
}

void TestMemberDialogs::init()
{
    KelTest::resetEditingState();
    // The new page becomes the current one, so scene() and history() give each test a scene and an
    // undo history of its own.
    m_win->addPage(QStringLiteral("page"));
    g_pMemberMgr->clear();
    g_pUnitDataOpt->clear();
    m_messages.clear();
    m_answer = nullptr;
    m_pHost->clearFrames();
}

void TestMemberDialogs::cleanup()
{
    // File handlers set by a test capture its local variables by reference, so none may stay in
    // place after the test returns.
    KelTest::cancelFileChoosers();
    g_pMemberMgr->clear();
    qDeleteAll(m_pages);
    m_pages.clear();
}

// Goes straight to the manager, which records no undo step and sends no frame; what a test finds
// there later comes from its own action. Seat 0 means not seated. The career is derived from the
// name: "A" gets "A post".
CMember* TestMemberDialogs::member(const QString& name, int seat)
{
    CMember* m = g_pMemberMgr->createMember();
    m->m_strName = name;
    m->m_strCareer = name + QStringLiteral(" post");
    g_pMemberMgr->linkMember(seat, m);
    return m;
}

// TCP keeps the order of what is sent, so once this frame is in, a missing earlier frame was
// really not sent. 3998 is 0F 9E and "S" is 53 in the expected bytes. The wait asks for exactly
// one such frame since init(), so a second call in the same test would time out.
void TestMemberDialogs::syncHost()
{
    const QByteArray sentinel = hex("00 26 03 00 0F 9E") + padded16("53") + padded16("") + hex("FC FC");
    g_pHost->sendMemberInfo(3998, QStringLiteral("S"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(m_pHost->countFrames(sentinel) == 1, 10000);
}

// A member frame is 6 bytes of head, two 16-byte fields and 2 closing bytes, 40 in all, with 03 as
// its third byte. The frame from syncHost() has the same shape and is left out by its unit number.
QList<QByteArray> TestMemberDialogs::memberFrames() const
{
    QList<QByteArray> frames;
    for (const QByteArray& f : m_pHost->frameBytes())
        if (f.size() == 40 && uchar(f.at(2)) == 0x03 && !f.startsWith(hex("00 26 03 00 0F 9E")))
            frames.append(f);
    return frames;
}

// Makes a page outside the main window, with one seat per entry at x = 60, 120, 180 and so on. An
// entry of 0 adds a seat but gives it no ID. Seats added later lie on top of earlier ones, which
// decides the order in which binding visits them.
CArrangeView* TestMemberDialogs::page(int kind, const QList<int>& seatIds)
{
    auto* view = new CArrangeView(nullptr);
    m_pages.append(view);
    view->arrangeScene()->m_nPageKind = kind;
    int x = 0;
    for (int id : seatIds) {
        CArrangeSeat* seat = view->arrangeScene()->addSeat(QPointF(x += 60, 40));
        if (id != 0)
            view->arrangeScene()->setSeatId(id, seat);
    }
    return view;
}

void TestMemberDialogs::cardReportSeatsTheMember()
{
    CMember* occupant = member("Occupant", 12);
    CMember* holder = member("Holder");
    // The ID is set by hand so that the report below can name it with fixed bytes.
    holder->m_nId = 7;
    // The bytes 00 0C are seat 12 and 00 07 is member ID 7. The seat is taken already, so the
    // report has to unseat the occupant as well as seat the holder.
    m_pHost->send(hex("03 00 00 0C 00 07 FC FC"));
    QTRY_COMPARE_WITH_TIMEOUT(g_pMemberMgr->memberBySeat(12), holder, 10000);
    QCOMPARE(holder->m_nSeatId, 12);
    QCOMPARE(occupant->m_nSeatId, 0);

    // Unit 4000 and an unknown ID change nothing; the last report shows that
    // the two before it have been handled.
    m_pHost->send(hex("03 00 0F A0 00 07 FC FC"));
    // 0x63 is ID 99, which neither member has; the report before it names unit 4000 as 0F A0.
    m_pHost->send(hex("03 00 00 0C 00 63 FC FC"));
    m_pHost->send(hex("03 00 00 0E 00") + QByteArray(1, char(occupant->m_nId)) + hex("FC FC"));
    QTRY_COMPARE_WITH_TIMEOUT(g_pMemberMgr->memberBySeat(14), occupant, 10000);
    QCOMPARE(g_pMemberMgr->memberBySeat(12), holder);
    QCOMPARE(holder->m_nSeatId, 12);
}

void TestMemberDialogs::editOkSendsTheMemberFrame()
{
    CMember* m = member(QString::fromUtf8("张三"), 12);
    m->m_strCareer = QString::fromUtf8("主任");
    m->m_strOther = QStringLiteral("old info");
    // The 0 is a position in the member list, not a seat or an ID; the name shown below confirms
    // which member was picked.
    CDlgAlterMember dialog(0, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Person Information"));
    QCOMPARE(dialog.m_pNameEdit->text(), QString::fromUtf8("张三"));
    // The blanks around all three texts must be gone from the member, the unit data and the frame
    // after OK.
    dialog.m_pNameEdit->setText(QString::fromUtf8("  李四 "));
    dialog.m_pPositionEdit->setText(QString::fromUtf8(" 主任"));
    dialog.m_pSeatInfoEdit->setText(QString::fromUtf8(" 3排 "));
    dialog.okClicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m->m_strName, QString::fromUtf8("李四"));
    QCOMPARE(m->m_strOther, QString::fromUtf8("3排"));
    // The frame carries seat 12 as 00 0C, then name and position in GBK, two bytes for each
    // Chinese character: C0 EE CB C4 is the new name. The seat info is stored but is not part of
    // the frame.
    const QByteArray expected = hex("00 26 03 00 00 0C") + padded16("C0 EE CB C4") + padded16("D6 F7 C8 CE") + hex("FC FC");
    syncHost();
    QCOMPARE(memberFrames(), QList<QByteArray>({expected}));
    QCOMPARE(g_pUnitDataOpt->name(12), QString::fromUtf8("李四"));
    QCOMPARE(g_pUnitDataOpt->career(12), QString::fromUtf8("主任"));
    QCOMPARE(g_pUnitDataOpt->other(12), QString::fromUtf8("3排"));

    QCOMPARE(history().actions().back()->m_strText, QStringLiteral("Change MemberInfo"));
    // The step holds the member's old name and career. The seat info and the unit data are outside
    // it, so both still show the edited values after undo.
    history().undo();
    QCOMPARE(m->m_strName, QString::fromUtf8("张三"));
    QCOMPARE(m->m_strCareer, QString::fromUtf8("主任"));
    QCOMPARE(m->m_strOther, QString::fromUtf8("3排"));
    QCOMPARE(g_pUnitDataOpt->name(12), QString::fromUtf8("李四"));
    history().redo();
    QCOMPARE(m->m_strName, QString::fromUtf8("李四"));
}

void TestMemberDialogs::editOfAnUnboundMemberSendsNothing()
{
    CMember* m = member("Free");
    CDlgAlterMember dialog(0, nullptr);
    dialog.m_pNameEdit->setText("Renamed");
    dialog.okClicked();
    QCOMPARE(m->m_strName, QStringLiteral("Renamed"));
    // Without this wait the check for no frames could pass simply because a frame had not arrived
    // yet.
    syncHost();
    QVERIFY(memberFrames().isEmpty());
    QCOMPARE(g_pUnitDataOpt->name(0), QString());
}

// Blanks alone are trimmed to an empty name, so OK warns and leaves the member, the dialog result
// and the history as they were.
void TestMemberDialogs::blankNameIsRefused()
{
    CMember* m = member("Kept", 4);
    const int steps = history().count();
    CDlgAlterMember dialog(0, nullptr);
    dialog.m_pNameEdit->setText("   ");
    dialog.okClicked();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, QStringLiteral("Warning"));
    QCOMPARE(m_messages.at(0).second, QStringLiteral("Name cann't empty"));
    QCOMPARE(m->m_strName, QStringLiteral("Kept"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(history().count(), steps);
}

void TestMemberDialogs::editFromTheBrowserShowsTheNewName()
{
    member("A");
    member("B");
    CDlgBrowsePhoto browser;
    // Runs in place of the editor's modal loop, while sl_itemDoubleClicked() below is still
    // waiting for it. The browser can refresh its row only after this has accepted the edit.
    m_answer = [](QDialog* dialog) {
        auto* edit = qobject_cast<CDlgAlterMember*>(dialog);
        QVERIFY(edit);
        QVERIFY(edit->isModal());
        edit->m_pNameEdit->setText("B2");
        edit->okClicked();
    };
    browser.sl_itemDoubleClicked(MemberViews::index(browser.m_pListWidget, 1));
    QCOMPARE(MemberViews::text(browser.m_pListWidget, 1), QStringLiteral("B2"));
    QCOMPARE(g_pMemberMgr->memberAt(1)->m_strName, QStringLiteral("B2"));
}

void TestMemberDialogs::deleteWithUndoAndRedo()
{
    member("A");
    // Keys are kept instead of pointers for the members to be deleted: deletion ends the CMember
    // objects, and undo brings members back that only the key can identify. F survives, so its
    // pointer stays usable throughout.
    const MemberKey b = member("B", 3)->key();
    CMember* c = member("C");
    member("D");
    const MemberKey e = member("E", 8)->key();
    CMember* f = member("F", 9);
    c->m_nSeatId = 9; // stale: the table gives seat 9 to F
    const MemberKey cKey = c->key();
    CDlgBrowsePhoto browser;
    QCOMPARE(MemberViews::rows(browser.m_pListWidget), 6);
    const int steps = history().count();
    // With an empty selection the key must neither ask nor record a step.
    QTest::keyClick(&browser, Qt::Key_Delete); // nothing selected
    QCOMPARE(history().count(), steps);
    QVERIFY(m_messages.isEmpty());
    // The rows are B, E and C, picked out of list order on purpose: the deletion has to cope with
    // positions that are not ascending, and the restored order is checked below.
    MemberViews::select(browser.m_pListWidget, {1, 4, 2});
    QTest::keyClick(&browser, Qt::Key_Delete);
    // Asked first, naming how many go and that two of them are seated.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().first, QStringLiteral("Delete Members"));
    QVERIFY2(m_messages.first().second.contains(QStringLiteral("Delete 3 member(s)?")),
             qPrintable(m_messages.first().second));

    QCOMPARE(names(g_pMemberMgr->m_listMembers), QStringList({"A", "D", "F"}));
    QStringList icons;
    for (int i = 0; i < MemberViews::rows(browser.m_pListWidget); ++i)
        icons << MemberViews::text(browser.m_pListWidget, i);
    QCOMPARE(icons, QStringList({"A", "D", "F"}));
    QCOMPARE(g_pMemberMgr->memberBySeat(3), nullptr);
    QCOMPARE(g_pMemberMgr->memberBySeat(8), nullptr);
    // C also claimed seat 9, but the seat table decides; deleting C must not unseat F.
    QCOMPARE(g_pMemberMgr->memberBySeat(9), f);
    QCOMPARE(f->m_nSeatId, 9);
    QCOMPARE(history().count(), steps + 1);
    QCOMPARE(history().actions().back()->m_strText, QStringLiteral("Delete Member Photo"));

    // One Ctrl+Z on the page brings them back, each on its seat again.
    QTest::keyClick(m_win->view(), Qt::Key_Z, Qt::ControlModifier);
    // Restored members go to the end of the list, in their old list order B, C, E and not in the
    // order selected.
    QCOMPARE(names(g_pMemberMgr->m_listMembers.mid(0, 3)), QStringList({"A", "D", "F"}));
    QCOMPARE(names(g_pMemberMgr->m_listMembers.mid(3)), QStringList({"B", "C", "E"}));
    QVERIFY(g_pMemberMgr->memberBySeat(3) && g_pMemberMgr->memberBySeat(8));
    QCOMPARE(g_pMemberMgr->memberBySeat(3)->key(), b);
    QCOMPARE(g_pMemberMgr->memberBySeat(8)->key(), e);
    QCOMPARE(g_pMemberMgr->memberBySeat(9), f);
    // C gets back the seat number it carried when deleted, although the table still gives seat 9
    // to F.
    QCOMPARE(g_pMemberMgr->store().member(cKey)->m_nSeatId, 9);

    QTest::keyClick(m_win->view(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(names(g_pMemberMgr->m_listMembers), QStringList({"A", "D", "F"}));
    QCOMPARE(g_pMemberMgr->memberBySeat(3), nullptr);
    QCOMPARE(g_pMemberMgr->memberBySeat(8), nullptr);
    QCOMPARE(g_pMemberMgr->memberBySeat(9), f);
}

// A plain QDialog closes on Escape and may press its default button on Return. The browser takes
// both keys without effect and closes by its button. It has to be on screen first, or the
// visibility checks would prove nothing.
void TestMemberDialogs::browserSwallowsOtherKeys()
{
    member("A");
    CDlgBrowsePhoto browser;
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTest::keyClick(&browser, Qt::Key_Escape);
    QTest::keyClick(&browser, Qt::Key_Return);
    QVERIFY(browser.isVisible());
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
    browser.m_pBtnClose->click();
    QVERIFY(!browser.isVisible());
}

void TestMemberDialogs::importIsRecorded()
{
    const QString picture = m_dir.filePath("guest.png");
    writePng(picture, Qt::yellow);
    // Answers the file chooser that the import button opens, so no real one appears.
    Prompts::setFileHandler([&](const Prompts::FileQuestion&) { return QStringList({picture}); });
    member("A");
    CDlgBrowsePhoto browser;
    browser.m_pBtnImport->click();
    QCOMPARE(MemberViews::rows(browser.m_pListWidget), 2);
    // The member is named after the file without its ending, and the photo folder holds the
    // picture as guest.jpg although the source is a PNG.
    QCOMPARE(MemberViews::text(browser.m_pListWidget, 1), QStringLiteral("guest"));
    QVERIFY(!MemberViews::icon(browser.m_pListWidget, 1).isNull());
    QCOMPARE(history().actions().back()->m_strText, QStringLiteral("Add Member Photo"));
    // Undo takes the import's photo file aside with its member; redo puts
    // both back.
    history().undo();
    QCOMPARE(names(g_pMemberMgr->m_listMembers), QStringList({"A"}));
    QVERIFY(!QFile::exists(g_strPhotoDir + "guest.jpg"));
    history().redo();
    QCOMPARE(names(g_pMemberMgr->m_listMembers), QStringList({"A", "guest"}));
    QVERIFY(QFile::exists(g_strPhotoDir + "guest.jpg"));
}

void TestMemberDialogs::linkDialogMovesAMember()
{
    CArrangeSeat* seat3 = scene()->addSeat({60, 60});
    scene()->setSeatId(3, seat3);
    CArrangeSeat* seat12 = scene()->addSeat({160, 60});
    scene()->setSeatId(12, seat12);
    CMember* a = member("A", 3);
    a->m_strOther = "row 2";
    CMember* b = member("B", 12);
    seat12->setSelected(true);

    // Created on the heap because the dialog deletes itself after a successful link; the QPointer
    // shows when that has happened.
    QPointer<CDlgLinkMember> dialog = new CDlgLinkMember(nullptr);
    QCOMPARE(MemberViews::rows(dialog->m_pListWidget), 2);
    MemberViews::select(dialog->m_pListWidget, {0});
    dialog->sl_ok();
    // A leaves seat 3 for seat 12 and B, who sat there, becomes unseated. One member has one seat
    // and one seat has one member.
    QCOMPARE(g_pMemberMgr->memberBySeat(12), a);
    QCOMPARE(g_pMemberMgr->memberBySeat(3), nullptr);
    QCOMPARE(b->m_nSeatId, 0);
    QCOMPARE(g_pUnitDataOpt->name(12), QStringLiteral("A"));
    QCOMPARE(g_pUnitDataOpt->career(12), QStringLiteral("A post"));
    QCOMPARE(g_pUnitDataOpt->other(12), QStringLiteral("row 2"));
    QVERIFY(seat12->toolTip().contains(QStringLiteral("A post")));
    syncHost();
    // One frame only, for seat 12: the seat A left causes none. 41 is "A" and 41 20 70 6F 73 74 is
    // "A post".
    QCOMPARE(memberFrames(), QList<QByteArray>({hex("00 26 03 00 00 0C") + padded16("41")
                                                + padded16("41 20 70 6F 73 74") + hex("FC FC")}));
    // A deferred delete is carried out only when its event is delivered, so it is pushed through
    // here before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);

    QCOMPARE(history().actions().back()->m_strText, QStringLiteral("Change Seat Mer"));
    // The step deals with seat 12 alone: B returns to it and A ends up unseated, not back on seat
    // 3.
    history().undo();
    QCOMPARE(g_pMemberMgr->memberBySeat(12), b);
    QCOMPARE(a->m_nSeatId, 0);
    QCOMPARE(g_pMemberMgr->memberBySeat(3), nullptr);
    history().redo();
    QCOMPARE(g_pMemberMgr->memberBySeat(12), a);
    QCOMPARE(b->m_nSeatId, 0);
}

// Tries three selections that must be refused, namely a shape, two items, and a seat with no icon,
// on one dialog that has to stay open. The valid double click at the end shows that the same
// dialog still works after the refusals.
void TestMemberDialogs::linkDialogNeedsOneSeatAndOneIcon()
{
    CArrangeSeat* seat = scene()->addSeat({60, 60});
    scene()->setSeatId(5, seat);
    auto* rect = new CArrangeRect;
    scene()->addItem(rect);
    member("A");
    const int steps = history().count();
    QPointer<CDlgLinkMember> dialog = new CDlgLinkMember(nullptr);
    dialog->show();
    // A selected item that is not a seat.
    rect->setSelected(true);
    MemberViews::select(dialog->m_pListWidget, {0});
    dialog->sl_ok();
    // Two items.
    seat->setSelected(true);
    dialog->sl_ok();
    // The seat alone, but no icon.
    rect->setSelected(false);
    dialog->m_pListWidget->clearSelection();
    dialog->sl_ok();
    QCOMPARE(g_pMemberMgr->memberBySeat(5), nullptr);
    QCOMPARE(history().count(), steps);
    // Delivers any pending delete, so that a dialog which had wrongly scheduled its own end would
    // be gone by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog && dialog->isVisible());
    // A double click (which selects the icon) binds at once.
    MemberViews::select(dialog->m_pListWidget, {0});
    dialog->sl_itemDoubleClicked(MemberViews::index(dialog->m_pListWidget, 0));
    QCOMPARE(g_pMemberMgr->memberBySeat(5), g_pMemberMgr->memberAt(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);
}

void TestMemberDialogs::clearDropsMemberStepsFromEveryPage()
{
    CArrangeScene* first = scene();
    CMember* a = member("A");
    // Actions enter the current page's history on construction, so the pointer need not be kept.
    // The two size steps enclose the member step to show that only the member step is removed.
    new CAction_Size({}, {});
    new CAction_MemberInfo({{a, {"A", "", ""}}}, {{a, {"A2", "", ""}}});
    new CAction_Size({}, {});
    first->m_history.undo(); // the index sits between the steps
    m_win->addPage(QStringLiteral("second"));
    // Recorded on the second page, since that is now the current one. Clearing must therefore
    // reach histories of pages that are not in front.
    new CAction_LinkMember({{nullptr, 4}}, {{a, 4}});
    QCOMPARE(CMemberAction::liveCount(), 2);

    g_pMemberMgr->clear();
    QCOMPARE(CMemberAction::liveCount(), 0);
    QCOMPARE(scene()->m_history.count(), 0);
    QCOMPARE(first->m_history.count(), 2);
    // Before the clear the index was 2 of 3. The removed step lay below it, so the index drops to
    // 1 and still points between the two size steps.
    QCOMPARE(first->m_history.index(), 1);
    QStringList texts;
    first->m_history.undoTexts(texts);
    QCOMPARE(texts, QStringList({"Set Item Size"}));
    // A member made now gets ID 2 again; no step can reach it or the old one.
    CMember* fresh = member("fresh");
    QCOMPARE(fresh->m_nId, 2);
    // Walks the whole remaining history. Had the edit step stayed, its redo would have found the
    // reused ID 2 and named the new member "A2".
    first->m_history.undo();
    first->m_history.redo();
    first->m_history.redo();
    QCOMPARE(fresh->m_strName, QStringLiteral("fresh"));
}

// A deletion the history drops ends nothing more: its members ended when
// they were deleted, their photo files stay in the photo folder (the saved
// meeting may still name them), and their seats stay free.
void TestMemberDialogs::droppedDeletionFreesItsMembers()
{
    writePng(g_strPhotoDir + "gone.jpg", Qt::red);
    CMember* doomed = member("doomed", 6);
    doomed->m_strPhotoName = "gone.JPG";
    // Turns null when the member object is destroyed, which must happen at the deletion and not
    // only when the step is dropped.
    QPointer<CMember> watch(doomed);
    {
        CDlgBrowsePhoto browser;
        MemberViews::select(browser.m_pListWidget, {0});
        browser.sl_delete();
    }
    QVERIFY(!watch);
    QVERIFY(QFile::exists(g_strPhotoDir + "gone.jpg"));
    const int live = CMemberAction::liveCount();
    // As many newer steps as the history holds push the deletion, which is older, out of it. The
    // live count falls by exactly that one step.
    for (int i = 0; i < CActionHistory::kMaxActions; ++i)
        new CAction_Size({}, {});
    QCOMPARE(CMemberAction::liveCount(), live - 1);
    QVERIFY(QFile::exists(g_strPhotoDir + "gone.jpg"));
    QCOMPARE(g_pMemberMgr->memberBySeat(6), nullptr);
    QVERIFY(g_pMemberMgr->m_listMembers.isEmpty());
}

// Each row gives a page setup, the seat IDs the table should list, the result of bindAll() and the
// members left afterwards. The member "old" made by the test is in none of the lists: binding
// clears the earlier members even in the rows where it returns false.
void TestMemberDialogs::seatRowsAndBinding_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QStringList>("members"); // name@seat in list order
    QTest::newRow("no pages") << "none" << QStringList() << false << QStringList();
    // The second page has seats 1 and 2, yet an empty main page ahead of it leads to no rows and a
    // failed binding.
    QTest::newRow("empty main page first") << "empty first" << QStringList() << false << QStringList();
    // Rows are sorted by ID, but members are made topmost seat first, hence 2, 1, 3. Seat 7 on the
    // vote page and the seat without an ID give neither row nor member.
    QTest::newRow("ids 3 1 2, other kinds passed over")
        << "three" << QStringList({"1", "2", "3"}) << true << QStringList({"P2@2", "P1@1", "P3@3"});
    // Each page brings its own row and its own member. The second P4 takes seat 4 from the first,
    // which is left with seat 0.
    QTest::newRow("one id on two pages")
        << "twice" << QStringList({"4", "4"}) << true << QStringList({"P4@0", "P4@4"});
    // Unlike an empty page, a page holding only a rectangle counts as bound, with nothing to list.
    QTest::newRow("main pages without seats") << "no seats" << QStringList() << true << QStringList();
}

void TestMemberDialogs::seatRowsAndBinding()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, rows);
    QFETCH(bool, bound);
    QFETCH(QStringList, members);
    QList<CArrangeView*> pages;
    if (setup == "empty first") {
        pages << page(PAGE_MAIN, {}) << page(PAGE_MAIN, {1, 2});
    } else if (setup == "three") {
        // Scene items are listed topmost first: 2, 1, 3 as placed below.
        CArrangeView* main = page(PAGE_MAIN, {3, 1, 0, 2});
        pages << page(PAGE_VOTE, {7}) << main;
    } else if (setup == "twice") {
        pages << page(PAGE_MAIN, {4}) << page(PAGE_MAIN, {4});
    } else if (setup == "no seats") {
        CArrangeView* main = page(PAGE_MAIN, {});
        main->arrangeScene()->addItem(new CArrangeRect);
        pages << main;
    }
    if (setup == "three") {
        // Stacking: the seat placed last is on top.
        QList<CArrangeSeat*> seats;
        for (QGraphicsItem* i : pages.last()->arrangeScene()->items())
            if (auto* s = dynamic_cast<CArrangeSeat*>(i))
                seats << s;
        QCOMPARE(seats.first()->m_nSeatId, 2);
    }
    member("old", 1);
    CTwtPersonInfo table;
    table.loadSeats(pages);
    QStringList listed;
    for (int r = 0; r < table.rowCount(); ++r)
        listed << table.item(r, 0)->text();
    QCOMPARE(listed, rows);
    QCOMPARE(table.m_nRowCount, rows.size());
    for (int r = 0; r < table.rowCount(); ++r) {
        // Names come from the seat ID in column 0, so a row matched to the wrong seat shows up as
        // a wrong name@seat pair. Columns 3 and 4 feed career and seat info.
        table.item(r, 2)->setText("P" + table.item(r, 0)->text());
        table.item(r, 3)->setText("post");
        table.item(r, 4)->setText("info");
    }
    QCOMPARE(table.bindAll(pages), bound);
    QStringList result;
    for (CMember* m : g_pMemberMgr->m_listMembers)
        result << QStringLiteral("%1@%2").arg(m->m_strName).arg(m->m_nSeatId);
    QCOMPARE(result, members);
    for (CMember* m : g_pMemberMgr->m_listMembers) {
        // An unseated member, such as the first P4 in the two-page case, has no unit data to
        // compare.
        if (m->m_nSeatId == 0)
            continue;
        QCOMPARE(g_pUnitDataOpt->name(m->m_nSeatId), m->m_strName);
        QCOMPARE(g_pUnitDataOpt->career(m->m_nSeatId), QStringLiteral("post"));
        QCOMPARE(g_pUnitDataOpt->other(m->m_nSeatId), QStringLiteral("info"));
    }
}

// Covers four kinds of picture path in one binding: two files with the same name, a file already
// in the photo folder, and one that does not exist. Rows are sorted by ID, so row 0 is seat 1 and
// row 3 is seat 4; column 6 holds the path.
void TestMemberDialogs::bindingCopiesPicturesIn()
{
    QDir().mkpath(m_dir.filePath("one"));
    QDir().mkpath(m_dir.filePath("two"));
    writePng(m_dir.filePath("one/a.png"), Qt::red);
    writePng(m_dir.filePath("two/a.png"), Qt::green);
    writePng(g_strPhotoDir + "old.jpg", Qt::blue);
    CMember* old = member("old", 9);
    old->m_strPhotoName = "old.JPG";
    QList<CArrangeView*> pages{page(PAGE_MAIN, {1, 2, 3, 4})};
    CTwtPersonInfo table;
    table.loadSeats(pages);
    QCOMPARE(table.rowCount(), 4);
    table.item(0, 6)->setText(m_dir.filePath("one/a.png"));
    table.item(1, 6)->setText(m_dir.filePath("two/a.png"));
    // A picture of the photo folder itself, whose member goes with the clear.
    table.item(2, 6)->setText(g_strPhotoDir + "old.jpg");
    table.item(3, 6)->setText(m_dir.filePath("missing.png"));
    // The missing picture does not fail the binding: seat 4 gets its member without a photo, and
    // one message names the path.
    QVERIFY(table.bindAll(pages));
    // Seats bind topmost first: seat 2 (placed after seat 1) comes first.
    QCOMPARE(g_pMemberMgr->memberBySeat(2)->m_strPhotoName, QStringLiteral("a.JPG"));
    // Seat 2 was first and took the name "a", so the picture of seat 1 is stored under the next
    // free name, a(1). The colours below confirm that neither overwrote the other.
    QCOMPARE(g_pMemberMgr->memberBySeat(1)->m_strPhotoName, QStringLiteral("a(1).JPG"));
    // The threshold leaves room for JPEG loss; a pure colour need not read back as exactly 255.
    QVERIFY(qGreen(QImage(g_strPhotoDir + "a.jpg").pixel(5, 5)) > 200);
    QVERIFY(qRed(QImage(g_strPhotoDir + "a(1).jpg").pixel(5, 5)) > 200);
    QCOMPARE(g_pMemberMgr->memberBySeat(3)->m_strPhotoName, QStringLiteral("old.JPG"));
    QCOMPARE(g_pMemberMgr->memberBySeat(4)->m_strPhotoName, QString());
    QCOMPARE(g_pMemberMgr->memberBySeat(9), nullptr);
    QVERIFY(QFile::exists(g_strPhotoDir + "a.jpg"));
    QVERIFY(QFile::exists(g_strPhotoDir + "a(1).jpg"));
    QImage kept(g_strPhotoDir + "old.jpg");
    // The photo was in the folder before and is used in place under its old name. Clearing its
    // former member must not remove the file, or seat 3 would lose its picture.
    QVERIFY(!kept.isNull());
    QVERIFY(qBlue(kept.pixel(5, 5)) > 200);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.at(0).second.startsWith(m_dir.filePath("missing.png") + "\nImage formats"));
}

void TestMemberDialogs::bindingLeavesNoOlderMemberStep()
{
    CMember* a = member("A", 2);
    const MemberKey aKey = a->key();
    // Two steps that refer to A, so the binding has something older to drop from the history.
    new CAction_MemberInfo({{a, {"A0", "", ""}}}, {{a, {"A", "", ""}}});
    new CAction_AddMemberPhoto({a});
    QList<CArrangeView*> pages{page(PAGE_MAIN, {2})};
    CTwtPersonInfo table;
    table.loadSeats(pages);
    table.item(0, 2)->setText("New");
    QVERIFY(table.bindAll(pages));
    // The binding is the one step left: undoing it brings A back on its
    // seat, and nothing older is there to undo.
    QCOMPARE(history().count(), 1);
    QCOMPARE(history().actions().back()->m_strText, QStringLiteral("Bind Person"));
    QCOMPARE(names(g_pMemberMgr->m_listMembers), QStringList({"New"}));
    QCOMPARE(g_pMemberMgr->memberBySeat(2)->m_strName, QStringLiteral("New"));
    history().undo();
    QCOMPARE(names(g_pMemberMgr->m_listMembers), QStringList({"A"}));
    QCOMPARE(g_pMemberMgr->memberBySeat(2)->key(), aKey);
    QVERIFY(!history().canUndo());
}

void TestMemberDialogs::bindPersonReportsTheResult()
{
    // The window's meeting project has no pages here: binding fails.
    CDlgBindSeatPerson dialog(m_win->window());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Bind Seat Person"));
    QCOMPARE(dialog.m_pBtnBind->text(), QStringLiteral("Bind Person"));
    QVERIFY(!dialog.isModal());
    dialog.m_pBtnBind->click();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).first, QStringLiteral("Prompt Dialog"));
    QCOMPARE(m_messages.at(0).second, QStringLiteral("Bind seat failed,please try again!"));
    // Changing the language must also set the table's column headers again, down to the last one.
    dialog.retranslate();
    QCOMPARE(dialog.m_pTable->horizontalHeaderItem(7)->text(), QStringLiteral("Choice Path"));
}

void TestMemberDialogs::pictureChoiceFillsTheRow()
{
    const QString picture = m_dir.filePath("choice.png");
    writePng(picture, Qt::red);
    QString chosen = picture;
    // Replaces the file chooser. The variable is captured by reference, so emptying it later turns
    // the same handler into a cancelled choice.
    KelTest::answerFiles([&](const QString& caption, const QString&, const QString& filter) {
        m_messages.append({caption, filter});
        return chosen;
    });
    CTwtPersonInfo table;
    table.addSeatRow(5);
    // The seat ID and the choice column cannot be typed into, as one identifies the row and the
    // other acts as a button; the name can be.
    QVERIFY(!(table.item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(table.item(0, 7)->flags() & Qt::ItemIsEditable));
    QVERIFY(table.item(0, 2)->flags() & Qt::ItemIsEditable);
    table.sl_CellClicked(0, 7);
    QCOMPARE(m_messages.at(0).first, QStringLiteral("File Choice"));
    QCOMPARE(table.item(0, 6)->text(), picture);
    // Reads the path the picture column draws from. It has to follow column 6 whether the path was
    // chosen or typed.
    const auto preview = [&table] { return table.item(0, 5)->data(PersonPictureDelegate::kPathRole).toString(); };
    QCOMPARE(preview(), picture);
    chosen.clear();
    // An empty answer means cancelled, and the path already in the row is kept.
    table.sl_CellClicked(0, 7);
    QCOMPARE(table.item(0, 6)->text(), picture);
    table.item(0, 6)->setText("/typed.png");
    QCOMPARE(preview(), QStringLiteral("/typed.png"));
}

void TestMemberDialogs::entryPointsForTheShell()
{
    // "Browse Attendance" runs the browser modally and frees it afterwards.
    QPointer<QDialog> browser;
    int browserRuns = 0;
    m_answer = [&browser, &browserRuns](QDialog* dialog) {
        ++browserRuns;
        QVERIFY(qobject_cast<CDlgBrowsePhoto*>(dialog));
        QVERIFY(dialog->isModal());
        browser = dialog;
    };
    MemberActions::browseAttendance(m_win->window());
    QCOMPARE(browserRuns, 1);
    // Checked without delivering deferred deletes, so the browser must be gone by the time
    // browseAttendance() returns.
    QVERIFY(!browser);

    // "Bound Seat and Person" with one seat: the link dialog, freed on close.
    QPointer<QDialog> link;
    int linkRuns = 0;
    m_answer = [&link, &linkRuns](QDialog* dialog) {
        ++linkRuns;
        QVERIFY(qobject_cast<CDlgLinkMember*>(dialog));
        link = dialog;
        // Closing is what makes the link dialog delete itself; the delete is deferred, so it is
        // delivered before the pointer is checked.
        dialog->close();
    };
    MemberActions::linkSeatMember(m_win->window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(linkRuns, 1);
    QVERIFY(!link);

    // The kept bind window: one per project load, shown without modality.
    QPointer<CDlgBindSeatPerson> first = MemberActions::rebuildBindSeatPersonDialog(m_win->window());
    QCOMPARE(MemberActions::bindSeatPersonDialog(), first.data());
    MemberActions::showBindSeatPersonDialog();
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    // This row marks the window's contents: it must survive hiding and showing again, and be gone
    // in the window that a rebuild creates.
    first->m_pTable->addSeatRow(3);
    first->hide();
    MemberActions::showBindSeatPersonDialog();
    QCOMPARE(first->m_pTable->rowCount(), 1);
    MemberActions::retranslate();
    // A rebuild replaces the kept window and lets the old one go by a deferred delete, so callers
    // must not hold on to the earlier pointer.
    CDlgBindSeatPerson* second = MemberActions::rebuildBindSeatPersonDialog(m_win->window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(second->m_pTable->rowCount(), 0);
    MemberActions::listSeatsForBinding();
    QCOMPARE(second->m_pTable->rowCount(), 0);

    // "Display Name" flips the names on the seats.
    QVERIFY(!g_pMemberMgr->m_bShowName);
    QVERIFY(MemberActions::toggleMemberNames());
    QVERIFY(g_pMemberMgr->m_bShowName);
    QVERIFY(!MemberActions::toggleMemberNames());

    // Opening a package: members go, photos stay.
    writePng(g_strPhotoDir + "pack.jpg", Qt::red);
    member("packed")->m_strPhotoName = "pack.JPG";
    MemberActions::clearMembersForPackage();
    QVERIFY(g_pMemberMgr->m_listMembers.isEmpty());
    QVERIFY(QFile::exists(g_strPhotoDir + "pack.jpg"));
    delete second;
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after it
// or the program would not link.
QTEST_MAIN(TestMemberDialogs)
#include "tst_memberdialogs.moc"
