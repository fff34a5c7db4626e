// Members that an import brings with seat numbers sit on their seats at
// once: the seat finds its member, its tooltip names it, the due count
// counts it and a sign-in run right after lists it as arrived or absent,
// without saving and loading the project. Driven through the real import
// dialogs with real workbook files; boxes and choosers answer through the
// seams.

#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "app/CMem_OneProject.h"
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "app/MainWindow.h"
#include "members/CDlgBindSeatPerson.h"
#include "members/CDlgExcelIn.h"
#include "members/CDlgExcelOut.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "members/CTwtPersonInfo.h"
#include "meeting/CSignOpt.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "platform/workbook/Workbook.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"

#include <QCheckBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One cell: a number when the text reads as one.
void put(Workbook& book, int row, int column, const QString& text)
{
    bool number = false;
    const double value = text.toDouble(&number);
    if (number)
        book.setNumber(0, row, column, value);
    else if (!text.isEmpty())
        book.setText(0, row, column, text);
}

QString writeBook(const QString& path, Workbook::Format format, const QList<QStringList>& rows)
{
    auto book = Workbook::create(format);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            put(*book, r, c, rows.at(r).at(c));
    QString error;
    if (!book->saveAs(path, format, &error))
        qWarning() << error;
    return path;
}

QString nameOnSeat(int seatId)
{
    const CMember* m = g_pMemberMgr->memberBySeat(seatId);
    return m ? m->m_strName : QStringLiteral("-");
}

}

class TestImportSeating : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void excelImportSeatsAtOnce_data();
    void excelImportSeatsAtOnce();
    void bindWindowImportSeatsAtOnce();
    void importSeatsTheFirstAndLastSeats();
    void exportThenRecoverImportKeepsEverySeat();

private:
    CArrangeSeat* seat(int id) const { return m_main->seatById(id); }
    CMember* seated(const QString& name, int seatId);
    // A sign-in run in which only the given seats sign in.
    CSignRecord* signInRun(const QList<int>& signing);

    QTemporaryDir m_dir;
    QTemporaryDir m_work;
    std::unique_ptr<MainWindow> m_window;
    CArrangeScene* m_main = nullptr;
    QStringList m_infos;
    QStringList m_errors;
    QString m_openAnswer;
};

void TestImportSeating::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_work.isValid());
    KelTest::initGlobals(m_dir);
}

void TestImportSeating::init()
{
    QFile::remove(g_strProjectDir + "project.db");
    MeetingTest::resetMeetingState();
    KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 1; });
    // The meeting: its main seat page with seats 3, 5 and 7 on show, and a
    // vote page with seat 8.
    m_main = MeetingTest::openMeetingEditWithSeats(m_window, {3, 5, 7});
    QVERIFY(m_main);
    CMem_OneProject* project = m_window->meetingProject();
    QCOMPARE(project->m_pageList.size(), 1);
    CArrangeScene* votes = project->newPage(QStringLiteral("Votes"), PAGE_VOTE);
    QVERIFY(votes);
    votes->setSeatId(8, votes->addSeat(QPointF(0, 0)));

    m_infos.clear();
    m_errors.clear();
    // Questions get the no-role answer (the second button), except that
    // "Recover Import" is let replace the list and the import is let take
    // the seats its rows name from the members who hold them.
    Prompts::setBoxHandler([this](const Prompts::Box& box) {
        if (box.icon == QMessageBox::Question && box.title == QStringLiteral("Recover Import"))
            return 0;
        if (KelTest::buttonTexts(box).value(0) == QStringLiteral("Take the Seats"))
            return 0;
        if (box.icon == QMessageBox::Critical)
            m_errors << box.text;
        else if (box.icon == QMessageBox::Information)
            m_infos << box.text;
        return 1;
    });
    KelTest::answerFiles([this](const QString&, const QString&, const QString&) { return m_openAnswer; });
}

void TestImportSeating::cleanup()
{
    KelTest::answerPromptsByDefault();
    g_pMemberMgr->clear();
    g_pMainWindow = nullptr;
    m_window.reset();
    m_main = nullptr;
    g_pUserMgr->m_nCurrentMode = USER_PROJECT;
    MeetingTest::resetMeetingState();
}

CMember* TestImportSeating::seated(const QString& name, int seatId)
{
    CMember* m = g_pMemberMgr->createMember();
    m->m_strName = name;
    g_pMemberMgr->linkMember(seatId, m);
    return m;
}

CSignRecord* TestImportSeating::signInRun(const QList<int>& signing)
{
    g_pSignOpt->reset();
    g_pSignOpt->beginRecord();
    for (int id : signing)
        g_pSignOpt->sl_addOneSign(id);
    g_pSignOpt->finishRecord();
    return g_pSignResults->records.isEmpty() ? nullptr : g_pSignResults->records.last();
}

void TestImportSeating::excelImportSeatsAtOnce_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("arrived");
    QTest::addColumn<QStringList>("absent");

    // Eve takes seat 3 from Old; Bob sits on the vote page's seat 8; no page
    // holds seat 12, yet Cy holds it, as the stored meeting will seat him;
    // Dee has no seat number.
    QTest::newRow("Add Import, xlsx")
        << false << "members.xlsx" << QStringList{"Old", "Keeper", "Ann", "Bob", "Cy", "Dee", "Eve"}
        << QStringList{"Ann"} << QStringList{"Eve", "Keeper", "Bob", "Cy"};
    QTest::newRow("Recover Import, xls")
        << true << "members.xls" << QStringList{"Ann", "Bob", "Cy", "Dee", "Eve"} << QStringList{"Ann"}
        << QStringList{"Eve", "Bob", "Cy"};
}

void TestImportSeating::excelImportSeatsAtOnce()
{
    QFETCH(bool, recover);
    QFETCH(QString, file);
    QFETCH(QStringList, members);
    QFETCH(QStringList, arrived);
    QFETCH(QStringList, absent);

    CMember* old = seated(QStringLiteral("Old"), 3);
    seated(QStringLiteral("Keeper"), 7);
    seat(7)->updateToolTip();
    QVERIFY(seat(7)->toolTip().contains(QStringLiteral("Keeper")));

    m_openAnswer = writeBook(m_work.filePath(file), file.endsWith(".xls") ? Workbook::Xls : Workbook::Xlsx,
                             {{"Name", "Position", "Seat Number"},
                              {"Ann", "Chair", "5"},
                              {"Bob", "Clerk", "8"},
                              {"Cy", "", "12"},
                              {"Dee", "", ""},
                              {"Eve", "", "3"}});
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_window.get());
    QVERIFY(m_errors.isEmpty());
    (recover ? dialog->m_pRecoverButton : dialog->m_pAddButton)->click();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));

    QStringList names;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        names << m->m_strName;
    QCOMPARE(names, members);

    // The seats find their members now.
    QCOMPARE(nameOnSeat(3), QStringLiteral("Eve"));
    QCOMPARE(nameOnSeat(5), QStringLiteral("Ann"));
    QCOMPARE(nameOnSeat(7), recover ? QStringLiteral("-") : QStringLiteral("Keeper"));
    QCOMPARE(nameOnSeat(8), QStringLiteral("Bob"));
    QCOMPARE(nameOnSeat(12), QStringLiteral("Cy"));
    for (const CMember* m : g_pMemberMgr->m_listMembers) {
        if (m->m_strName == "Cy")
            QCOMPARE(m->m_nSeatId, 12);
        if (m->m_strName == "Dee")
            QCOMPARE(m->m_nSeatId, 0);
    }
    if (!recover)
        QCOMPARE(old->m_nSeatId, 0);

    // The seats on show name them in their tooltips; a seat whose member
    // went with the old list names nobody.
    QVERIFY(seat(5)->toolTip().contains(QStringLiteral("Ann")));
    QVERIFY(seat(5)->toolTip().contains(QStringLiteral("Chair")));
    QVERIFY(seat(3)->toolTip().contains(QStringLiteral("Eve")));
    QCOMPARE(seat(7)->toolTip().contains(QStringLiteral("Keeper")), !recover);

    // Everyone is due; a run right after lists the seated members.
    QCOMPARE(g_pSignOpt->expectedCount(), int(members.size()));
    CSignRecord* record = signInRun({5});
    QVERIFY(record);
    QCOMPARE(record->arrivedNames, arrived);
    QCOMPARE(record->absentNames, absent);

    // The closing message counts the members and the one whose seat number
    // is on no page.
    QCOMPARE(m_infos.size(), 1);
    QVERIFY2(m_infos.at(0).contains(QStringLiteral("5 member")), qPrintable(m_infos.at(0)));
    QVERIFY2(m_infos.at(0).contains(QStringLiteral("1 of them")), qPrintable(m_infos.at(0)));
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestImportSeating::bindWindowImportSeatsAtOnce()
{
    seated(QStringLiteral("Old"), 3);
    seat(3)->updateToolTip();
    QVERIFY(seat(3)->toolTip().contains(QStringLiteral("Old")));

    m_openAnswer = writeBook(m_work.filePath("seats.xls"), Workbook::Xls,
                             {{"Seat ID", "People ID", "People Name", "Post", "Seat Info", "Picture Path"},
                              {"5", "1", "Ann", "Chair", "Row 2", ""},
                              {"12", "2", "Cy", "", "", ""},
                              {"7", "3", "Gus", "Clerk", "", ""}});
    CDlgBindSeatPerson dialog(m_window.get());
    dialog.m_pBtnImport->click();
    QCOMPARE(dialog.m_pTable->rowCount(), 3);
    dialog.m_pBtnBind->click();

    QCOMPARE(nameOnSeat(5), QStringLiteral("Ann"));
    QCOMPARE(nameOnSeat(7), QStringLiteral("Gus"));
    QCOMPARE(nameOnSeat(3), QStringLiteral("-"));
    QVERIFY(seat(5)->toolTip().contains(QStringLiteral("Ann")));
    QVERIFY(seat(7)->toolTip().contains(QStringLiteral("Gus")));
    QVERIFY(!seat(3)->toolTip().contains(QStringLiteral("Old")));
    QCOMPARE(g_pSignOpt->expectedCount(), 2);
    CSignRecord* record = signInRun({7});
    QVERIFY(record);
    QCOMPARE(record->arrivedNames, QStringList{"Gus"});
    QCOMPARE(record->absentNames, QStringList{"Ann"});

    // Seat 12 is on no main seat page: its row bound nobody, and the message
    // says so.
    QCOMPARE(m_infos.size(), 1);
    QVERIFY2(m_infos.at(0).startsWith(QStringLiteral("Bind seat success!")), qPrintable(m_infos.at(0)));
    QVERIFY2(m_infos.at(0).contains(QStringLiteral("1 row")), qPrintable(m_infos.at(0)));
}

// Seat numbers at both ends of the range sit on their seats; the number
// just past it (4000) and 0 name no seat, and only 4000 counts as a seat
// number on no page.
void TestImportSeating::importSeatsTheFirstAndLastSeats()
{
    int x = 200;
    for (int id : {1, 3999})
        m_main->setSeatId(id, m_main->addSeat(QPointF(x += 60, 0)));
    QVERIFY(seat(1));
    QVERIFY(seat(3999));
    m_openAnswer = writeBook(m_work.filePath("edges.xlsx"), Workbook::Xlsx,
                             {{"Name", "Position", "Seat Number"},
                              {"Ann", "Chair", "1"},
                              {"Zed", "Clerk", "3999"},
                              {"Past", "", "4000"},
                              {"Nought", "", "0"}});
    QPointer<CDlgExcelIn> dialog = new CDlgExcelIn(m_window.get());
    dialog->m_pAddButton->click();
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));

    QCOMPARE(nameOnSeat(1), QStringLiteral("Ann"));
    QCOMPARE(nameOnSeat(3999), QStringLiteral("Zed"));
    QVERIFY(seat(1)->toolTip().contains(QStringLiteral("Ann")));
    QVERIFY(seat(3999)->toolTip().contains(QStringLiteral("Zed")));
    for (const CMember* m : g_pMemberMgr->m_listMembers) {
        if (m->m_strName == "Past" || m->m_strName == "Nought")
            QCOMPARE(m->m_nSeatId, 0);
    }
    CSignRecord* record = signInRun({3999});
    QVERIFY(record);
    QCOMPARE(record->arrivedNames, QStringList{"Zed"});
    QCOMPARE(record->absentNames, QStringList{"Ann"});
    QCOMPARE(m_infos.size(), 1);
    QVERIFY2(m_infos.at(0).contains(QStringLiteral("4 member")), qPrintable(m_infos.at(0)));
    QVERIFY2(m_infos.at(0).contains(QStringLiteral("1 of them")), qPrintable(m_infos.at(0)));
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

// The member export writes the seat number each member holds, on a page or
// not: "Recover Import" of the exported file gives every member the seat
// the first sheet gave, and the seats hold the same members. openpyxl reads
// the exported seats.
void TestImportSeating::exportThenRecoverImportKeepsEverySeat()
{
    const QList<QStringList> rows{{"Name", "Position", "Seat Number"},
                                  {"Ann", "Chair", "5"},   // the main page
                                  {"Bob", "Clerk", "8"},   // the vote page
                                  {"Cy", "", "12"},        // no page
                                  {"Dee", "", ""},         // no seat
                                  {"Zed", "", "3999"},     // no page, the last seat id
                                  {"Nat", "", "900"}};     // no page
    m_openAnswer = writeBook(m_work.filePath("first.xlsx"), Workbook::Xlsx, rows);
    QPointer<CDlgExcelIn> first = new CDlgExcelIn(m_window.get());
    first->m_pAddButton->click();
    delete first;
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));

    const QString exported = m_work.filePath("exported.xlsx");
    KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return exported; });
    auto* out = new CDlgExcelOut(m_window.get());
    out->m_pPictureBox->setChecked(false);
    out->sl_Output();
    delete out;
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QProcess python;
    python.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
                 {"-c",
                  "import sys, openpyxl\n"
                  "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                  "for name, position, seat in ws.iter_rows(min_row=2, values_only=True):\n"
                  "    print('%s=%s' % (name, int(seat)))\n",
                  exported});
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QStringList written = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QStringList given{"Ann=5", "Bob=8", "Cy=12", "Dee=0", "Zed=3999", "Nat=900"};
    QCOMPARE(written, given);

    m_openAnswer = exported;
    KelTest::answerFiles([this](const QString&, const QString&, const QString&) { return m_openAnswer; });
    QPointer<CDlgExcelIn> again = new CDlgExcelIn(m_window.get());
    again->m_pRecoverButton->click();
    delete again;
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join('\n')));
    QStringList held;
    for (const CMember* m : g_pMemberMgr->m_listMembers)
        held << QStringLiteral("%1=%2").arg(m->m_strName).arg(m->m_nSeatId);
    QCOMPARE(held, given);
    for (const QString& pair : given) {
        const int seatId = pair.section('=', 1).toInt();
        if (seatId > 0)
            QCOMPARE(nameOnSeat(seatId), pair.section('=', 0, 0));
    }
}

QTEST_MAIN(TestImportSeating)
#include "tst_importseating.moc"
