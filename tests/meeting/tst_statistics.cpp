/*
 * Checks how stored sign-in and vote records are shown, deleted, printed and written to PDF. The
 * helpers append records straight to the global result lists, which a dialog reads when it is made
 * or when fillTimeCombo() runs, so a test adds its records before either. Choosing a combo entry
 * then fills the labels, the table and the figures. Reports are read back as table cells through
 * Qt's HTML reader or as text taken from the PDF. Lists, prompt answers and the preview runner are
 * shared by the whole process, so cleanup() puts them back after each test.
 */
#include "support/MeetingTestSupport.h"
#include "support/ProjectFiles.h"
#include "support/PromptAnswers.h"

#include "host/CHost.h"
#include "host/HostGlobals.h"
#include "meeting/CDlgSignStatistics.h"
#include "meeting/CDlgVoteStatistics.h"
#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/CVoteOpt.h"
#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/StatisticsReports.h"
#include "members/MemberGlobals.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"
#include "scene/SceneNotices.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The count and the names are set separately, so a record can count more people than it names. The
// pointer is left with the list; no test deletes a record itself.
CSignRecord* addSign(const QString& title, const QString& time, int due, int signedCount,
                     const QStringList& arrived, const QStringList& absent)
{
    auto* r = new CSignRecord(title, time, due);
    r->signedCount = signedCount;
    r->arrivedNames = arrived;
    r->absentNames = absent;
    g_pSignResults->records.append(r);
    return r;
}

// Lists shorter than the record's fields are allowed: keys and names that are not given keep what
// the constructor put there.
CVoteRecord* addVote(const QString& title, const QString& time, int mode, bool secret, int due,
                     int voted, const QStringList& keyNames, const QList<QStringList>& names,
                     const QList<int>& keyCounts = {})
{
    auto* r = new CVoteRecord(title, time, mode, secret, due);
    r->votedCount = voted;
    // The record has five separate fields instead of an array. Pointers to them let the loop fill
    // them by index, and its bound of 5 ignores values beyond the last key.
    int* countFields[] = { &r->keyCount1, &r->keyCount2, &r->keyCount3, &r->keyCount4, &r->keyCount5 };
    for (int i = 0; i < keyCounts.size() && i < 5; ++i)
        *countFields[i] = keyCounts.at(i);
    QString* keyFields[] = { &r->keyName1, &r->keyName2, &r->keyName3, &r->keyName4, &r->keyName5 };
    for (int i = 0; i < keyNames.size() && i < 5; ++i)
        *keyFields[i] = keyNames.at(i);
    // names: keys 1..5, then those who did not vote
    for (int i = 0; i < names.size() && i < 6; ++i)
        r->voterNames[i] = names.at(i);
    g_pVoteResults->records.append(r);
    return r;
}

// The Opening and Budget records of the worked examples. Budget's key
// counts are its lists' lengths; of its 8 voters 3 have no name listed.
CSignRecord* opening()
{
    // Three are counted and three named, so the report of this record has no line about people who
    // are not listed.
    return addSign(QStringLiteral("Opening"), QStringLiteral("2024-03-01 09:00:00"), 5, 3,
                   { "A", "B", "C" }, { "D", "E" });
}

// The counts add up to 2 + 1 + 0 + 1 + 1 = 5, and 8 - 5 = 3 is the unlisted figure the layout
// tests expect. D and E are in the sixth list, as people who did not vote.
CVoteRecord* budget(int mode = 0)
{
    return addVote(QStringLiteral("Budget"), QStringLiteral("2024-03-01 09:30:00"), mode, false, 10, 8,
                   { "Agree", "Give up", "Disagree", "Four", "Five" },
                   { { "A", "B" }, { "C" }, {}, { "F" }, { "G" }, { "D", "E" } }, { 2, 1, 0, 1, 1 });
}

// Reads the name and the status column in row order, so a comparison checks the order of the rows
// too.
QList<QStringList> tableRows(const QStandardItemModel* m)
{
    QList<QStringList> out;
    for (int r = 0; r < m->rowCount(); ++r)
        out.append({ m->index(r, 0).data().toString(), m->index(r, 1).data().toString() });
    return out;
}

// The report laid out by Qt's own HTML reader, as the printer gets it:
// each row's cells (a spanned cell once, with its span).
struct Cell
{
    QString text;
    int span;
};

// Gives an empty list when the text holds no table, as for an empty report; padding is then left
// as the caller set it.
QList<QList<Cell>> reportCells(const QString& html, int* padding = nullptr)
{
    QTextDocument doc;
    doc.setHtml(html);
    QList<QList<Cell>> out;
    QTextCursor c(&doc);
    QTextTable* table = nullptr;
    // Takes the first table directly under the root frame. The cast gives null for a frame of
    // another kind, so table is still null if the loop ends without finding one.
    for (QTextFrame* f : doc.rootFrame()->childFrames()) {
        if ((table = qobject_cast<QTextTable*>(f)))
            break;
    }
    if (!table)
        return out;
    if (padding)
        *padding = int(table->format().cellPadding());
    for (int r = 0; r < table->rows(); ++r) {
        QList<Cell> row;
        for (int col = 0; col < table->columns();) {
            QTextTableCell cell = table->cellAt(r, col);
            QTextCursor a = cell.firstCursorPosition();
            // Keeping the anchor at the cell's first position while moving to its last selects the
            // whole cell text.
            a.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            row.append({ a.selectedText(), cell.columnSpan() });
            // Steps over the columns a spanned cell covers: a title across three columns adds one
            // cell and moves col from 0 to 3. The lower bound of 1 makes sure the loop moves on.
            col += qMax(1, cell.columnSpan());
        }
        out.append(row);
    }
    return out;
}

// Turns a row into one string for comparing. A cell spanning several columns gets its span in
// brackets, as in "Name[2]|Sign-in Info", and an empty last cell leaves a trailing bar.
QStringList flat(const QList<QList<Cell>>& cells)
{
    QStringList out;
    for (const auto& row : cells) {
        QStringList texts;
        for (const Cell& c : row)
            texts.append(c.span > 1 ? QStringLiteral("%1[%2]").arg(c.text).arg(c.span) : c.text);
        out.append(texts.join(QLatin1Char('|')));
    }
    return out;
}

// Compares with the text as shown, so it finds the buttons while the dialog is in English. Null
// when no button has that text.
QPushButton* buttonNamed(QWidget* dlg, const QString& text)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The text of a PDF as Poppler reads it, blanks simplified.
QString pdfText(const QString& pdf)
{
    QProcess p;
    // The final "-" makes the tool write to standard output, where it is read below, instead of to
    // a file.
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") });
    // False when the tool did not start or ran past 30 seconds. The empty text then makes the
    // caller's search report its first part as missing.
    if (!p.waitForFinished(30000))
        return QString();
    // Line breaks and column gaps shrink to single blanks, so a name and its answer in one table
    // row read as "A Agree".
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Where the parts are missing from the text, in their order; empty when
// every part is there.
QString missingInOrder(const QString& text, const QStringList& parts)
{
    int from = 0;
    for (const QString& part : parts) {
        const int at = text.indexOf(part, from);
        if (at < 0)
            return QStringLiteral("'%1' missing after %2 in: %3").arg(part).arg(from).arg(text);
        // The search goes on behind the part just found. One stretch of text cannot serve two
        // parts, and parts in the wrong order are reported as missing.
        from = at + part.size();
    }
    return QString();
}

// Picks the n-th combo entry as the operator would.
void choose(CDlgRecordStatistics* dlg, int index)
{
    // A dialog opens with index -1, so picking entry 0 is already a change that the combo signals.
    // Passing -1 takes the choice away again.
    dlg->timeCombo()->setCurrentIndex(index);
}

}

// The tests share one temporary folder, so each PDF test writes under a file name of its own; a
// leftover from another test would spoil checks that a file does or does not exist.
class TestStatistics : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        MeetingTest::initMeeting(m_dir);
    }

    void init() { MeetingTest::resetMeetingState(); }
    void cleanup()
    {
        // Runners and answers set by a test capture its locals by reference, so they are replaced
        // here before another test can call them.
        CDlgRecordStatistics::setPreviewRunner(nullptr);
        KelTest::answerPromptsByDefault();
        KelTest::cancelFileChoosers();
        MeetingTest::resetMeetingState();
    }

    void signDialogShowsNothingUntilChosen()
    {
        // With no records the dialog still opens, with an empty combo and labels that carry no
        // figures.
        CDlgSignStatistics empty(nullptr);
        QCOMPARE(empty.timeCombo()->count(), 0);
        QCOMPARE(empty.firstLabel()->text(), QStringLiteral("Signed-in Attendance:"));
        QCOMPARE(empty.secondLabel()->text(), QStringLiteral("Absent Attendance:"));

        opening();
        CDlgSignStatistics dlg(nullptr);
        QCOMPARE(dlg.timeCombo()->count(), 1);
        // The combo holds one entry but has not picked it, so the table stays empty and
        // chosenRecord() is null.
        QCOMPARE(dlg.timeCombo()->currentIndex(), -1);
        QCOMPARE(dlg.tableModel()->rowCount(), 0);
        QCOMPARE(dlg.tableModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sign-in Statistics"));
        QCOMPARE(dlg.firstLabel()->text(), QStringLiteral("Signed-in Attendance:"));
        QVERIFY(!dlg.chosenRecord());
    }

    void signDialogRows_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("signedCount");
        QTest::addColumn<QStringList>("arrived");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The second figure is due minus signed: 10 - 7 = 3.
        QTest::newRow("7 of 10") << 10 << 7 << QStringList{ "a1", "a2", "a3", "a4", "a5", "a6", "a7" }
                                << QStringList{ "b1", "b2", "b3" } << "Arrival Person: 7" << "Non-arrival Person: 3";
        // 3 - 5 would be -2 and is shown as 0. The first label says 5 although one name is listed,
        // so it follows the stored count and not the list.
        QTest::newRow("more signed than due") << 3 << 5 << QStringList{ "a" } << QStringList{}
                                              << "Arrival Person: 5" << "Non-arrival Person: 0";
        // Seats without a member count but have no name to list.
        QTest::newRow("no names") << 4 << 2 << QStringList{} << QStringList{}
                                  << "Arrival Person: 2" << "Non-arrival Person: 2";
    }

    void signDialogRows()
    {
        QFETCH(int, due);
        QFETCH(int, signedCount);
        QFETCH(QStringList, arrived);
        QFETCH(QStringList, absent);
        addSign("T", "2024-01-01 08:00:00", due, signedCount, arrived, absent);
        CDlgSignStatistics dlg(nullptr);
        choose(&dlg, 0);
        QTEST(dlg.firstLabel()->text(), "first");
        QTEST(dlg.secondLabel()->text(), "second");
        // The rows must come with the arrived names first and the absent ones after them, both in
        // stored order.
        QList<QStringList> expected;
        for (const QString& n : arrived)
            expected.append({ n, "Arrival" });
        for (const QString& n : absent)
            expected.append({ n, "Non-arrival" });
        QCOMPARE(tableRows(dlg.tableModel()), expected);
    }

    void voteDialogLabelsAndRows_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("secret");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("type");
        QTest::newRow("vote") << 0 << false << "Voting Model: Vote" << "Record Type: Record Name";
        QTest::newRow("election") << 1 << true << "Voting Model: Election" << "Record Type: Anonymous";
        QTest::newRow("evaluation") << 2 << false << "Voting Model: Evaluation" << "Record Type: Record Name";
        // A mode outside the three known ones reads "Others"; the dialog still remembers the
        // stored 7.
        QTest::newRow("stored 7") << 7 << false << "Voting Model: Others" << "Record Type: Record Name";
    }

    void voteDialogLabelsAndRows()
    {
        QFETCH(int, mode);
        QFETCH(bool, secret);
        // The place of a list decides its answer: p and q under "Yes", nobody under "Maybe", r
        // under "No". The sixth list holds s, who did not vote, and the empty lists add no rows.
        addVote("T", "2024-01-01 08:00:00", mode, secret, 6, 3, { "Yes", "Maybe", "No" },
                { { "p", "q" }, {}, { "r" }, {}, {}, { "s" } });
        CDlgVoteStatistics dlg(nullptr);
        QCOMPARE(dlg.firstLabel()->text(), QStringLiteral("Voting Model:"));
        choose(&dlg, 0);
        QTEST(dlg.firstLabel()->text(), "model");
        QTEST(dlg.secondLabel()->text(), "type");
        QCOMPARE(dlg.rememberedMode(), mode);
        QCOMPARE(dlg.rememberedSecret(), secret);
        const QList<QStringList> expected{ { "p", "Yes" }, { "q", "Yes" }, { "r", "No" }, { "s", "Not Vote" } };
        QCOMPARE(tableRows(dlg.tableModel()), expected);
    }

    void switchingRecordsReplacesRows()
    {
        addVote("S", "2024-01-01 08:00:00", 0, true, 2, 1, { "Y", "A", "N" }, { { "x" } });
        addVote("P", "2024-01-01 09:00:00", 0, false, 2, 1, { "Y", "A", "N" }, { {}, { "y" }, { "z" } });
        CDlgVoteStatistics dlg(nullptr);
        QCOMPARE(dlg.timeCombo()->itemText(0), QStringLiteral("2024-01-01 08:00:00"));
        choose(&dlg, 0);
        QCOMPARE(dlg.secondLabel()->text(), QStringLiteral("Record Type: Anonymous"));
        choose(&dlg, 1);
        QCOMPARE(dlg.secondLabel()->text(), QStringLiteral("Record Type: Record Name"));
        // Row x of the first record must be gone. The second record's first list is empty, so its
        // rows start with the second key.
        QCOMPARE(tableRows(dlg.tableModel()), (QList<QStringList>{ { "y", "A" }, { "z", "N" } }));
    }

    // After Delete the combo is refilled: no entry chosen, an empty table,
    // and labels that show no record's figures.
    void deleteRefillsTheCombo()
    {
        addSign("one", "2024-01-01 08:00:00", 4, 1, { "a" }, {});
        addSign("two", "2024-01-01 09:00:00", 4, 3, { "b" }, {});
        addSign("three", "2024-01-01 10:00:00", 4, 2, { "c" }, {});
        CDlgSignStatistics dlg(nullptr);
        // The middle record is chosen, so the check on "three" at position 1 proves that the right
        // one went and the others kept their order.
        choose(&dlg, 1);
        QCOMPARE(dlg.tableModel()->rowCount(), 1);
        // "Yes" to the question Delete asks.
        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 0; });
        QTest::mouseClick(dlg.findChild<QPushButton*>(), Qt::LeftButton); // "Delete" is the first button
        QCOMPARE(g_pSignResults->records.size(), 2);
        QCOMPARE(g_pSignResults->records.at(1)->title, QStringLiteral("three"));
        QCOMPARE(dlg.timeCombo()->count(), 2);
        QCOMPARE(dlg.timeCombo()->currentIndex(), -1);
        QCOMPARE(dlg.tableModel()->rowCount(), 0);
        QCOMPARE(dlg.selectedTime(), QString());
        // The refill passes by the first record; it is not chosen, so its
        // figures are not shown either.
        QCOMPARE(dlg.firstLabel()->text(), QStringLiteral("Signed-in Attendance:"));

        // A second press has nothing chosen and removes nothing.
        dlg.sl_clickDelete();
        QCOMPARE(g_pSignResults->records.size(), 2);

        // Delete on a dialog over an empty list has to cope with having no record at all.
        CDlgVoteStatistics votes(nullptr);
        votes.sl_clickDelete();
        QCOMPARE(votes.timeCombo()->count(), 0);
    }

    // Whichever record goes, the empty time box stands over nothing of it:
    // the labels read as in a dialog just opened, and neither its figures
    // nor its title stay.
    void deletedRecordLeavesNothingShown_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("deleted");
        QTest::newRow("sign-in, the only record") << false << 1 << 0;
        QTest::newRow("sign-in, the first of two") << false << 2 << 0;
        QTest::newRow("sign-in, the last of two") << false << 2 << 1;
        QTest::newRow("vote, the only record") << true << 1 << 0;
        QTest::newRow("vote, the first of two") << true << 2 << 0;
        QTest::newRow("vote, the last of two") << true << 2 << 1;
    }

    void deletedRecordLeavesNothingShown()
    {
        QFETCH(bool, vote);
        QFETCH(int, records);
        QFETCH(int, deleted);
        // Seats without a member make the dialogs show a line of figures
        // beside the labels.
        for (int i = 0; i < records; ++i) {
            // Gives 08:00 and 09:00 for the two records. The fixed zero in the pattern works for
            // one-digit hours, so this fits at most two records.
            const QString time = QStringLiteral("2024-01-01 0%1:00:00").arg(8 + i);
            if (vote)
                addVote(QStringLiteral("Vote %1").arg(i), time, 0, false, 9, 7, { "Yes", "Maybe", "No" },
                        { { "p" }, {}, { "r" } }, { 4, 1, 2 });
            else
                addSign(QStringLiteral("Sign %1").arg(i), time, 9, 7, { "a" }, { "b" });
        }
        // Held through the common base class, so the steps below are written once for both kinds
        // of dialog.
        std::unique_ptr<CDlgRecordStatistics> dlg;
        if (vote)
            dlg.reset(new CDlgVoteStatistics(nullptr));
        else
            dlg.reset(new CDlgSignStatistics(nullptr));
        // The texts of the freshly opened dialog are what the labels have to return to after the
        // delete.
        const QString first = dlg->firstLabel()->text();
        const QString second = dlg->secondLabel()->text();
        choose(dlg.get(), deleted);
        // Shows that choosing did change the label; without this the comparison at the end would
        // pass even if nothing had ever been shown.
        QVERIFY(dlg->firstLabel()->text() != first);
        QVERIFY(!dlg->figuresLabel()->isHidden());
        QVERIFY(!dlg->headerLabel()->isHidden());

        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 0; });
        // Calling by name finds the slot of the dialog's real class through the base pointer.
        // Caller and dialog are in one thread, so it has finished when this returns.
        QMetaObject::invokeMethod(dlg.get(), "sl_clickDelete");
        QCOMPARE(vote ? g_pVoteResults->records.size() : g_pSignResults->records.size(), records - 1);
        QCOMPARE(dlg->timeCombo()->currentIndex(), -1);
        QCOMPARE(dlg->firstLabel()->text(), first);
        QCOMPARE(dlg->secondLabel()->text(), second);
        QVERIFY(dlg->figuresLabel()->isHidden());
        QVERIFY(dlg->headerLabel()->isHidden());
        QVERIFY(dlg->marksLabel()->isHidden());
        QCOMPARE(dlg->tableModel()->rowCount(), 0);
    }

    // Two runs started within one second share a time text; each combo
    // entry still stands for its own record.
    void sharedTimeTextsStayApart()
    {
        const QString t = QStringLiteral("2024-05-05 10:00:00");
        addVote("first", t, 0, false, 1, 1, { "Y", "A", "N" }, { { "only-first" } });
        addVote("second", t, 1, false, 1, 1, { "C1", "C2", "C3", "C4", "C5" }, { {}, {}, {}, { "only-second" } });
        CDlgVoteStatistics dlg(nullptr);
        // Both entries read the same, so a dialog that looked its record up by the time text could
        // land on the first one.
        choose(&dlg, 1);
        QCOMPARE(dlg.chosenRecord()->title, QStringLiteral("second"));
        QCOMPARE(tableRows(dlg.tableModel()), (QList<QStringList>{ { "only-second", "C4" } }));
        QCOMPARE(dlg.rememberedMode(), 1);

        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath("second.pdf"));
        // Prints straight to the given printer without a preview; the file's size shows that
        // something was drawn.
        dlg.sl_clickPrePrint(&printer);
        QVERIFY(QFileInfo(m_dir.filePath("second.pdf")).size() > 0);

        KelTest::answerBoxes([](const QString&, const QString&, const QStringList&) { return 0; });
        dlg.sl_clickDelete();
        // The record left is the first one, so the delete too went by the chosen entry and not by
        // the shared time.
        QCOMPARE(g_pVoteResults->records.size(), 1);
        QCOMPARE(g_pVoteResults->records.first()->title, QStringLiteral("first"));
    }

    // The open run's record stays: its stop would otherwise store nothing.
    void openRunRecordIsRefused()
    {
        CSignRecord* running = addSign("run", "2024-01-01 08:00:00", 3, 0, {}, {});
        // Marks the record as the one a run is still filling.
        g_pSignResults->current = running;
        QStringList told;
        // Returning 0 is "Yes" to the usual question, so the record's staying does not hang on the
        // answer given here.
        KelTest::answerBoxes([&](const QString& title, const QString& text, const QStringList&) {
            told << title << text;
            return 0;
        });
        CDlgSignStatistics dlg(nullptr);
        choose(&dlg, 0);
        dlg.sl_clickDelete();
        QCOMPARE(told.value(0), QStringLiteral("Prompt Dialog"));
        QVERIFY(!told.value(1).isEmpty());
        QCOMPARE(g_pSignResults->records.size(), 1);
        QCOMPARE(g_pSignResults->current, running);
        // Nothing else changed: still chosen, rows kept.
        QCOMPARE(dlg.timeCombo()->currentIndex(), 0);
    }

    void returnNeverDeletes_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<QString>("focus");
        // Two kinds with four places for the focus make eight rows.
        for (bool vote : { false, true }) {
            const char* kind = vote ? "vote" : "sign-in";
            QTest::addRow("%s, the dialog", kind) << vote << "dialog";
            QTest::addRow("%s, Delete", kind) << vote << "Delete";
            QTest::addRow("%s, the table", kind) << vote << "table";
            QTest::addRow("%s, the time list", kind) << vote << "combo";
        }
    }

    // With a record chosen, Return and Enter delete nothing, wherever the
    // focus is: nothing is asked, and the file the next save writes keeps
    // every record.
    void returnNeverDeletes()
    {
        QFETCH(bool, vote);
        QFETCH(QString, focus);
        opening();
        addSign("Second", "2024-03-01 10:00:00", 4, 2, { "x" }, {});
        budget();
        addVote("Board", "2024-03-01 11:00:00", 1, false, 3, 1, { "C1", "C2", "C3", "C4", "C5" }, { { "y" } });
        int asked = 0;
        // A question would be answered "Yes".
        KelTest::answerBoxes([&](const QString&, const QString&, const QStringList&) {
            ++asked;
            return 0;
        });
        // One branch is cast to the base class so that the conditional has a common type; the
        // unique_ptr then deletes the dialog through that base.
        std::unique_ptr<CDlgRecordStatistics> dlg(vote ? static_cast<CDlgRecordStatistics*>(new CDlgVoteStatistics(nullptr))
                                                       : new CDlgSignStatistics(nullptr));
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        choose(dlg.get(), 0);
        // For the "dialog" row this stays the target; the other rows replace it with one of its
        // widgets.
        QWidget* target = dlg.get();
        if (focus == QLatin1String("Delete"))
            target = buttonNamed(dlg.get(), QStringLiteral("Delete"));
        else if (focus == QLatin1String("table"))
            target = dlg->findChild<QTableView*>();
        else if (focus == QLatin1String("combo"))
            target = dlg->timeCombo();
        QVERIFY(target);
        target->setFocus();
        // QDialog hands a Return that nobody took to its default button, and push buttons in a
        // dialog are auto-default unless told otherwise. That is the way the key could reach
        // Delete.
        QTest::keyClick(target, Qt::Key_Return);
        // Return on the main keys and Enter on the keypad are different key codes in Qt, so both
        // are sent.
        QTest::keyClick(target, Qt::Key_Enter);
        QCOMPARE(asked, 0);
        QCOMPARE(g_pSignResults->records.size(), 2);
        QCOMPARE(g_pVoteResults->records.size(), 2);
        QCOMPARE(dlg->timeCombo()->currentIndex(), 0);
        dlg->hide();

        const QString file = g_strProjectDir + QStringLiteral("project.db");
        {
            CDatabaseProject db(file);
            // The tables are emptied before both lists are written, so the rows read back are
            // those of this save. The commit comes last, before the database object goes.
            QVERIFY(db.clearTables());
            QVERIFY(g_pSignResults->saveAll(db.query()));
            QVERIFY(g_pVoteResults->saveAll(db.query()));
            QVERIFY(db.commit());
        }
        // Ordering by rowid returns the rows as they were inserted, which is the order of the
        // list.
        QCOMPARE(KelTest::rowsOfFile(file, QStringLiteral("SELECT CSR_Title FROM CSignResult ORDER BY rowid")),
                 (QList<QVariantList>{ { "Opening" }, { "Second" } }));
        QCOMPARE(KelTest::rowsOfFile(file, QStringLiteral("SELECT CVR_Title FROM CVoteResult ORDER BY rowid")),
                 (QList<QVariantList>{ { "Budget" }, { "Board" } }));
    }

    // The keyboard starts on the record list and goes as the eye does, and
    // the field that has it shows it.
    void keysFollowTheLayout_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::newRow("sign-in") << false;
        QTest::newRow("vote") << true;
    }

    void keysFollowTheLayout()
    {
        QFETCH(bool, vote);
        opening();
        addVote("Board", "2024-03-01 11:00:00", 1, false, 3, 1, { "C1", "C2", "C3", "C4", "C5" }, { { "y" } });
        std::unique_ptr<CDlgRecordStatistics> dlg(vote ? static_cast<CDlgRecordStatistics*>(new CDlgVoteStatistics(nullptr))
                                                       : new CDlgSignStatistics(nullptr));
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        // A widget has the keyboard focus only while its window is active, so the focus checks
        // have to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QCOMPARE(QApplication::focusWidget(), dlg->timeCombo());
        auto* table = dlg->findChild<QTableView*>();
        QStringList visited;
        // Seven stops: the record list, the table and five buttons. The widget is noted before Tab
        // is sent, so the seventh Tab should bring the focus back to the start. An unknown widget
        // is noted by its class name, to make a failure readable.
        for (int i = 0; i < 7; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (w == dlg->timeCombo())
                visited << "records";
            else if (w == table)
                visited << "names";
            else if (auto* b = qobject_cast<QPushButton*>(w))
                visited << b->text();
            else
                visited << (w ? w->metaObject()->className() : "none");
            QTest::keyClick(w, Qt::Key_Tab);
        }
        QCOMPARE(visited, (QStringList{"records", "names", "Delete", "Output PDF", "Print Scan", "Output Excel", "Close"}));
        QCOMPARE(QApplication::focusWidget(), dlg->timeCombo());

        // The same field, drawn with and without the focus.
        for (QWidget* field : { static_cast<QWidget*>(dlg->timeCombo()), static_cast<QWidget*>(table) }) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            const QImage focused = field->grab().toImage();
            // The focus is parked on Close, so the second picture shows the same field, size and
            // content without it. A difference between the two pictures can then come from the
            // focus.
            buttonNamed(dlg.get(), QStringLiteral("Close"))->setFocus();
            QTRY_VERIFY(!field->hasFocus());
            const QImage plain = field->grab().toImage();
            QVERIFY2(focused != plain, field->metaObject()->className());
        }
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<QStringList>("named");
        // "3 of 5" is the signed count against the count due, so the question shows figures as
        // well as the time and the title.
        QTest::newRow("sign-in") << false << QStringList{ "2024-03-01 09:00:00", "Opening", "3 of 5" };
        QTest::newRow("vote") << true << QStringList{ "2024-03-01 09:30:00", "Budget", "8 of 10", "Agree 2" };
    }

    // Delete names the record it would remove and asks; "No" is the
    // default and what Escape answers. Only "Yes" deletes, and the status
    // line says which record went.
    void deleteAsksFirst()
    {
        QFETCH(bool, vote);
        QFETCH(QStringList, named);
        opening();
        budget();
        QList<Prompts::Box> asked;
        // The answer is an index into the question's buttons: 0 is "Yes", 1 is "No". The handler
        // reads this variable at each call, so changing it changes the next answer.
        int answer = 1;
        Prompts::setBoxHandler([&](const Prompts::Box& box) {
            asked.append(box);
            return answer;
        });
        // The spy is connected before anything is deleted, because it records just the signals
        // sent after it was made.
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        std::unique_ptr<CDlgRecordStatistics> dlg(vote ? static_cast<CDlgRecordStatistics*>(new CDlgVoteStatistics(nullptr))
                                                       : new CDlgSignStatistics(nullptr));
        // Asks the list again at each call, so one lambda serves the checks before and after the
        // deletion.
        auto count = [vote] { return vote ? g_pVoteResults->records.size() : g_pSignResults->records.size(); };
        QPushButton* del = buttonNamed(dlg.get(), QStringLiteral("Delete"));
        choose(dlg.get(), 0);

        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        const Prompts::Box box = asked.first();
        for (const QString& part : named)
            QVERIFY2(KelTest::boxText(box).contains(part), qPrintable(part + " not in: " + KelTest::boxText(box)));
        QCOMPARE(KelTest::buttonTexts(box), (QStringList{ "Yes", "No" }));
        // Default and Escape are also button indexes, and both point at "No".
        QCOMPARE(box.defaultButton, 1);
        QCOMPARE(box.escapeButton, 1);
        QCOMPARE(count(), 1);
        QCOMPARE(dlg->timeCombo()->currentIndex(), 0);

        answer = -1; // closed without an answer
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(count(), 1);
        // Two refusals have passed by now, and neither may have sent a status line.
        QCOMPARE(told.count(), 0);

        answer = 0;
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(count(), 0);
        QCOMPARE(told.count(), 1);
        // The first argument of the first signal caught is the text shown to the operator.
        const QString notice = told.first().first().toString();
        for (const QString& part : named)
            QVERIFY2(notice.contains(part), qPrintable(part + " not in: " + notice));
        // The deleted record was the only one of its kind, so the refilled list is empty.
        QCOMPARE(dlg->timeCombo()->count(), 0);
    }

    void listAndHeaderNameTheRecord_data()
    {
        // "mark" names the flag to set on the record; the two columns of words are what the list
        // and the header should then show. Empty words mean that no mark is expected.
        QTest::addColumn<bool>("vote");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("listWords");
        QTest::addColumn<QString>("headerWords");
        QTest::newRow("sign-in") << false << "Opening" << "" << false << "" << "";
        QTest::newRow("vote") << true << "Budget" << "" << false << "" << "";
        QTest::newRow("sign-in cut short") << false << "Opening" << "interrupted" << false << "interrupted"
                                           << "Interrupted";
        QTest::newRow("vote cut short") << true << "Budget" << "interrupted" << false << "interrupted"
                                        << "Interrupted";
        // Titles as older versions wrote them for a cut-short run.
        QTest::newRow("older file") << false << "Opening (interrupted)" << "" << false << "interrupted"
                                    << "Interrupted";
        // No flag is set in this row: the mark has to be read from the end of the title. The title
        // column still shows the title whole, with the words in it.
        QTest::newRow("older file, Chinese") << true << "预算 （已中断）" << "" << false << "interrupted"
                                             << "Interrupted";
        QTest::newRow("sign-in changed") << false << "Opening" << "changed" << false << "changed after the run"
                                         << "Changed after the run";
        QTest::newRow("vote changed") << true << "Budget" << "changed" << false << "changed after the run"
                                      << "Changed after the run";
        QTest::newRow("vote failed its check") << true << "Budget" << "failed" << false
                                               << "figures failed their check" << "Figures failed their check";
        QTest::newRow("cut short, in Chinese") << false << "开幕" << "interrupted" << true << "已中断" << "已中断";
        QTest::newRow("changed, in Chinese") << true << "预算" << "changed" << true << "运行后被改动"
                                             << "运行后被改动";
        // The list leaves the title blank, while the header has to say in words that there is
        // none.
        QTest::newRow("no title") << false << "" << "" << false << "" << "";
    }

    // The time list gives each record's title and marks beside its time;
    // the header of the chosen record its title and what each mark means.
    // A record without marks shows none.
    void listAndHeaderNameTheRecord()
    {
        QFETCH(bool, vote);
        QFETCH(QString, title);
        QFETCH(QString, mark);
        QFETCH(bool, chinese);
        QFETCH(QString, listWords);
        QFETCH(QString, headerWords);
        QTranslator translator;
        if (chinese) {
            QVERIFY(translator.load(QStringLiteral(KEL_BIN_DIR "/Language/Kel_zh_CN.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        // Runs when the function is left, also after a failed check. It is declared after the
        // translator and so runs before that object is destroyed; otherwise later tests would see
        // Chinese texts.
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        // A plain record first, then the one of the row.
        addSign("Plain", "2024-01-01 08:00:00", 2, 1, { "a" }, {});
        addVote("Plain", "2024-01-01 08:00:00", 0, false, 2, 1, { "Y", "A", "N" }, { { "a" } });
        // The two record classes have flags of the same names. Pointers to them let the marks be
        // set once below for either class.
        bool* interrupted = nullptr;
        bool* failed = nullptr;
        bool* changed = nullptr;
        if (vote) {
            CVoteRecord* r = addVote(title, "2024-03-01 09:30:00", 0, false, 3, 1, { "Y", "A", "N" }, { { "b" } });
            interrupted = &r->interrupted;
            failed = &r->failedCheck;
            changed = &r->changedAfterRun;
        } else {
            CSignRecord* r = addSign(title, "2024-03-01 09:00:00", 3, 1, { "b" }, {});
            interrupted = &r->interrupted;
            failed = &r->failedCheck;
            changed = &r->changedAfterRun;
        }
        *interrupted = mark == QLatin1String("interrupted");
        *failed = mark == QLatin1String("failed");
        *changed = mark == QLatin1String("changed");

        // Opened after the translator is installed and the flags are set, since the list is
        // already filled when the constructor returns.
        std::unique_ptr<CDlgRecordStatistics> dlg(vote ? static_cast<CDlgRecordStatistics*>(new CDlgVoteStatistics(nullptr))
                                                       : new CDlgSignStatistics(nullptr));
        const QAbstractItemModel* list = dlg->timeCombo()->model();
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->index(1, CDlgRecordStatistics::TimeColumn).data().toString(),
                 vote ? QStringLiteral("2024-03-01 09:30:00") : QStringLiteral("2024-03-01 09:00:00"));
        QCOMPARE(list->index(1, CDlgRecordStatistics::TitleColumn).data().toString(), title);
        QCOMPARE(list->index(1, CDlgRecordStatistics::MarksColumn).data().toString(), listWords);
        // The plain record at position 0 shows that a mark stays with its own entry.
        QCOMPARE(list->index(0, CDlgRecordStatistics::MarksColumn).data().toString(), QString());
        QVERIFY(dlg->headerLabel()->isHidden());
        QVERIFY(dlg->marksLabel()->isHidden());

        choose(dlg.get(), 1);
        QVERIFY(!dlg->headerLabel()->isHidden());
        const QString shownTitle = title.isEmpty() ? (chinese ? QStringLiteral("（无标题）") : QStringLiteral("(no title)")) : title;
        QVERIFY2(dlg->headerLabel()->text().contains(shownTitle), qPrintable(dlg->headerLabel()->text()));
        QCOMPARE(dlg->marksLabel()->isHidden(), headerWords.isEmpty());
        if (!headerWords.isEmpty())
            QVERIFY2(dlg->marksLabel()->text().startsWith(headerWords), qPrintable(dlg->marksLabel()->text()));

        // The plain record shows no marks; nothing chosen shows no header.
        choose(dlg.get(), 0);
        QVERIFY(dlg->headerLabel()->text().contains(QStringLiteral("Plain")));
        QVERIFY(dlg->marksLabel()->isHidden());
        choose(dlg.get(), -1);
        QVERIFY(dlg->headerLabel()->isHidden());
    }

    void signReportWorkedExample()
    {
        int padding = 0;
        const auto cells = reportCells(StatisticsReports::signReport(*opening(), "2024-03-01 09:00:00"), &padding);
        QCOMPARE(padding, 3);
        // The table has three columns. Title and time span them all, a name spans two, and the
        // figures take one each, with 5 - 3 = 2 for those who did not arrive.
        const QStringList expected{
            "Opening[3]",
            "Time:2024-03-01 09:00:00[3]",
            "Due: 5 per|Arrival: 3 per|Non arrival: 2 per",
            "Name[2]|Sign-in Info",
            "A[2]|Arrival",
            "B[2]|Arrival",
            "C[2]|Arrival",
            "D[2]|Non-arrival",
            "E[2]|Non-arrival",
        };
        QCOMPARE(flat(cells), expected);
    }

    void voteReportLayouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        // This layout has three keys, so F and G, listed under the fourth and fifth, get no row.
        // The unlisted figure is still 8 - 5 = 3, because it takes in the names of all five lists.
        QTest::newRow("vote") << 0 << QStringList{
            "Budget[3]", "Time:2024-03-01 09:30:00[3]",
            "Due vote: 10 per|voted: 8 per|Non-voted: 2 per",
            "Agree: 2 tickets|Give up: 1 tickets|Disagree: 0 tickets",
            "Counted at seats without a member (not listed by name): 3 per[3]",
            "Name[2]|Voting Info",
            "A[2]|Agree", "B[2]|Agree", "C[2]|Give up",
            "D[2]|Not Voted", "E[2]|Not Voted" };
        // With five keys the second row of counts has a cell to spare, which shows as the trailing
        // bar. F and G now have their rows, ahead of those who did not vote.
        QTest::newRow("election") << 1 << QStringList{
            "Budget[3]", "Time:2024-03-01 09:30:00[3]",
            "Due elect: 10 per|Elect: 8 per|Non-elect: 2 per",
            "Agree: 2 tickets|Give up: 1 tickets|Disagree: 0 tickets",
            "Four: 1 tickets|Five: 1 tickets|",
            "Counted at seats without a member (not listed by name): 3 per[3]",
            "Name[2]|Election Info",
            "A[2]|Agree", "B[2]|Agree", "C[2]|Give up", "F[2]|Four", "G[2]|Five",
            "D[2]|Not Voted", "E[2]|Not Voted" };
        // Rows and numbers are those of the election; the words for due, done and the heading
        // differ.
        QTest::newRow("evaluation") << 2 << QStringList{
            "Budget[3]", "Time:2024-03-01 09:30:00[3]",
            "Due rate: 10 per|rated: 8 per|Non-rate: 2 per",
            "Agree: 2 tickets|Give up: 1 tickets|Disagree: 0 tickets",
            "Four: 1 tickets|Five: 1 tickets|",
            "Counted at seats without a member (not listed by name): 3 per[3]",
            "Name[2]|Evaluation Info",
            "A[2]|Agree", "B[2]|Agree", "C[2]|Give up", "F[2]|Four", "G[2]|Five",
            "D[2]|Not Voted", "E[2]|Not Voted" };
    }

    void voteReportLayouts()
    {
        QFETCH(int, mode);
        int padding = 0;
        // budget() makes a record of mode 0 in each row here, so it is the mode passed as the
        // argument that picks the layout, not the one stored.
        const auto cells = reportCells(StatisticsReports::voteReport(*budget(), "2024-03-01 09:30:00", mode), &padding);
        QCOMPARE(padding, 5);
        QTEST(flat(cells), "expected");
        // Only the three modes have a layout.
        for (int other : {-1, 3, 7})
            QVERIFY(StatisticsReports::voteReport(*budget(), "x", other).isEmpty());
    }

    void reportFiguresNeverNegative()
    {
        const auto sign = flat(reportCells(StatisticsReports::signReport(
            *addSign("s", "t", 2, 9, {}, {}), "t")));
        // Due minus signed would be 2 - 9 = -7, and the report gives 0 instead.
        QCOMPARE(sign.value(2), QStringLiteral("Due: 2 per|Arrival: 9 per|Non arrival: 0 per"));
        // Nine counted, none listed.
        QCOMPARE(sign.value(3), QStringLiteral("Counted at seats without a member (not listed by name): 9 per[3]"));
        // Five rows: title, time, figures, the line for the unlisted, and the column heading. No
        // name follows.
        QCOMPARE(sign.size(), 5);
        const auto vote = flat(reportCells(StatisticsReports::voteReport(
            *addVote("v", "t", 0, false, 1, 3, { "", "b", "c" }, {}), "t", 0)));
        // Here 1 - 3 would be -2. No key counts were given, so the row checked next shows 0
        // tickets for the three keys.
        QCOMPARE(vote.value(2), QStringLiteral("Due vote: 1 per|voted: 3 per|Non-voted: 0 per"));
        // An empty key name still gets its cell.
        QCOMPARE(vote.value(3), QStringLiteral(": 0 tickets|b: 0 tickets|c: 0 tickets"));
    }

    // Names that look like markup print as written and add no row.
    void recordTextsAreEscaped()
    {
        // Written into the page as it stands, this text would close its cell and row and open
        // another, so the count of rows would give it away.
        const QString evil = QStringLiteral("</td></tr><tr><td>x");
        const auto cells = flat(reportCells(StatisticsReports::signReport(
            *addSign("<b>T</b>", "t&amp;", 1, 1, { evil, "<b>bold</b>", "&amp;" }, {}), "t&amp;")));
        // Seven rows: title, time, figures, heading and three names. One person is counted and
        // three are named, which makes 1 - 3 = -2, and no line for the unlisted appears.
        QCOMPARE(cells.size(), 7);
        QCOMPARE(cells.value(0), QStringLiteral("<b>T</b>[3]"));
        // The text must come out with its five characters "&amp;" and not as a single ampersand.
        QCOMPARE(cells.value(1), QStringLiteral("Time:t&amp;[3]"));
        QCOMPARE(cells.value(4), evil + QStringLiteral("[2]|Arrival"));
        QCOMPARE(cells.value(5), QStringLiteral("<b>bold</b>[2]|Arrival"));
        QCOMPARE(cells.value(6), QStringLiteral("&amp;[2]|Arrival"));

        const auto votes = flat(reportCells(StatisticsReports::voteReport(
            *addVote("v", "t", 0, false, 1, 1, { "<i>k</i>", "b", "c" }, { { evil } }), "t", 0)));
        // Six rows: title, time, figures, key counts, heading and the one voter. The key's own
        // name carries markup too and must print as written.
        QCOMPARE(votes.size(), 6);
        QCOMPARE(votes.value(5), evil + QStringLiteral("[2]|<i>k</i>"));
    }

    // Nothing chosen, or a mode no layout has: the printer gets no page.
    void nothingChosenPrintsNothing()
    {
        budget();
        CDlgVoteStatistics dlg(nullptr);
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // QPrinter creates its PDF when a painter begins on it, so the missing file shows that no
        // drawing was started.
        printer.setOutputFileName(m_dir.filePath("none.pdf"));
        dlg.sl_clickPrePrint(&printer);
        QVERIFY(!QFile::exists(m_dir.filePath("none.pdf")));

        addVote("odd", "2024-09-09 09:09:09", 7, false, 1, 1, {}, {});
        CDlgVoteStatistics odd(nullptr);
        // The record from budget() holds position 0, so the one with mode 7 is entry 1.
        choose(&odd, 1);
        QCOMPARE(odd.rememberedMode(), 7);
        odd.sl_clickPrePrint(&printer);
        QVERIFY(!QFile::exists(m_dir.filePath("none.pdf")));
    }

    // "Output PDF" asks for the file in the save chooser (the record's title
    // and time in the documents folder by default), writes the report there
    // without a preview, and says where it went.
    void outputPdfInOneStep()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QStandardPaths::setTestModeEnabled(true);
        addVote("Budget", "2024-03-01 09:30:00", 0, false, 10, 8, { "Agree", "Give up", "Disagree" },
                { { "A", QStringLiteral("张三") }, { "C" }, {}, {}, {}, { "D", "E" } }, { 2, 1, 0 });
        const QString pdf = m_dir.filePath("budget"); // typed without its suffix
        // Fails the test if this path opens a preview, which belongs to "Print Scan".
        CDlgRecordStatistics::setPreviewRunner([](QPrintPreviewDialog&, QPrinter&) { QFAIL("a preview opened"); });
        Prompts::FileQuestion asked;
        // The question is copied out so that its default folder and file name can be checked after
        // the click.
        Prompts::setFileHandler([&](const Prompts::FileQuestion& q) {
            asked = q;
            return QStringList{ pdf };
        });
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        CDlgVoteStatistics dlg(nullptr);
        choose(&dlg, 0);
        QTest::mouseClick(buttonNamed(&dlg, QStringLiteral("Output PDF")), Qt::LeftButton);

        QCOMPARE(asked.kind, Prompts::FileKind::SaveFile);
        // The documents folder, the home folder where there is none.
        QCOMPARE(QFileInfo(asked.dir).absolutePath(), QDir(KelTest::documentsFolder()).absolutePath());
        // The colons of the time become hyphens, since Windows does not allow a colon in a file
        // name.
        QCOMPARE(QFileInfo(asked.dir).fileName(), QStringLiteral("Budget 2024-03-01 09-30-00.pdf"));
        // The chooser's answer had no suffix, so the dialog has to add one and then report the
        // full name.
        const QString written = pdf + QStringLiteral(".pdf");
        QVERIFY(QFileInfo(written).size() > 0);
        // Eight voted and three of them are named, A, 张三 and C, so five are not listed. D and E
        // are named but did not vote and do not count towards that.
        const QString missing = missingInOrder(pdfText(written), {
            "Budget", "Time:2024-03-01 09:30:00", "Due vote: 10 per", "voted: 8 per", "Non-voted: 2 per",
            "Agree: 2 tickets", "Give up: 1 tickets", "Disagree: 0 tickets",
            "Counted at seats without a member (not listed by name): 5 per", "Voting Info", "A Agree",
            QStringLiteral("张三 Agree"), "C Give up", "D Not Voted", "E Not Voted" });
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(told.count(), 1);
        QVERIFY2(told.first().first().toString().contains(QDir::toNativeSeparators(written)),
                 qPrintable(told.first().first().toString()));
    }

    // A cancelled chooser writes nothing and says nothing; a folder that
    // cannot be written is reported, not confirmed.
    void outputPdfCancelledOrUnwritable()
    {
        addSign("Roll call", "2024-04-02 09:00:00", 2, 1, { "Ann" }, { "Bob" });
        QStringList boxes;
        KelTest::answerBoxes([&](const QString&, const QString& text, const QStringList&) {
            boxes << text;
            return 0;
        });
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        CDlgSignStatistics dlg(nullptr);
        choose(&dlg, 0);
        // Set again just before the call, so the first press meets a chooser that was cancelled.
        KelTest::cancelFileChoosers();
        dlg.sl_clickPDF();
        QCOMPARE(told.count(), 0);
        QVERIFY(boxes.isEmpty());

        // The parent folder does not exist, so the file cannot be created there.
        const QString unwritable = m_dir.filePath("no-such-folder/report.pdf");
        KelTest::answerFiles([&](const QString&, const QString&, const QString&) { return unwritable; });
        dlg.sl_clickPDF();
        KelTest::cancelFileChoosers();
        QVERIFY(!QFile::exists(unwritable));
        // A failed write must not send the status line that confirms a file; the operator gets one
        // box naming the path.
        QCOMPARE(told.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QDir::toNativeSeparators(unwritable)), qPrintable(boxes.first()));
    }

    // What a record's title may hold does not leave the documents folder.
    void defaultPdfName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("time") << "Budget 2024-03-01 09:30:00" << "Budget 2024-03-01 09-30-00.pdf";
        // The leading dots go, and slashes and backslashes become hyphens: "../a/b\c 2024" turns
        // into "-a-b-c 2024.pdf". No separator is left that could lead to another folder.
        QTest::newRow("slashes") << "../a/b\\c 2024" << "-a-b-c 2024.pdf";
        // A title of blanks counts as empty, so the file gets a fixed name.
        QTest::newRow("empty") << "  " << "report.pdf";
        QTest::newRow("cjk") << QStringLiteral("人大会议") << QStringLiteral("人大会议.pdf");
    }

    void defaultPdfName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QStandardPaths::setTestModeEnabled(true);
        const QString path = CDlgRecordStatistics::defaultPdfPath(title);
        QCOMPARE(QFileInfo(path).fileName(), name);
        // The folder is checked apart from the name, so a title that climbed out of it would fail
        // here even if its last part looked right.
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath());
    }

    // "Print Scan" keeps its preview, opened fitted to the page width and
    // large enough to read where no window manager maximises it.
    void printScanPreviewIsReadable()
    {
        addVote("Budget", "2024-03-01 09:30:00", 0, false, 10, 8, { "Agree", "Give up", "Disagree" },
                { { "A" }, { "C" }, {}, {}, {}, { "D", "E" } }, { 1, 1, 0 });
        // A failing check inside the runner leaves just the runner. The flag shows afterwards that
        // the runner was called at all.
        bool ran = false;
        CDlgRecordStatistics::setPreviewRunner([&](QPrintPreviewDialog& preview, QPrinter&) {
            ran = true;
            QVERIFY(preview.windowState() & Qt::WindowMaximized);
            // The size is checked besides the maximised state, because without a window manager
            // that state does not make the window larger.
            QVERIFY2(preview.width() >= 800 && preview.height() >= 600,
                     qPrintable(QStringLiteral("%1 x %2").arg(preview.width()).arg(preview.height())));
            const auto widgets = preview.findChildren<QPrintPreviewWidget*>();
            QVERIFY(!widgets.isEmpty());
            QCOMPARE(widgets.first()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        });
        CDlgVoteStatistics dlg(nullptr);
        choose(&dlg, 0);
        QTest::mouseClick(buttonNamed(&dlg, QStringLiteral("Print Scan")), Qt::LeftButton);
        QVERIFY(ran);
    }

    // The hall: the page showed Agree 3, Abstain 1, Disagree 1 with 5 of 9
    // voted, and 5 of 9 signed in; two of them sit at seats without a
    // member, so the lists name three. Paper and dialog give the page's
    // counts and say how many are not listed.
    void countsComeFromTheTally()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The counts make 3 + 1 + 1 = 5 while three voters are named, so 5 - 3 = 2 are unlisted.
        // "Abstain" has one ticket and an empty list, so a report that counted names would show 0
        // there.
        addVote("Motion", "2024-04-02 10:00:00", 0, false, 9, 5, { "Agree", "Abstain", "Disagree" },
                { { "Ann", "Bob" }, {}, { "Cy" }, {}, {}, { "Dee", "Eve" } }, { 3, 1, 1 });
        addSign("Roll call", "2024-04-02 09:00:00", 9, 5, { "Ann", "Bob", "Cy" }, { "Dee", "Eve" });
        const QString pdf = m_dir.filePath("hall.pdf");
        KelTest::answerFiles([&](const QString&, const QString&, const QString&) {
            // Both reports go to the same path. Removing the old file first makes sure that the
            // text read afterwards is that of the report just written.
            QFile::remove(pdf);
            return pdf;
        });
        const QString unlisted = QStringLiteral("Counted at seats without a member (not listed by name): 2 per");

        CDlgVoteStatistics votes(nullptr);
        QVERIFY(votes.figuresLabel()->isHidden());
        choose(&votes, 0);
        QVERIFY(!votes.figuresLabel()->isHidden());
        // Not voted is 9 - 5 = 4 although two such names are listed: the figures come from the
        // counts, the rows from the names.
        QCOMPARE(votes.figuresLabel()->text(),
                 QStringLiteral("Due vote: 9 per    voted: 5 per    Non-voted: 4 per\n"
                                "Agree: 3 tickets    Abstain: 1 tickets    Disagree: 1 tickets\n")
                     + unlisted);
        // Three voters and two who did not vote have names, so the table has five rows while nine
        // were expected.
        QCOMPARE(votes.tableModel()->rowCount(), 5);
        QTest::mouseClick(buttonNamed(&votes, QStringLiteral("Output PDF")), Qt::LeftButton);
        QString missing = missingInOrder(pdfText(pdf), {
            "Motion", "Due vote: 9 per", "voted: 5 per", "Non-voted: 4 per", "Agree: 3 tickets",
            "Abstain: 1 tickets", "Disagree: 1 tickets", unlisted, "Voting Info", "Ann Agree", "Bob Agree",
            "Cy Disagree", "Dee Not Voted", "Eve Not Voted" });
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        CDlgSignStatistics signs(nullptr);
        choose(&signs, 0);
        QCOMPARE(signs.firstLabel()->text(), QStringLiteral("Arrival Person: 5"));
        QCOMPARE(signs.secondLabel()->text(), QStringLiteral("Non-arrival Person: 4"));
        QVERIFY(!signs.figuresLabel()->isHidden());
        // Arrival and absence already stand in the two labels, so the sign-in dialog shows here
        // just the line for the unlisted.
        QCOMPARE(signs.figuresLabel()->text(), unlisted);
        QTest::mouseClick(buttonNamed(&signs, QStringLiteral("Output PDF")), Qt::LeftButton);
        missing = missingInOrder(pdfText(pdf), {
            "Roll call", "Due: 9 per", "Arrival: 5 per", "Non arrival: 4 per", unlisted, "Name Sign-in Info",
            "Ann Arrival", "Bob Arrival", "Cy Arrival", "Dee Non-arrival", "Eve Non-arrival" });
        QVERIFY2(missing.isEmpty(), qPrintable(missing));

        // Every counted seat listed: no such line, on paper or in the dialog.
        addSign("All named", "2024-04-02 11:00:00", 9, 3, { "Ann", "Bob", "Cy" }, {});
        // The record was added while the dialog was open, so the combo has to be filled again
        // before it can be chosen. It comes second, after "Roll call".
        signs.fillTimeCombo();
        choose(&signs, 1);
        QVERIFY(signs.figuresLabel()->isHidden());
        QVERIFY(!StatisticsReports::signReport(*g_pSignResults->records.last(), "t").contains("without a member"));
    }

    // The record of a run as the tally fills it: the report's figures are
    // the tally's, whoever sat where.
    void reportOfARunCountsEverySeat()
    {
        // The three members sit at seats 1 to 3; votes from other seats count but have no name to
        // list.
        MeetingTest::addMember(1, QStringLiteral("Ann"), 1);
        MeetingTest::addMember(2, QStringLiteral("Bob"), 2);
        MeetingTest::addMember(3, QStringLiteral("Cy"), 3);
        g_pHost->m_nVoteType = 2; // a custom count of 9 expected
        g_pHost->m_nVoteSum = 9;
        // The record must be open before votes arrive and is finished after the last one, so the
        // votes in between go into it.
        g_pVoteOpt->beginRecord();
        // Seats 4 and 5 have no member.
        for (const auto& [seat, key] : QList<QPair<int, int>>{ { 1, 1 }, { 2, 1 }, { 4, 1 }, { 5, 2 }, { 3, 3 } })
            g_pVoteOpt->sl_addOneVote(seat, key);
        g_pVoteOpt->finishRecord();
        QCOMPARE(g_pVoteResults->records.size(), 1);
        // The tally's own record is taken from the list. Its key names are set by hand, since the
        // report prints them next to the counts.
        CVoteRecord* r = g_pVoteResults->records.first();
        r->keyName1 = QStringLiteral("Agree");
        r->keyName2 = QStringLiteral("Abstain");
        r->keyName3 = QStringLiteral("Disagree");
        const QStringList cells = flat(reportCells(StatisticsReports::voteReport(*r, r->time, 0)));
        // Skips title and time. Key 1 was pressed at seats 1, 2 and 4, key 2 at seat 5 and key 3
        // at seat 3, which gives 3, 1 and 1. Five votes less three named voters leaves 2.
        QCOMPARE(cells.mid(2, 4), (QStringList{
            "Due vote: 9 per|voted: 5 per|Non-voted: 4 per",
            "Agree: 3 tickets|Abstain: 1 tickets|Disagree: 1 tickets",
            "Counted at seats without a member (not listed by name): 2 per[3]",
            "Name[2]|Voting Info" }));
        // Nothing follows the three names, because no member was left without a vote.
        QCOMPARE(cells.mid(6), (QStringList{ "Ann[2]|Agree", "Bob[2]|Agree", "Cy[2]|Disagree" }));
    }

    // The report is laid out before the preview opens, and every paint
    // request of the preview (each page set-up, the print from it) draws
    // from that one layout while the page stays the same.
    void previewDrawsFromOneLayout()
    {
        QStringList agree;
        for (int i = 1; i <= 200; ++i)
            agree.append(QStringLiteral("Member %1").arg(i));
        addVote("Long", "2024-05-01 10:00:00", 0, false, 220, 200, { "Agree", "Abstain", "Disagree" },
                { agree }, { 200, 0, 0 });
        const QString pdf = m_dir.filePath("long.pdf");
        CDlgVoteStatistics dlg(nullptr);
        // The addresses are compared, not the contents: a report laid out anew would be another
        // object even with the same text.
        const ReportTable* before = nullptr;
        const ReportTable* after = nullptr;
        bool laidOutAhead = false;
        // Called in place of running the preview, at the point where the layout should already be
        // there. Both signals are sent by hand as the preview would send them.
        CDlgRecordStatistics::setPreviewRunner([&](QPrintPreviewDialog& preview, QPrinter& printer) {
            before = dlg.report();
            laidOutAhead = before && before->isLaidOutFor(&printer);
            printer.setOutputFileName(pdf);
            emit preview.paintRequested(&printer);
            after = dlg.report();
            emit preview.paintRequested(&printer);
            // A report replaced during the second painting is noted here too, so the final
            // comparison fails for a change at either request.
            if (dlg.report() != before)
                after = dlg.report();
        });
        choose(&dlg, 0);
        dlg.sl_PrintPre();
        QVERIFY(laidOutAhead);
        QCOMPARE(after, before);
        QVERIFY(QFile::exists(pdf));

        // Another record is laid out anew.
        addVote("Short", "2024-05-01 11:00:00", 0, false, 3, 1, { "Agree", "Abstain", "Disagree" }, { { "Ann" } });
        dlg.fillTimeCombo();
        choose(&dlg, 1);
        // The same runner is called again, now for the other record, so the report kept from the
        // first one must have been replaced.
        dlg.sl_PrintPre();
        QVERIFY(dlg.report());
        // One vote is counted and its voter is named, so the six rows include no line for the
        // unlisted.
        QCOMPARE(dlg.report()->content().rows.size(), 6); // title, time, figures, keys, heading, Ann
    }

    void printScanKeepsThePrintersFormat()
    {
        opening();
        bool ran = false;
        CDlgRecordStatistics::setPreviewRunner([&](QPrintPreviewDialog&, QPrinter& printer) {
            ran = true;
            // The machine's own format (PDF where no print system is set up).
            QCOMPARE(printer.outputFormat(), QPrinter(QPrinter::ScreenResolution).outputFormat());
        });
        CDlgSignStatistics dlg(nullptr);
        // No record is chosen here, and the preview is still expected to open.
        dlg.sl_PrintPre();
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
