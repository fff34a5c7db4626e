// An import's undo step holds what the import itself did and nothing more:
// a member card read at a unit while the import works (its slices turn the
// window's events) keeps its binding through the import's Undo and Redo;
// and an import whose seat numbers are held by members of the list asks
// before it takes them, its safe answer keeping them, its Undo giving taken
// seats back. Driven through the real "Import Excel" dialog with workbook
// files and the host's card frame; boxes answer through the seams.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "members/CDlgExcelIn.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/MemberDeletion.h"
#include "members/MemberSlices.h"
#include "platform/widgets/WorkProgress.h"
#include "platform/workbook/Workbook.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QString writeBook(const QString& path, const QList<QStringList>& rows)
{
    auto book = Workbook::create(Workbook::Xlsx);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            bool number = false;
            const double value = rows.at(r).at(c).toDouble(&number);
            if (number)
                book->setNumber(0, r, c, value);
            else if (!rows.at(r).at(c).isEmpty())
                book->setText(0, r, c, rows.at(r).at(c));
        }
    }
    QString error;
    if (!book->saveAs(path, Workbook::Xlsx, &error))
        qWarning() << error;
    return path;
}

QString nameOnSeat(int seatId)
{
    const CMember* m = g_pMemberMgr->memberBySeat(seatId);
    return m ? m->m_strName : QStringLiteral("-");
}

CMember* listed(const QString& name)
{
    for (CMember* m : g_pMemberMgr->m_listMembers)
        if (m->m_strName == name)
            return m;
    return nullptr;
}

// The host's member card frame: the unit's id and the card's member ID.
QByteArray cardFrame(int unitId, int memberId)
{
    QByteArray frame;
    frame.append(char(0x03)).append(char(0x00));
    frame.append(char(unitId >> 8)).append(char(unitId & 0xFF));
    frame.append(char(memberId >> 8)).append(char(memberId & 0xFF));
    frame.append(char(0xFC)).append(char(0xFC));
    return frame;
}

}

class TestImportUndo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void cardReadDuringImportKeepsItsSeat();
    void cardReadDuringDeletionKeepsItsSeat();
    void importOverHeldSeatsAsksFirst_data();
    void importOverHeldSeatsAsksFirst();
    void updatedMembersOverHeldSeats_data();
    void updatedMembersOverHeldSeats();
    void windowTitleToldOncePerStep();
    void seatsOfAHallChangeInSlices_data();
    void seatsOfAHallChangeInSlices();

private:
    CMember* seated(const QString& name, int seatId);
    void undo() { m_main->m_history.undo(); }
    void redo() { m_main->m_history.redo(); }
    // Runs "Add Import" of the rows (name, seat number) in the dialog.
    void addImport(const QList<QStringList>& rows);

    QTemporaryDir m_dir;
    QTemporaryDir m_work;
    std::unique_ptr<MainWindow> m_window;
    CArrangeScene* m_main = nullptr;
    QString m_openAnswer;
    // The held-seats questions asked, and the answer to give: "take", or
    // the box's escape button.
    QList<Prompts::Box> m_heldAsked;
    bool m_bTake = false;
    QStringList m_infos;
};

void TestImportUndo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_work.isValid());
    KelTest::initGlobals(m_dir);
}

void TestImportUndo::init()
{
    MeetingTest::resetMeetingState();
    m_main = MeetingTest::openMeetingEditWithSeats(m_window, {3, 5, 7, 9});
    QVERIFY(m_main);
    m_heldAsked.clear();
    m_infos.clear();
    m_bTake = false;
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        if (KelTest::buttonTexts(box).contains(QStringLiteral("Take the Seats"))) {
            m_heldAsked << box;
            return m_bTake ? 0 : box.escapeButton;
        }
        if (box.icon == QMessageBox::Information)
            m_infos << box.text;
        return 1;
    });
    KelTest::answerFiles([this](const QString&, const QString&, const QString&) { return m_openAnswer; });
}

void TestImportUndo::cleanup()
{
    WorkProgress::setSliceItems(0);
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
    g_pMainWindow = nullptr;
    m_window.reset();
    m_main = nullptr;
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    MeetingTest::resetMeetingState();
}

CMember* TestImportUndo::seated(const QString& name, int seatId)
{
    CMember* m = g_pMemberMgr->createMember();
    m->m_strName = name;
    g_pMemberMgr->linkMember(seatId, m);
    return m;
}

void TestImportUndo::addImport(const QList<QStringList>& rows)
{
    QList<QStringList> sheet{{"Name", "Position", "Seat Number"}};
    for (const QStringList& row : rows)
        sheet << QStringList{row.at(0), QString(), row.at(1)};
    m_openAnswer = writeBook(m_work.filePath(QStringLiteral("members.xlsx")), sheet);
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_window.get());
    dialog->m_pAddButton->click();
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

// Counts the main window's title and unsaved-mark changes: each is a round
// trip to the window manager, and the title's state reads the working
// database's file.
class TitleChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ModifiedChange || event->type() == QEvent::WindowTitleChange)
            ++count;
        return false;
    }
};

// A card read at unit 9 while the import seats its members moves Carla
// there from seat 3. The import's Undo takes its own members off their
// seats and leaves Carla on seat 9; its Redo seats them again, Carla still
// on 9.
void TestImportUndo::cardReadDuringImportKeepsItsSeat()
{
    CMember* carla = seated(QStringLiteral("Carla"), 3);
    const int carlaId = carla->m_nId;
    QVERIFY(carlaId > 0);
    // The card frame reaches the seat through the host link.
    MeetingTest::hostSends(cardFrame(7, carlaId));
    QCOMPARE(nameOnSeat(7), QStringLiteral("Carla"));
    g_pMemberMgr->linkMember(3, carla);
    QCOMPARE(nameOnSeat(3), QStringLiteral("Carla"));

    // Slices of one member, so the window's events turn between them.
    WorkProgress::setSliceItems(1);
    QList<QStringList> rows{{"Ann", "5"}};
    for (int i = 0; i < 12; ++i)
        rows << QStringList{QStringLiteral("Row %1").arg(i), QString::number(20 + i)};
    bool importing = true;
    int readsDuring = 0;
    QTimer card;
    card.setInterval(0);
    connect(&card, &QTimer::timeout, this, [&] {
        // Once the import has listed its members, before it has ended.
        if (!importing || !listed(QStringLiteral("Ann")) || readsDuring > 0)
            return;
        ++readsDuring;
        MeetingTest::hostSends(cardFrame(9, carlaId));
    });
    card.start();
    addImport(rows);
    importing = false;
    card.stop();
    QCOMPARE(readsDuring, 1);
    QVERIFY(m_heldAsked.isEmpty());

    QCOMPARE(nameOnSeat(9), QStringLiteral("Carla"));
    QCOMPARE(nameOnSeat(3), QStringLiteral("-"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("Ann"));
    QCOMPARE(nameOnSeat(31), QStringLiteral("Row 11"));

    undo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
    QCOMPARE(nameOnSeat(9), QStringLiteral("Carla"));
    QCOMPARE(carla->m_nSeatId, 9);
    QCOMPARE(nameOnSeat(3), QStringLiteral("-"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("-"));
    QCOMPARE(nameOnSeat(20), QStringLiteral("-"));

    redo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 14);
    QCOMPARE(nameOnSeat(9), QStringLiteral("Carla"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("Ann"));
    QCOMPARE(nameOnSeat(31), QStringLiteral("Row 11"));
}

// A hall of members deleted at once, in slices; between them a card read
// seats Carla on seat 5, freed by the deletion of Dan. Undo brings the
// deleted members back on their seats, except seat 5, which stays Carla's.
void TestImportUndo::cardReadDuringDeletionKeepsItsSeat()
{
    CMember* carla = seated(QStringLiteral("Carla"), 3);
    QList<CMember*> going{seated(QStringLiteral("Dan"), 5)};
    for (int i = 0; i < 300; ++i)
        going << seated(QStringLiteral("Row %1").arg(i), 100 + i);
    WorkProgress::setSliceItems(1);
    bool deleting = true;
    int readsDuring = 0;
    QTimer card;
    card.setInterval(0);
    connect(&card, &QTimer::timeout, this, [&] {
        // Once Dan has gone, before the deletion has ended.
        if (!deleting || listed(QStringLiteral("Dan")) || readsDuring > 0)
            return;
        ++readsDuring;
        MeetingTest::hostSends(cardFrame(5, carla->m_nId));
    });
    card.start();
    Prompts::setBoxHandler([](const Prompts::Box& box) {
        return box.title == QStringLiteral("Delete Members") ? 0 : box.escapeButton;
    });
    QCOMPARE(MemberDeletion::deleteMembers(m_window.get(), going), 301);
    deleting = false;
    card.stop();
    QCOMPARE(readsDuring, 1);
    QCOMPARE(nameOnSeat(5), QStringLiteral("Carla"));

    undo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 302);
    QCOMPARE(nameOnSeat(5), QStringLiteral("Carla"));
    QCOMPARE(nameOnSeat(3), QStringLiteral("-"));
    QCOMPARE(nameOnSeat(100), QStringLiteral("Row 0"));
    QCOMPARE(nameOnSeat(399), QStringLiteral("Row 299"));
    QCOMPARE(listed(QStringLiteral("Dan"))->m_nSeatId, 0);
    redo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 1);
    QCOMPARE(nameOnSeat(5), QStringLiteral("Carla"));
}

void TestImportUndo::importOverHeldSeatsAsksFirst_data()
{
    QTest::addColumn<QString>("answer");

    QTest::newRow("Take the Seats") << "take";
    QTest::newRow("Escape keeps them") << "escape";
}

// Olga holds seat 3 and Oscar seat 5; Keeper's seat 7 is not in the sheet.
// The sheet seats Ann on 3, Bob on 5 and Cy on the free seat 9.
void TestImportUndo::importOverHeldSeatsAsksFirst()
{
    QFETCH(QString, answer);
    m_bTake = answer == "take";
    CMember* olga = seated(QStringLiteral("Olga"), 3);
    CMember* oscar = seated(QStringLiteral("Oscar"), 5);
    seated(QStringLiteral("Keeper"), 7);

    addImport({{"Ann", "3"}, {"Bob", "5"}, {"Cy", "9"}});

    // Asked once, before anything changed, counting the two seats, and
    // keeping them unless told otherwise.
    QCOMPARE(m_heldAsked.size(), 1);
    const Prompts::Box asked = m_heldAsked.first();
    QVERIFY2(asked.text.contains(QStringLiteral("2 seat")), qPrintable(asked.text));
    QCOMPARE(KelTest::buttonTexts(asked).value(asked.escapeButton), QStringLiteral("Keep Their Seats"));
    QCOMPARE(asked.defaultButton, asked.escapeButton);

    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 6);
    QCOMPARE(nameOnSeat(9), QStringLiteral("Cy"));
    QCOMPARE(nameOnSeat(7), QStringLiteral("Keeper"));
    if (m_bTake) {
        QCOMPARE(nameOnSeat(3), QStringLiteral("Ann"));
        QCOMPARE(nameOnSeat(5), QStringLiteral("Bob"));
        QCOMPARE(olga->m_nSeatId, 0);
        QCOMPARE(oscar->m_nSeatId, 0);
    } else {
        QCOMPARE(nameOnSeat(3), QStringLiteral("Olga"));
        QCOMPARE(nameOnSeat(5), QStringLiteral("Oscar"));
        // The rows that named held seats keep no number that would take
        // the seat at the next load.
        QCOMPARE(listed(QStringLiteral("Ann"))->m_nSeatId, 0);
        QCOMPARE(listed(QStringLiteral("Bob"))->m_nSeatId, 0);
        QCOMPARE(m_infos.size(), 1);
        QVERIFY2(m_infos.first().contains(QStringLiteral("2 row(s) name a seat")), qPrintable(m_infos.first()));
    }

    // Undo gives every seat back to the member who held it.
    undo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 3);
    QCOMPARE(nameOnSeat(3), QStringLiteral("Olga"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("Oscar"));
    QCOMPARE(nameOnSeat(7), QStringLiteral("Keeper"));
    QCOMPARE(nameOnSeat(9), QStringLiteral("-"));
    QCOMPARE(olga->m_nSeatId, 3);
    QCOMPARE(oscar->m_nSeatId, 5);

    redo();
    QCOMPARE(nameOnSeat(3), m_bTake ? QStringLiteral("Ann") : QStringLiteral("Olga"));
    QCOMPARE(nameOnSeat(5), m_bTake ? QStringLiteral("Bob") : QStringLiteral("Oscar"));
    QCOMPARE(nameOnSeat(9), QStringLiteral("Cy"));
    undo();
    QCOMPARE(nameOnSeat(3), QStringLiteral("Olga"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("Oscar"));
}

void TestImportUndo::updatedMembersOverHeldSeats_data()
{
    QTest::addColumn<bool>("take");

    QTest::newRow("Take the Seats") << true;
    QTest::newRow("Keep Their Seats") << false;
}

// Olga holds seat 3 and Oscar seat 5. A second import updates Olga, moving
// her to Oscar's seat, and brings Bob for Olga's seat 3: two held seats. A
// member's own seat is not counted: Oscar's row names his own seat 5.
void TestImportUndo::updatedMembersOverHeldSeats()
{
    QFETCH(bool, take);
    m_bTake = take;
    CMember* olga = seated(QStringLiteral("Olga"), 3);
    CMember* oscar = seated(QStringLiteral("Oscar"), 5);
    // Rows that name listed members update them.
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        const QStringList buttons = KelTest::buttonTexts(box);
        if (buttons.contains(QStringLiteral("Take the Seats"))) {
            m_heldAsked << box;
            return m_bTake ? 0 : box.escapeButton;
        }
        if (buttons.contains(QStringLiteral("Update")))
            return int(buttons.indexOf(QStringLiteral("Update")));
        return box.escapeButton;
    });

    addImport({{"Olga", "5"}, {"Bob", "3"}, {"Oscar", "5"}});
    QCOMPARE(m_heldAsked.size(), 1);
    QVERIFY2(m_heldAsked.first().text.contains(QStringLiteral("2 seat")), qPrintable(m_heldAsked.first().text));
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 3);
    if (take) {
        // Oscar's own row gives him his seat back after Olga's took it.
        QCOMPARE(nameOnSeat(3), QStringLiteral("Bob"));
        QCOMPARE(nameOnSeat(5), QStringLiteral("Oscar"));
        QCOMPARE(olga->m_nSeatId, 0);
    } else {
        QCOMPARE(nameOnSeat(3), QStringLiteral("Olga"));
        QCOMPARE(nameOnSeat(5), QStringLiteral("Oscar"));
        QCOMPARE(listed(QStringLiteral("Bob"))->m_nSeatId, 0);
    }

    undo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 2);
    QCOMPARE(nameOnSeat(3), QStringLiteral("Olga"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("Oscar"));
    QCOMPARE(olga->m_nSeatId, 3);
    QCOMPARE(oscar->m_nSeatId, 5);
}

// Import, Undo and Redo of a hall of seated members tell the main window's
// title of the change once, not once for every seat they bind or free.
void TestImportUndo::windowTitleToldOncePerStep()
{
    constexpr int kRows = 300;
    QList<QStringList> rows;
    for (int i = 0; i < kRows; ++i)
        rows << QStringList{QStringLiteral("Row %1").arg(i), QString::number(100 + i)};
    TitleChanges changes;
    m_window->installEventFilter(&changes);
    addImport(rows);
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), kRows);
    QCOMPARE(nameOnSeat(100 + kRows - 1), QStringLiteral("Row %1").arg(kRows - 1));
    QVERIFY(m_window->isWindowModified());
    QVERIFY2(changes.count <= 4, qPrintable(QString::number(changes.count)));

    changes.count = 0;
    undo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), 0);
    QCOMPARE(nameOnSeat(100), QStringLiteral("-"));
    QVERIFY2(changes.count <= 4, qPrintable(QString::number(changes.count)));
    QVERIFY(m_window->isWindowModified());

    changes.count = 0;
    redo();
    QCOMPARE(g_pMemberMgr->m_listMembers.size(), kRows);
    QCOMPARE(nameOnSeat(100), QStringLiteral("Row 0"));
    QVERIFY2(changes.count <= 4, qPrintable(QString::number(changes.count)));
    QVERIFY(m_window->isWindowModified());
    m_window->removeEventFilter(&changes);
}

void TestImportUndo::seatsOfAHallChangeInSlices_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("undoing");

    QTest::newRow("redo seats the imported members") << false << false;
    QTest::newRow("undo gives taken seats back") << true << true;
}

// Every seat a step binds or frees repaints and retells its seat on the
// pages: Undo and Redo of an import of a hall bind them in slices between
// the window's events, as they take and put its members, never all in one
// turn.
void TestImportUndo::seatsOfAHallChangeInSlices()
{
    QFETCH(bool, held);
    QFETCH(bool, undoing);
    constexpr int kRows = 300;
    m_bTake = true;
    if (held)
        for (int i = 0; i < kRows; ++i)
            seated(QStringLiteral("Holder %1").arg(i), 100 + i);
    QList<QStringList> rows;
    for (int i = 0; i < kRows; ++i)
        rows << QStringList{QStringLiteral("Row %1").arg(i), QString::number(100 + i)};
    addImport(rows);
    QCOMPARE(nameOnSeat(100), QStringLiteral("Row 0"));
    if (!undoing)
        undo();

    WorkProgress::setSliceItems(1);
    int inTurn = 0;
    int mostInTurn = 0;
    int total = 0;
    const QMetaObject::Connection counting =
        connect(g_pMemberMgr, &CMemberMgr::si_seatMemberChanged, this, [&](int) {
            ++total;
            mostInTurn = qMax(mostInTurn, ++inTurn);
        });
    QTimer turns;
    turns.setInterval(0);
    connect(&turns, &QTimer::timeout, this, [&] { inTurn = 0; });
    turns.start();
    if (undoing)
        undo();
    else
        redo();
    turns.stop();
    disconnect(counting);

    const QString expected = held ? QStringLiteral("Holder %1") : QStringLiteral("Row %1");
    QCOMPARE(nameOnSeat(100), expected.arg(0));
    QCOMPARE(nameOnSeat(100 + kRows - 1), expected.arg(kRows - 1));
    QVERIFY2(total >= kRows, qPrintable(QString::number(total)));
    // A slice of members leaves or comes a chunk at a time.
    QVERIFY2(mostInTurn <= 2 * MemberSlices::kChunk, qPrintable(QString::number(mostInTurn)));
}

QTEST_MAIN(TestImportUndo)
#include "tst_importundo.moc"
