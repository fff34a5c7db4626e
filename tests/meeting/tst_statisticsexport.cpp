/*
 * Checks how sign-in and vote records become spreadsheets, from the layout in memory to the file
 * that the statistics dialogs write. The layout tests flatten a sheet into one string per cell
 * range and compare it with rows written out by hand. The file tests write workbooks into a shared
 * temporary directory and read them back through the project's own reader, through openpyxl in a
 * separate Python process, or both. The dialog tests put records in the global result lists,
 * script the answers to prompts and file choices, and then trigger the export. Meeting state is
 * therefore reset before and after each test, along with the file opener and prompt answers
 * afterwards.
 */
#include "support/MeetingTestSupport.h"
#include "support/PromptAnswers.h"

#include "host/HostGlobals.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/StatisticsExport.h"
#include "meeting/StatisticsReports.h"
#include "members/MemberGlobals.h"
#include "platform/workbook/Workbook.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace StatisticsExport;

namespace {

// "A1:I1 c Opening": range, alignment (c centre, l left, - none), text.
QStringList describe(const Sheet& s)
{
    // Ranges keep the order in which the layout added them, so comparing these lists also checks
    // that order.
    QStringList out;
    for (const Range& r : s.ranges) {
        const char a = r.align == Centre ? 'c' : (r.align == Left ? 'l' : '-');
        // The text is substituted last, so a percent sign followed by a digit inside it is not
        // taken for a placeholder. Trimming removes the space left by an empty text, which is why
        // a blank cell reads "G5:I5 -".
        out.append(QStringLiteral("%1 %2 %3").arg(r.address()).arg(QChar(a)).arg(r.text).trimmed());
    }
    return out;
}

// Sample ballot whose counts and name lists differ on purpose. Of 10 due, 8 voted, which leaves 2
// not voted, here D and E. The key lists name A, B, C and F, so 8 - 4 = 4 voters are counted but
// not named. Most vote tests expect figures from these numbers, so a change here moves their rows
// and texts.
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
    // The run's counts: the lists' lengths, and 4 of the 8 voters at seats
    // without a member.
    r.keyCount1 = 2;
    // The third and fifth counts keep the record's initial values, which the expected rows show as
    // 0 tickets.
    r.keyCount2 = 1;
    r.keyCount4 = 1;
    return r;
}

}

// Qt Test calls initTestCase once, then init and cleanup around each test function and around each
// row of a data-driven one. A slot whose name ends in _data fills the table for the slot with the
// same name without that ending.
class TestStatisticsExport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip the test functions, so none of them runs without
        // a directory to write to.
        QVERIFY(m_dir.isValid());
        MeetingTest::initMeeting(m_dir);
    }

    void init() { MeetingTest::resetMeetingState(); }
    void cleanup()
    {
        // The openers and answer callbacks installed by tests capture local variables by
        // reference. Those variables are gone once the test function returns, so the callbacks
        // have to be replaced here, and cleanup runs even when a check failed halfway.
        CDlgRecordStatistics::setFileOpener(nullptr);
        KelTest::answerPromptsByDefault();
        MeetingTest::resetMeetingState();
    }

    void signLayoutWorkedExample()
    {
        // Five due and three signed give 5 - 3 = 2 for non-arrival. All three signed are listed by
        // name, so no line about unlisted people appears and the name heading sits directly under
        // the figures in row 4.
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

        // More signed than due: 5 - 9 would be negative, and the sheet is expected to show 0
        // instead. With no names listed, the unlisted line carries all 9.
        r.signedCount = 9;
        r.arrivedNames.clear();
        r.absentNames.clear();
        // Nine counted, none listed: the line under the figures says so.
        const QStringList bare = describe(signLayout(r, r.time));
        // Title, time, three figures, the unlisted line and two heading cells make 8. The extra
        // line pushes the heading from row 4 to row 5, and no name rows follow.
        QCOMPARE(bare.size(), 8);
        QCOMPARE(bare.at(4), QStringLiteral("G3:I3 l Non-arrival: 0 per"));
        QCOMPARE(bare.at(5), QStringLiteral("A4:I4 l Counted at seats without a member (not listed by name): 9 per"));
        QCOMPARE(bare.at(6), QStringLiteral("A5:F5 l Name"));
    }

    void voteLayouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("expected");
        // The first two rows are the same for each case. The vote layout puts a space after
        // "Time:", the sign-in layout does not.
        const QStringList head{ "A1:I1 c Budget", "A2:I2 l Time: 2024-03-01 09:30:00" };
        // Starts with the alignment letter because each case adds its own address: row 5 after one
        // row of keys, row 6 after two.
        const QString unlisted = QStringLiteral("l Counted at seats without a member (not listed by name): 4 per");
        // Mode 0 shows three keys, so the K4 count and its voter F have no row. F still counts as
        // listed, which keeps the unlisted number at 8 - 4 = 4 rather than 5.
        QTest::newRow("vote") << 0 << false << "VoteInformation"
                              << head + QStringList{
                                     "A3:C3 l All Vote: 10 per", "D3:F3 l Voted: 8 per", "G3:I3 l Un-Vote: 2 per",
                                     "A4:C4 l Agree: 2 tickets", "D4:F4 l Give up: 1 tickets", "G4:I4 l Disagree: 0 tickets",
                                     "A5:I5 " + unlisted,
                                     "A6:F6 l Name", "G6:I6 l Voting Info",
                                     "A7:F7 l A", "G7:I7 l Agree", "A8:F8 l B", "G8:I8 l Agree", "A9:F9 l C", "G9:I9 l Give up",
                                     "A10:F10 l D", "G10:I10 l Not Voted", "A11:F11 l E", "G11:I11 l Not Voted" };
        // Secrecy changes only the name column. The rows keep their number, order and choice, and
        // those who did not vote are hidden as well.
        QTest::newRow("secret vote") << 0 << true << "VoteInformation"
                                     << head + QStringList{
                                            "A3:C3 l All Vote: 10 per", "D3:F3 l Voted: 8 per", "G3:I3 l Un-Vote: 2 per",
                                            "A4:C4 l Agree: 2 tickets", "D4:F4 l Give up: 1 tickets", "G4:I4 l Disagree: 0 tickets",
                                            "A5:I5 " + unlisted,
                                            "A6:F6 l Name", "G6:I6 l Voting Info",
                                            "A7:F7 l Anonymous", "G7:I7 l Agree", "A8:F8 l Anonymous", "G8:I8 l Agree",
                                            "A9:F9 l Anonymous", "G9:I9 l Give up", "A10:F10 l Anonymous", "G10:I10 l Not Voted",
                                            "A11:F11 l Anonymous", "G11:I11 l Not Voted" };
        // The other modes lay five keys over two rows of three cells. The sixth cell has no key
        // but still takes up its range, empty and without alignment.
        const QStringList fiveKeys{ "A4:C4 l Agree: 2 tickets", "D4:F4 l Give up: 1 tickets", "G4:I4 l Disagree: 0 tickets",
                                    "A5:C5 l K4: 1 tickets", "D5:F5 l K5: 0 tickets", "G5:I5 -", "A6:I6 " + unlisted };
        // Voters come key by key in list order, with the not-voted list at the end. Title, time,
        // figures, two key rows, the unlisted line and the heading fill rows 1 to 7, so the six
        // names take rows 8 to 13.
        const QStringList fiveRows{ "A8:F8 l A", "G8:I8 l Agree", "A9:F9 l B", "G9:I9 l Agree", "A10:F10 l C", "G10:I10 l Give up",
                                    "A11:F11 l F", "G11:I11 l K4",
                                    "A12:F12 l D", "G12:I12 l Not Voted", "A13:F13 l E", "G13:I13 l Not Voted" };
        QTest::newRow("election") << 1 << false << "ElectionInformation"
                                  << head + QStringList{ "A3:C3 l All Elect: 10 per", "D3:F3 l Elected: 8 per", "G3:I3 l Un-Elect: 2 per" }
                                         + fiveKeys + QStringList{ "A7:F7 l Name", "G7:I7 l Election Info" } + fiveRows;
        QTest::newRow("evaluation") << 2 << false << "EvaluationInformation"
                                    << head + QStringList{ "A3:C3 l All Rate: 10 per", "D3:F3 l Rated: 8 per", "G3:I3 l Un-Rate: 2 per" }
                                           + fiveKeys + QStringList{ "A7:F7 l Name", "G7:I7 l Evaluation Info" } + fiveRows;
        // A mode without wording of its own still gives a complete sheet: the five-key
        // arrangement, bare numbers in the figures, and a caption and heading without the leading
        // word.
        QTest::newRow("mode 7") << 7 << false << "Information"
                                << head + QStringList{ "A3:C3 l 10 per", "D3:F3 l 8 per", "G3:I3 l 2 per" }
                                       + fiveKeys + QStringList{ "A7:F7 l Name", "G7:I7 l Info" } + fiveRows;
    }

    void voteLayouts()
    {
        QFETCH(int, mode);
        QFETCH(bool, secret);
        // The ballot helper takes no secrecy flag, so the argument to voteLayout alone makes the
        // difference between the two mode 0 cases.
        const CVoteRecord r = budget(mode);
        const Sheet s = voteLayout(r, r.time, mode, secret);
        QTEST(s.caption, "caption");
        QTEST(describe(s), "expected");
    }

    void marksAndDigestInTheSheet_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<bool>("interrupted");
        QTest::addColumn<bool>("failedCheck");
        QTest::addColumn<bool>("changed");
        // The marks are listed in the order they must appear in the sheet, with a change after the
        // run ahead of an interruption, and an interruption ahead of a failed check.
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("sign-in, digest only") << false << false << false << false << QStringList();
        QTest::newRow("vote, digest only") << true << false << false << false << QStringList();
        QTest::newRow("sign-in changed") << false << false << false << true
                                         << QStringList{ "Changed after the run" };
        QTest::newRow("vote cut short and failed its check")
            << true << true << true << false << QStringList{ "Interrupted", "Figures failed their check" };
        QTest::newRow("vote changed and cut short")
            << true << true << false << true << QStringList{ "Changed after the run", "Interrupted" };
    }

    // Row 2 names the record's digest after its time; what marks the record
    // follows in a row of its own before the figures, and the rest moves
    // down by it.
    void marksAndDigestInTheSheet()
    {
        QFETCH(bool, vote);
        QFETCH(bool, interrupted);
        QFETCH(bool, failedCheck);
        QFETCH(bool, changed);
        QFETCH(QStringList, marks);
        // The digest is 16 distinct characters followed by 48 times "e", 64 in all. The sheet is
        // expected to show the first 16, so a single "e" too many would fail the exact comparison
        // below.
        const QString digest = QStringLiteral("0123456789abcdef") + QString(48, QLatin1Char('e'));
        CSignRecord sign(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        sign.signedCount = 3;
        sign.arrivedNames = QStringList{ "A", "B", "C" };
        sign.absentNames = QStringList{ "D", "E" };
        CVoteRecord ballot = budget(0);
        // Both records get the same flags, although each data row lays out just one of them.
        for (bool* flag : { &sign.interrupted, &ballot.interrupted })
            *flag = interrupted;
        sign.failedCheck = ballot.failedCheck = failedCheck;
        sign.changedAfterRun = ballot.changedAfterRun = changed;
        sign.digest = ballot.digest = digest;
        const Sheet s = vote ? voteLayout(ballot, ballot.time, 0, false) : signLayout(sign, sign.time);
        const QStringList rows = describe(s);
        const QString time = vote ? QStringLiteral("Time: 2024-03-01 09:30:00") : QStringLiteral("Time:2024-03-01 09:00:00");
        QCOMPARE(rows.at(1), QStringLiteral("A2:I2 l ") + time + QStringLiteral("    Record digest: 0123456789abcdef"));
        // Without marks the figures are in row 3. A mark row takes row 3 and moves them to row 4.
        const int figures = marks.isEmpty() ? 3 : 4;
        if (!marks.isEmpty()) {
            QVERIFY2(rows.at(2).startsWith(QStringLiteral("A3:I3 l ")), qPrintable(rows.at(2)));
            int from = 0;
            for (const QString& mark : marks) {
                // The search resumes at the previous hit, so marks in the wrong order fail as well
                // as missing ones. A missing mark gives -1, and position 0 always holds the "A" of
                // the address.
                const int at = int(rows.at(2).indexOf(mark, from));
                QVERIFY2(at > 0, qPrintable(mark + " not in: " + rows.at(2)));
                from = at;
            }
        }
        // One call to arg replaces both %1, giving "A4:C4 l " for a marked record. Ending at
        // column C tells the figures apart from the mark row, which spans A to I.
        QVERIFY2(rows.at(marks.isEmpty() ? 2 : 3).startsWith(QStringLiteral("A%1:C%1 l ").arg(figures)),
                 qPrintable(rows.join('\n')));
        // The last name row of the worked examples, moved down alike.
        if (vote)
            QCOMPARE(rows.last(), QStringLiteral("G%1:I%1 l Not Voted").arg(11 + (marks.isEmpty() ? 0 : 1)));
        else
            QCOMPARE(rows.last(), QStringLiteral("G%1:I%1 l Non-Arrival").arg(9 + (marks.isEmpty() ? 0 : 1)));
    }

    // The Budget sheet as another program reads the file.
    void budgetFileReadByAnotherProgram()
    {
        // An election uses the five-key layout, so the file contains the blank sixth key cell
        // G5:I5 and ends in row 13.
        const CVoteRecord r = budget(1);
        const QString file = m_dir.filePath("budget.xlsx");
        QString error;
        QVERIFY2(writeSheet(voteLayout(r, r.time, 1, false), file, &error), qPrintable(error));
        // The placeholder receives the number of ranges, since each one spans several columns and
        // must arrive as one merged range, the empty one included. The check for data type "f"
        // makes sure no text was stored as a formula. A failed assert ends Python with a nonzero
        // exit code and prints the offending value.
        const QString script = QStringLiteral(
            "import openpyxl,sys\n"
            "wb=openpyxl.load_workbook(sys.argv[1]);ws=wb.active\n"
            "m=sorted(str(x) for x in ws.merged_cells.ranges)\n"
            "assert 'A1:I1' in m and 'G5:I5' in m and 'A13:F13' in m and len(m)==%1, m\n"
            "assert ws['A1'].value=='Budget' and ws['A1'].alignment.horizontal=='center', ws['A1'].alignment\n"
            "assert ws['A1'].alignment.vertical=='center'\n"
            "assert ws['A3'].value=='All Elect: 10 per' and ws['A3'].alignment.horizontal=='left'\n"
            "assert ws['G5'].value in (None,'') and ws['G5'].alignment.horizontal is None, ws['G5'].alignment\n"
            "assert ws['G5'].alignment.vertical is None\n"
            "assert all(ws.row_dimensions[i].height==22 for i in range(1,14)), [ws.row_dimensions[i].height for i in range(1,14)]\n"
            "assert wb.properties.title=='ElectionInformation', wb.properties.title\n"
            "assert not any(c.data_type=='f' for row in ws.iter_rows() for c in row)\n"
            "print('ok')\n").arg(voteLayout(r, r.time, 1, false).ranges.size());
        QProcess p;
        // Prefers the system interpreter and otherwise lets the search path find one. Either must
        // have openpyxl installed, or the import fails and the test with it.
        const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
        p.start(python, { "-c", script, file });
        // Also false if Python could not be started, not just after the 60 seconds run out.
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // Every row of the layout is 22 high and no row after it has a height
    // of its own, as another program reads the file.
    void rowHeightsEndWithTheLastRow()
    {
        CSignRecord sign(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        sign.signedCount = 3;
        sign.arrivedNames = QStringList{ "A", "B", "C" };
        sign.absentNames = QStringList{ "D", "E" };
        const CVoteRecord vote = budget(1);
        // The last rows: A9 of the sign-in example, A13 of the election.
        const QList<QPair<Sheet, int>> sheets{ { signLayout(sign, sign.time), 9 },
                                               { voteLayout(vote, vote.time, 1, false), 13 } };
        QStringList args;
        for (int i = 0; i < sheets.size(); ++i) {
            const QString file = m_dir.filePath(QStringLiteral("heights%1.xlsx").arg(i));
            QString error;
            QVERIFY2(writeSheet(sheets.at(i).first, file, &error), qPrintable(error));
            // Path and last row alternate, and the script pairs them again by taking every second
            // argument from positions 1 and 2, because position 0 holds "-c".
            args << file << QString::number(sheets.at(i).second);
        }
        // Comparing whole dictionaries catches both a row lacking its height and a stray height
        // below the last row.
        const QString script = QStringLiteral(
            "import openpyxl, sys\n"
            "for path, last in zip(sys.argv[1::2], sys.argv[2::2]):\n"
            "    ws = openpyxl.load_workbook(path).active\n"
            "    heights = {r: d.height for r, d in ws.row_dimensions.items() if d.height is not None}\n"
            "    assert heights == {r: 22 for r in range(1, int(last) + 1)}, (path, heights)\n"
            "print('ok')\n");
        QProcess p;
        const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
        p.start(python, QStringList{ "-c", script } + args);
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // The hall: the page showed Agree 3, Abstain 1, Disagree 1 with 5 of 9
    // voted and 5 of 9 signed in; two sit at seats without a member, so the
    // lists name three. The files written by "Output Excel" carry the
    // page's counts and the line that says how many are not listed, as our
    // reader and openpyxl read them back.
    void exportedCountsComeFromTheTally()
    {
        // The counts add up to the 5 who voted, 3 + 1 + 1, while the lists name only Ann, Bob and
        // Cy. A figure taken from the length of a list would show Agree 2 and Abstain 0.
        auto* vote = new CVoteRecord(QStringLiteral("Motion"), QStringLiteral("2024-04-02 10:00:00"), 0, false, 9);
        vote->votedCount = 5;
        vote->keyName1 = QStringLiteral("Agree");
        vote->keyName2 = QStringLiteral("Abstain");
        vote->keyName3 = QStringLiteral("Disagree");
        vote->keyCount1 = 3;
        vote->keyCount2 = 1;
        vote->keyCount3 = 1;
        vote->voterNames[0] = QStringList{ "Ann", "Bob" };
        vote->voterNames[2] = QStringList{ "Cy" };
        vote->voterNames[CVoteRecord::kNotVotedList] = QStringList{ "Dee", "Eve" };
        // The dialogs are handed no record directly. They find it through the global lists, so
        // both records are in place before the dialogs are created.
        g_pVoteResults->records.append(vote);
        auto* sign = new CSignRecord(QStringLiteral("Roll call"), QStringLiteral("2024-04-02 09:00:00"), 9);
        sign->signedCount = 5;
        sign->arrivedNames = QStringList{ "Ann", "Bob", "Cy" };
        // Two absentees are named, but the sheet is expected to say 4, from 9 due minus 5 signed.
        sign->absentNames = QStringList{ "Dee", "Eve" };
        g_pSignResults->records.append(sign);

        QString answer;
        // The callback captures the answer by reference, so assigning a new path before each click
        // redirects the next export.
        KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return answer; });
        // An opener that does nothing keeps the export from launching a spreadsheet program.
        CDlgRecordStatistics::setFileOpener([](const QString&) {});
        CDlgVoteStatistics votes(nullptr);
        votes.timeCombo()->setCurrentIndex(0);
        answer = m_dir.filePath("motion.xlsx");
        votes.sl_clickExcel();
        CDlgSignStatistics signs(nullptr);
        signs.timeCombo()->setCurrentIndex(0);
        answer = m_dir.filePath("rollcall.xlsx");
        signs.sl_clickExcel();

        const QString unlisted = QStringLiteral("Counted at seats without a member (not listed by name): 2 per");
        QString error;
        auto motion = Workbook::open(m_dir.filePath("motion.xlsx"), &error);
        QVERIFY2(motion, qPrintable(error));
        // The arguments are sheet, row and column counted from zero, so (0, 2, 3) is D3. A merged
        // range holds its text in its first cell, hence columns 0, 3 and 6 for the three figures.
        QCOMPARE(motion->cellText(0, 2, 3), QStringLiteral("Voted: 5 per"));
        QCOMPARE(motion->cellText(0, 3, 0), QStringLiteral("Agree: 3 tickets"));
        QCOMPARE(motion->cellText(0, 3, 3), QStringLiteral("Abstain: 1 tickets"));
        QCOMPARE(motion->cellText(0, 3, 6), QStringLiteral("Disagree: 1 tickets"));
        QCOMPARE(motion->cellText(0, 4, 0), unlisted);
        QCOMPARE(motion->cellText(0, 5, 0), QStringLiteral("Name"));
        QCOMPARE(motion->cellText(0, 6, 0), QStringLiteral("Ann"));
        auto roll = Workbook::open(m_dir.filePath("rollcall.xlsx"), &error);
        QVERIFY2(roll, qPrintable(error));
        QCOMPARE(roll->cellText(0, 2, 3), QStringLiteral("Arrival: 5 per"));
        QCOMPARE(roll->cellText(0, 2, 6), QStringLiteral("Non-arrival: 4 per"));
        // A sign-in has no key row, so the unlisted line is in row 4, one higher than in the vote
        // file.
        QCOMPARE(roll->cellText(0, 3, 0), unlisted);
        QCOMPARE(roll->cellText(0, 4, 0), QStringLiteral("Name"));

        // Checks the same cells by their spreadsheet addresses, which shows that the file does not
        // merely suit the project's own reader.
        const QString script = QStringLiteral(
            "import openpyxl,sys\n"
            "v=openpyxl.load_workbook(sys.argv[1]).active\n"
            "s=openpyxl.load_workbook(sys.argv[2]).active\n"
            "u='Counted at seats without a member (not listed by name): 2 per'\n"
            "got=[v['D3'].value,v['A4'].value,v['D4'].value,v['G4'].value,v['A5'].value,v['A6'].value,v['A7'].value]\n"
            "assert got==['Voted: 5 per','Agree: 3 tickets','Abstain: 1 tickets','Disagree: 1 tickets',u,'Name','Ann'], got\n"
            "assert 'A5:I5' in [str(x) for x in v.merged_cells.ranges]\n"
            "got=[s['D3'].value,s['G3'].value,s['A4'].value,s['A5'].value,s['A6'].value]\n"
            "assert got==['Arrival: 5 per','Non-arrival: 4 per',u,'Name','Ann'], got\n"
            "print('ok')\n");
        QProcess p;
        const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
        p.start(python, { "-c", script, m_dir.filePath("motion.xlsx"), m_dir.filePath("rollcall.xlsx") });
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // The printed report and the workbook of one record head their name
    // table with the same words, in either language: "Sign-in Info" for a
    // sign-in, the report's heading for each kind of vote.
    void reportAndWorkbookShareTheirHeads_data()
    {
        QTest::addColumn<int>("mode"); // -1 sign-in
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("heads");
        QTest::newRow("sign-in") << -1 << false << QStringList{ "Name", "Sign-in Info" };
        QTest::newRow("vote") << 0 << false << QStringList{ "Name", "Voting Info" };
        QTest::newRow("election") << 1 << false << QStringList{ "Name", "Election Info" };
        QTest::newRow("evaluation") << 2 << false << QStringList{ "Name", "Evaluation Info" };
        QTest::newRow("sign-in, Chinese") << -1 << true << QStringList{ "姓名", "签到信息" };
        QTest::newRow("vote, Chinese") << 0 << true << QStringList{ "姓名", "表决情况" };
        QTest::newRow("election, Chinese") << 1 << true << QStringList{ "姓名", "选举情况" };
        QTest::newRow("evaluation, Chinese") << 2 << true << QStringList{ "姓名", "评议情况" };
    }

    void reportAndWorkbookShareTheirHeads()
    {
        QFETCH(int, mode);
        QFETCH(bool, chinese);
        QFETCH(QStringList, heads);
        QTranslator translator;
        if (chinese) {
            // The compiled Chinese translation must exist in the build directory. If it cannot be
            // loaded the test stops here, before anything is installed.
            QVERIFY(translator.load(QStringLiteral(KEL_BIN_DIR "/Language/Kel_zh_CN.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // Removes the translator on each way out from here, a failed check included, so later
        // tests see English again. The guard is declared after the translator and so runs before
        // the translator is destroyed.
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        CSignRecord sign(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        sign.signedCount = 1;
        sign.arrivedNames = QStringList{ "A" };
        // Mode -1 stands for the sign-in and is no vote mode, so it is raised to 0. The ballot is
        // then built but not used.
        const CVoteRecord ballot = budget(qMax(0, mode));
        // Report and sheet are both built after the translator is installed, because texts are
        // translated at the moment they are looked up.
        const ReportTable::Content report = mode < 0 ? StatisticsReports::signTable(sign, sign.time)
                                                     : StatisticsReports::voteTable(ballot, ballot.time, mode);
        const Sheet sheet = mode < 0 ? signLayout(sign, sign.time) : voteLayout(ballot, ballot.time, mode, false);
        // The report's last head row is the name table's heading.
        QVERIFY(report.headerRows > 0);
        QStringList printed;
        for (const ReportTable::Cell& cell : report.rows.at(report.headerRows - 1))
            printed << cell.text;
        // The workbook's heading is the first row split into A to F and G to I.
        QStringList written;
        // Zero means the heading has not been found yet. Columns count from zero, so 0 to 5 is A
        // to F. Title, time and unlisted line end at column 8 and the figures and keys at column
        // 2, so none of them match. Name rows have the same split but come later, when the row is
        // already fixed.
        int row = 0;
        for (const Range& r : sheet.ranges) {
            if (!row && r.firstColumn == 0 && r.lastColumn == 5)
                row = r.row;
            if (row && r.row == row)
                written << r.text;
        }
        QCOMPARE(printed, heads);
        QCOMPARE(written, heads);
    }

    // The workbook's columns hold its texts, long Chinese names and a long
    // title among them, as openpyxl reads the widths back
    // (check_column_widths.py).
    void exportColumnsFitTheirTexts()
    {
        // Mixes wide Chinese characters, a long hyphenated Latin name and very short names, so
        // that a width based on the number of characters alone, or on the first text, would not
        // do.
        CSignRecord r(QStringLiteral("全国人民代表大会常务委员会第十四次会议开幕式签到"),
                      QStringLiteral("2024-03-01 09:00:00"), 4);
        r.signedCount = 2;
        r.arrivedNames = QStringList{ QStringLiteral("欧阳中华人民共和国全国代表大会代表"), "Li" };
        r.absentNames = QStringList{ QStringLiteral("Alexandra Konstantinopoulou-Featherstonehaugh"), "Wu" };
        const Sheet sheet = signLayout(r, r.time);
        const QString file = m_dir.filePath("widths.xlsx");
        QString error;
        QVERIFY2(writeSheet(sheet, file, &error), qPrintable(error));
        // The script gets the columns each text spans, because a merged text may use the width of
        // all of them together. The upper bound comes from the workbook class, so the two cannot
        // drift apart.
        QJsonArray texts;
        for (const Range& range : sheet.ranges)
            texts.append(QJsonArray{ range.firstColumn, range.lastColumn, range.text });
        QFile json(m_dir.filePath("widths.json"));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(QJsonObject{ { "bound", Workbook::kMaxFitCharacters }, { "texts", texts } }).toJson());
        // Closing flushes the buffered data. Without it the script could read an incomplete file.
        json.close();
        QProcess p;
        p.start(QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
                { QStringLiteral(KEL_TESTS_DIR "/platform/check_column_widths.py"), file, json.fileName() });
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, (p.readAllStandardOutput() + p.readAllStandardError()).constData());
    }

    // "Output Excel": nothing chosen is told; a chosen record is written
    // where the operator says and opened; a cancelled choice writes nothing.
    void outputExcelThroughTheDialog()
    {
        auto* rec = new CSignRecord(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5);
        rec->signedCount = 1;
        rec->arrivedNames = QStringList{ QStringLiteral("张三") };
        g_pSignResults->records.append(rec);
        QStringList told;
        // Records title and text of each message box and answers with 0, so no box waits for a
        // user.
        KelTest::answerBoxes([&](const QString& t, const QString& x, const QStringList&) {
            told << t << x;
            return 0;
        });
        QString offered;
        QString answer;
        // The second argument carries the suggested path, and its file name is kept for checking.
        // The answer is still empty at first, which stands for a cancelled choice.
        KelTest::answerFiles([&](const QString&, const QString& dir, const QString&) {
            offered = QFileInfo(dir).fileName();
            return answer;
        });
        QStringList opened;
        CDlgRecordStatistics::setFileOpener([&](const QString& p) { opened << p; });

        CDlgSignStatistics dlg(nullptr);
        // Nothing is selected yet. The error must come before the file choice, which the empty
        // suggestion below confirms.
        dlg.sl_clickExcel();
        QCOMPARE(told, (QStringList{ "Error", "No record has been selected" }));
        QVERIFY(offered.isEmpty());

        dlg.timeCombo()->setCurrentIndex(0);
        dlg.sl_clickExcel();
        // The name joins title and time, with the colons of 09:00:00 turned into hyphens, since
        // Windows does not allow colons in file names.
        QCOMPARE(offered, QStringLiteral("Opening 2024-03-01 09-00-00.xlsx"));
        QVERIFY(opened.isEmpty());

        // The spy has to exist before the click, as it records only signals sent while it is
        // connected.
        QSignalSpy notices(SceneNotices::instance(), &SceneNotices::operatorNotice);
        // Given without a suffix, to show that the export adds ".xlsx" itself.
        answer = m_dir.filePath("opening");
        dlg.sl_clickExcel();
        QCOMPARE(opened, QStringList{ m_dir.filePath("opening.xlsx") });
        QCOMPARE(notices.count(), 1);
        // Taking the notice out also empties the spy, so the count of 0 further down proves that
        // the refused export announced no success.
        QCOMPARE(notices.takeFirst().first().toString(),
                 QStringLiteral("Workbook written to %1.").arg(QDir::toNativeSeparators(m_dir.filePath("opening.xlsx"))));
        QString error;
        auto book = Workbook::open(opened.first(), &error);
        QVERIFY2(book, qPrintable(error));
        // Row index 4 is the fifth row: title, time, figures and heading come first. The one
        // person signed is also listed, so no unlisted line intervenes.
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
        // Reading with value gives an empty string if no box appeared, so the comparison fails
        // cleanly instead of reading past the end of the list.
        QCOMPARE(told.value(0), QStringLiteral("Error"));
        QCOMPARE(notices.count(), 0);
        // Reopened for reading after the export attempt, so the comparison sees what is on disk
        // now.
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("keep"));
    }
};

// Supplies the main function, including the application object that the dialogs need. The
// generated meta-object code is included after it because the test class is defined in this source
// file and must be known by then.
QTEST_MAIN(TestStatisticsExport)
#include "tst_statisticsexport.moc"
