#include "support/KelTestSupport.h"
#include "support/MeetingTestSupport.h"

#include "app/Globals.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/StatisticsExport.h"
#include "platform/workbook/Workbook.h"

#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace StatisticsExport;

namespace {

// "A1:I1 c Opening": range, alignment (c centre, l left, - none), text.
QStringList describe(const Sheet& s)
{
    QStringList out;
    for (const Range& r : s.ranges) {
        const char a = r.align == Centre ? 'c' : (r.align == Left ? 'l' : '-');
        out.append(QStringLiteral("%1 %2 %3").arg(r.address()).arg(QChar(a)).arg(r.text).trimmed());
    }
    return out;
}

CVoteRecord budget(int mode = 0)
{
    CVoteRecord r(QStringLiteral("Budget"), QStringLiteral("2024-03-01 09:30:00"), mode, false, 10);
    r.votedCount = 8;
    r.keyName1 = QStringLiteral("Agree");
    r.keyName2 = QStringLiteral("Give up");
    r.keyName3 = QStringLiteral("Disagree");
    r.keyName4 = QStringLiteral("K4");
    r.keyName5 = QStringLiteral("K5");
    r.voterNames[0] = QStringList{ "A", "B" };
    r.voterNames[1] = QStringList{ "C" };
    r.voterNames[3] = QStringList{ "F" };
    r.voterNames[CVoteRecord::kNotVotedList] = QStringList{ "D", "E" };
    return r;
}

}

class TestStatisticsExport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void init() { MeetingTest::resetMeetingState(); }
    void cleanup()
    {
        CDlgRecordStatistics::setSaveFileChooser(nullptr);
        CDlgRecordStatistics::setFileOpener(nullptr);
        CDlgRecordStatistics::setMessageSeam(nullptr);
        MeetingTest::resetMeetingState();
    }

    void signLayoutWorkedExample()
    {
        CSignRecord r(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        r.signedCount = 3;
        r.arrivedNames = QStringList{ "A", "B", "C" };
        r.absentNames = QStringList{ "D", "E" };
        const Sheet s = signLayout(r, r.time);
        QCOMPARE(s.caption, QStringLiteral("Sign-in Information Chart"));
        const QStringList expected{
            "A1:I1 c Opening", "A2:I2 l Time:2024-03-01 09:00:00",
            "A3:C3 l Due: 5 per", "D3:F3 l Arrival: 3 per", "G3:I3 l Non-arrival: 2 per",
            "A4:F4 l Name", "G4:I4 l Sign-in Info",
            "A5:F5 l A", "G5:I5 l Arrival", "A6:F6 l B", "G6:I6 l Arrival", "A7:F7 l C", "G7:I7 l Arrival",
            "A8:F8 l D", "G8:I8 l Non-Arrival", "A9:F9 l E", "G9:I9 l Non-Arrival" };
        QCOMPARE(describe(s), expected);

        r.signedCount = 9;
        r.arrivedNames.clear();
        r.absentNames.clear();
        const QStringList bare = describe(signLayout(r, r.time));
        QCOMPARE(bare.size(), 7);
        QCOMPARE(bare.at(4), QStringLiteral("G3:I3 l Non-arrival: 0 per"));
    }

    void voteLayouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("expected");
        const QStringList head{ "A1:I1 c Budget", "A2:I2 l Time: 2024-03-01 09:30:00" };
        QTest::newRow("vote") << 0 << false << "VoteInformation"
                              << head + QStringList{
                                     "A3:C3 l All Vote: 10 per", "D3:F3 l Voted: 8 per", "G3:I3 l Un-Vote: 2 per",
                                     "A4:C4 l Agree: 2 tickets", "D4:F4 l Give up: 1 tickets", "G4:I4 l Disagree: 0 tickets",
                                     "A5:F5 l Name", "G5:I5 l VoteInfo",
                                     "A6:F6 l A", "G6:I6 l Agree", "A7:F7 l B", "G7:I7 l Agree", "A8:F8 l C", "G8:I8 l Give up",
                                     "A9:F9 l D", "G9:I9 l Not Voted", "A10:F10 l E", "G10:I10 l Not Voted" };
        QTest::newRow("secret vote") << 0 << true << "VoteInformation"
                                     << head + QStringList{
                                            "A3:C3 l All Vote: 10 per", "D3:F3 l Voted: 8 per", "G3:I3 l Un-Vote: 2 per",
                                            "A4:C4 l Agree: 2 tickets", "D4:F4 l Give up: 1 tickets", "G4:I4 l Disagree: 0 tickets",
                                            "A5:F5 l Name", "G5:I5 l VoteInfo",
                                            "A6:F6 l Anonymous", "G6:I6 l Agree", "A7:F7 l Anonymous", "G7:I7 l Agree",
                                            "A8:F8 l Anonymous", "G8:I8 l Give up", "A9:F9 l Anonymous", "G9:I9 l Not Voted",
                                            "A10:F10 l Anonymous", "G10:I10 l Not Voted" };
        const QStringList fiveKeys{ "A4:C4 l Agree: 2 tickets", "D4:F4 l Give up: 1 tickets", "G4:I4 l Disagree: 0 tickets",
                                    "A5:C5 l K4: 1 tickets", "D5:F5 l K5: 0 tickets", "G5:I5 -" };
        const QStringList fiveRows{ "A7:F7 l A", "G7:I7 l Agree", "A8:F8 l B", "G8:I8 l Agree", "A9:F9 l C", "G9:I9 l Give up",
                                    "A10:F10 l F", "G10:I10 l K4",
                                    "A11:F11 l D", "G11:I11 l Not Voted", "A12:F12 l E", "G12:I12 l Not Voted" };
        QTest::newRow("election") << 1 << false << "ElectionInformation"
                                  << head + QStringList{ "A3:C3 l All Elect: 10 per", "D3:F3 l Elected: 8 per", "G3:I3 l Un-Elect: 2 per" }
                                         + fiveKeys + QStringList{ "A6:F6 l Name", "G6:I6 l ElectionInfo" } + fiveRows;
        QTest::newRow("evaluation") << 2 << false << "EvaluationInformation"
                                    << head + QStringList{ "A3:C3 l All Rate: 10 per", "D3:F3 l Rated: 8 per", "G3:I3 l Un-Rate: 2 per" }
                                           + fiveKeys + QStringList{ "A6:F6 l Name", "G6:I6 l EvaluationInfo" } + fiveRows;
        QTest::newRow("mode 7") << 7 << false << "Information"
                                << head + QStringList{ "A3:C3 l 10 per", "D3:F3 l 8 per", "G3:I3 l 2 per" }
                                       + fiveKeys + QStringList{ "A6:F6 l Name", "G6:I6 l Info" } + fiveRows;
    }

    void voteLayouts()
    {
        QFETCH(int, mode);
        QFETCH(bool, secret);
        const CVoteRecord r = budget(mode);
        const Sheet s = voteLayout(r, r.time, mode, secret);
        QTEST(s.caption, "caption");
        QTEST(describe(s), "expected");
    }

    // The Budget sheet as another program reads the file.
    void budgetFileReadByAnotherProgram()
    {
        const CVoteRecord r = budget(1);
        const QString file = m_dir.filePath("budget.xlsx");
        QString error;
        QVERIFY2(writeSheet(voteLayout(r, r.time, 1, false), file, &error), qPrintable(error));
        const QString script = QStringLiteral(
            "import openpyxl,sys\n"
            "wb=openpyxl.load_workbook(sys.argv[1]);ws=wb.active\n"
            "m=sorted(str(x) for x in ws.merged_cells.ranges)\n"
            "assert 'A1:I1' in m and 'G5:I5' in m and 'A12:F12' in m and len(m)==%1, m\n"
            "assert ws['A1'].value=='Budget' and ws['A1'].alignment.horizontal=='center', ws['A1'].alignment\n"
            "assert ws['A1'].alignment.vertical=='center'\n"
            "assert ws['A3'].value=='All Elect: 10 per' and ws['A3'].alignment.horizontal=='left'\n"
            "assert ws['G5'].value in (None,'') and ws['G5'].alignment.horizontal is None, ws['G5'].alignment\n"
            "assert ws['G5'].alignment.vertical is None\n"
            "assert all(ws.row_dimensions[i].height==22 for i in range(1,13)), [ws.row_dimensions[i].height for i in range(1,13)]\n"
            "assert wb.properties.title=='ElectionInformation', wb.properties.title\n"
            "assert not any(c.data_type=='f' for row in ws.iter_rows() for c in row)\n"
            "print('ok')\n").arg(voteLayout(r, r.time, 1, false).ranges.size());
        QProcess p;
        const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
        p.start(python, { "-c", script, file });
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // "Output Excel": nothing chosen is told; a chosen record is written
    // where the operator says and opened; a cancelled choice writes nothing.
    void outputExcelThroughTheDialog()
    {
        auto* rec = new CSignRecord(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        rec->signedCount = 3;
        rec->arrivedNames = QStringList{ QStringLiteral("张三") };
        g_pSignResults->records.append(rec);
        QStringList told;
        CDlgRecordStatistics::setMessageSeam([&](QWidget*, const QString& t, const QString& x) { told << t << x; });
        QString offered;
        QString answer;
        CDlgRecordStatistics::setSaveFileChooser([&](QWidget*, const QString& name) {
            offered = name;
            return answer;
        });
        QStringList opened;
        CDlgRecordStatistics::setFileOpener([&](const QString& p) { opened << p; });

        CDlgSignStatistics dlg(nullptr);
        dlg.sl_clickExcel();
        QCOMPARE(told, (QStringList{ "Error", "No record has been selected" }));
        QVERIFY(offered.isEmpty());

        dlg.timeCombo()->setCurrentIndex(0);
        dlg.sl_clickExcel();
        QCOMPARE(offered, QStringLiteral("Sign-in Information Chart.xlsx"));
        QVERIFY(opened.isEmpty());

        answer = m_dir.filePath("opening");
        dlg.sl_clickExcel();
        QCOMPARE(opened, QStringList{ m_dir.filePath("opening.xlsx") });
        QString error;
        auto book = Workbook::open(opened.first(), &error);
        QVERIFY2(book, qPrintable(error));
        QCOMPARE(book->cellText(0, 4, 0), QStringLiteral("张三"));
        QCOMPARE(book->title(), QStringLiteral("Sign-in Information Chart"));

        // A file that is not a workbook is never overwritten; the operator
        // hears why.
        told.clear();
        answer = m_dir.filePath("notes.xlsx");
        QFile notes(answer);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("keep");
        notes.close();
        dlg.sl_clickExcel();
        QCOMPARE(told.value(0), QStringLiteral("Error"));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("keep"));
    }
};

QTEST_MAIN(TestStatisticsExport)
#include "tst_statisticsexport.moc"
