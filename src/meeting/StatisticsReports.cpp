/*
 * Turns a sign-in or vote record into a three-column table of cells, and such a table into HTML.
 * For votes the run mode picks an entry of kWords, which settles the wording and the number of
 * keys; a mode without an entry yields an empty result at every step. The table builders gather
 * the head rows and the name rows in separate lists, because the length of the first list tells
 * where the repeated header ends. The counting helpers serve the spreadsheet layouts as well, and
 * nothing is kept between calls.
 */
#include "meeting/StatisticsReports.h"

#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"
#include "meeting/ResultDigest.h"

#include <QCoreApplication>

namespace StatisticsReports {

namespace {

// Holds source texts, not translations: the table is constant, so each text is translated when a
// report is built and follows the language in use then. The key count is 3 or 5 and decides both
// the figure rows and the name lists shown.
struct Words
{
    const char* due;
    const char* done;
    const char* missing;
    const char* heading;
    int keys;
};

// Spelled out in full so the translation tools find every word.
const Words kWords[] = {
    { QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Due vote: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "voted: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Non-voted: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Voting Info"), 3 },
    { QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Due elect: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Elect: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Non-elect: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Election Info"), 5 },
    { QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Due rate: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "rated: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Non-rate: "),
      QT_TRANSLATE_NOOP("CDlgVoteStatistics", "Evaluation Info"), 5 },
};

// The mode is the index into kWords, so the entries must stay in mode order. Null means the mode
// has no layout, and callers must test for it before use.
const Words* wordsOf(int mode)
{
    return mode >= 0 && mode <= 2 ? &kWords[mode] : nullptr;
}

// The context must be the one the texts in kWords are marked with; otherwise no translation is
// found and the source text is shown.
QString voteTr(const char* text)
{
    return QCoreApplication::translate("CDlgVoteStatistics", text);
}

QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

// The span of 3 fills the whole width and has to match the column count set in table().
ReportTable::Row wideRow(const QString& text, bool centred)
{
    ReportTable::Cell cell;
    cell.text = text;
    cell.span = 3;
    cell.centred = centred;
    return { cell };
}

// Each cell takes one column. A row of two cells, as for keys 4 and 5, leaves the third column
// without a cell.
ReportTable::Row thirdsRow(const QStringList& cells)
{
    ReportTable::Row row;
    for (const QString& c : cells) {
        ReportTable::Cell cell;
        cell.text = c;
        cell.widthPercent = 33;
        row.append(cell);
    }
    return row;
}

// The time row names the record's digest too; what marks the record
// (changed after the run, cut short, failed its check) follows in a row of
// its own.
template <class Record>
void appendTimeRows(QList<ReportTable::Row>& rows, const QString& timeLabel, const QString& timeText,
                    const Record& r)
{
    QString time = timeLabel + timeText;
    const QString digest = ResultDigest::digestLine(r.digest);
    if (!digest.isEmpty())
        time += QStringLiteral("    ") + digest;
    rows.append(wideRow(time, false));
    // The marks add a row only when there are some. No later row has to be renumbered for it,
    // because table() takes the header's length from the finished list.
    const QStringList marks = ResultDigest::markLinesOf(r);
    if (!marks.isEmpty())
        rows.append(wideRow(marks.join(QLatin1Char(' ')), false));
}

// The name spans two columns and the state takes one, which together fill the three columns.
ReportTable::Row nameRow(const QString& name, const QString& state)
{
    ReportTable::Cell first;
    first.text = name;
    first.span = 2;
    ReportTable::Cell second;
    second.text = state;
    return { first, second };
}

// The rows down to the column heading are the table's header: a report
// running over several pages repeats them at the top of each.
ReportTable::Content table(int padding, const QList<ReportTable::Row>& headRows,
                           const QList<ReportTable::Row>& nameRows)
{
    ReportTable::Content content;
    content.columns = 3;
    content.padding = padding;
    content.headerRows = int(headRows.size());
    content.rows = headRows + nameRows;
    return content;
}

}

QString nameHeading()
{
    return QCoreApplication::translate("CDlgSignStatistics", "Name");
}

QString signStateHeading()
{
    return QCoreApplication::translate("CDlgSignStatistics", "Sign-in Info");
}

QString voteStateHeading(int mode)
{
    const Words* w = wordsOf(mode);
    return w ? voteTr(w->heading) : QString();
}

// Comparing before subtracting keeps the result at 0 when more are done than due: 12 due and 10
// done give 2, 10 due and 12 done give 0. The unlisted counts use it too, with the counted seats
// as due and the listed names as done.
int missingCount(int due, int done)
{
    return due > done ? due - done : 0;
}

int unlistedSigners(const CSignRecord& r)
{
    return missingCount(r.signedCount, int(r.arrivedNames.size()));
}

int unlistedVoters(const CVoteRecord& r)
{
    // The mode is not known here, so the lists of all five keys are added up. With 9 counted and
    // lists of 4, 3, 0, 0 and 0 names, 2 seats are unlisted. The list of those who did not vote
    // stays out, as it is no part of the voted count.
    int listed = 0;
    for (int key = 1; key <= 5; ++key)
        listed += int(r.namesOfKey(key)->size());
    return missingCount(r.votedCount, listed);
}

namespace {

// The empty text for 0 is what the table builders test to leave the row out.
QString unlistedLine(const QString& format, int unlisted)
{
    return unlisted > 0 ? format.arg(unlisted) : QString();
}

}

// Each dialog translates the line in its own context.
QString signUnlistedLine(const CSignRecord& r)
{
    return unlistedLine(QCoreApplication::translate(
                            "CDlgSignStatistics", "Counted at seats without a member (not listed by name): %1 per"),
                        unlistedSigners(r));
}

QString voteUnlistedLine(const CVoteRecord& r)
{
    return unlistedLine(QCoreApplication::translate(
                            "CDlgVoteStatistics", "Counted at seats without a member (not listed by name): %1 per"),
                        unlistedVoters(r));
}

QList<QStringList> voteFigureRows(const CVoteRecord& r, int mode)
{
    const Words* w = wordsOf(mode);
    if (!w)
        return {};
    const QString per = QCoreApplication::translate("CDlgVoteStatistics", " per");
    const QString tickets = QCoreApplication::translate("CDlgVoteStatistics", " tickets");
    const QString sep = QCoreApplication::translate("CDlgVoteStatistics", ": ");
    // The key figures are the run's key counts: the lists lack the seats
    // that have no member.
    auto keyCell = [&](int key) { return r.keyName(key) + sep + QString::number(r.keyCount(key)) + tickets; };
    // A vote gives two rows, an election or evaluation three, the last with only two cells. With
    // 50 due and 47 voted, the third cell of the first row shows 3.
    QList<QStringList> rows;
    rows.append({ voteTr(w->due) + QString::number(r.dueCount) + per,
                  voteTr(w->done) + QString::number(r.votedCount) + per,
                  voteTr(w->missing) + QString::number(missingCount(r.dueCount, r.votedCount)) + per });
    rows.append({ keyCell(1), keyCell(2), keyCell(3) });
    if (w->keys == 5)
        rows.append({ keyCell(4), keyCell(5) });
    return rows;
}

QString html(const ReportTable::Content& content)
{
    auto rowHtml = [](const ReportTable::Row& row) {
        QString out = QStringLiteral("<tr>");
        for (const ReportTable::Cell& cell : row) {
            out += QStringLiteral("<td");
            if (cell.span > 1)
                out += QStringLiteral(" colspan=\"%1\"").arg(cell.span);
            if (cell.centred)
                out += QStringLiteral(" align=\"center\"");
            if (cell.widthPercent > 0)
                out += QStringLiteral(" width=\"%1%\"").arg(cell.widthPercent);
            // Cell texts are the only free text in the output, and each is escaped here; the
            // attributes are built from numbers and fixed words.
            out += QLatin1Char('>') + esc(cell.text) + QStringLiteral("</td>");
        }
        return out + QStringLiteral("</tr>");
    };
    QString out = QStringLiteral("<table border=\"1\" cellpadding=\"%1\"><thead>").arg(content.padding);
    for (int i = 0; i < content.rows.size(); ++i) {
        // The header closes before the row whose index equals headerRows: with 5 header rows, rows
        // 0 to 4 are in the head and row 5 opens the body.
        if (i == content.headerRows)
            out += QStringLiteral("</thead><tbody>");
        out += rowHtml(content.rows.at(i));
    }
    // Without name rows the loop never reaches that index, so the head is closed here. Exactly one
    // of the two places does it, also for a table with no rows at all, and the tags stay balanced.
    if (content.headerRows >= content.rows.size())
        out += QStringLiteral("</thead><tbody>");
    return out + QStringLiteral("</tbody></table>");
}

ReportTable::Content signTable(const CSignRecord& r, const QString& timeText)
{
    const QString per = QCoreApplication::translate("CDlgSignStatistics", " per");
    QList<ReportTable::Row> rows;
    rows.append(wideRow(r.title, true));
    appendTimeRows(rows, QCoreApplication::translate("CDlgSignStatistics", "Time:"), timeText, r);
    rows.append(thirdsRow({ QCoreApplication::translate("CDlgSignStatistics", "Due: ")
                                + QString::number(r.dueCount) + per,
                            QCoreApplication::translate("CDlgSignStatistics", "Arrival: ")
                                + QString::number(r.signedCount) + per,
                            QCoreApplication::translate("CDlgSignStatistics", "Non arrival: ")
                                + QString::number(missingCount(r.dueCount, r.signedCount)) + per }));
    const QString unlisted = signUnlistedLine(r);
    if (!unlisted.isEmpty())
        rows.append(wideRow(unlisted, false));
    // The column heads must be the last of the head rows, since everything in this list is
    // repeated on each page. The header has 4 rows at least, and 6 when both marks and unlisted
    // seats are shown.
    rows.append(nameRow(nameHeading(), signStateHeading()));
    QList<ReportTable::Row> names;
    names.reserve(r.arrivedNames.size() + r.absentNames.size());
    const QString arrival = QCoreApplication::translate("CDlgSignStatistics", "Arrival");
    for (const QString& name : r.arrivedNames)
        names.append(nameRow(name, arrival));
    const QString absent = QCoreApplication::translate("CDlgSignStatistics", "Non-arrival");
    for (const QString& name : r.absentNames)
        names.append(nameRow(name, absent));
    return table(3, rows, names);
}

ReportTable::Content voteTable(const CVoteRecord& r, const QString& timeText, int mode)
{
    // Tested before the reference is taken. A mode without words returns a table with no rows, not
    // even the title.
    const Words* words = wordsOf(mode);
    if (!words)
        return {};
    const Words& w = *words;

    QList<ReportTable::Row> rows;
    rows.append(wideRow(r.title, true));
    appendTimeRows(rows, QCoreApplication::translate("CDlgVoteStatistics", "Time:"), timeText, r);
    // A vote adds two figure rows here and the other modes three, so the header is at least 5 or 6
    // rows long.
    for (const QStringList& cells : voteFigureRows(r, mode))
        rows.append(thirdsRow(cells));
    const QString unlisted = voteUnlistedLine(r);
    if (!unlisted.isEmpty())
        rows.append(wideRow(unlisted, false));
    rows.append(nameRow(nameHeading(), voteStateHeading(mode)));
    QList<ReportTable::Row> names;
    // Only the keys of the mode are listed, in key order: 1 to 3 for a vote, 1 to 5 otherwise.
    // Those who did not vote come after them, from a list of their own.
    for (int key = 1; key <= w.keys; ++key) {
        const QString state = r.keyName(key);
        for (const QString& name : *r.namesOfKey(key))
            names.append(nameRow(name, state));
    }
    const QString notVoted = QCoreApplication::translate("CDlgVoteStatistics", "Not Voted");
    for (const QString& name : r.voterNames[CVoteRecord::kNotVotedList])
        names.append(nameRow(name, notVoted));
    return table(5, rows, names);
}

QString signReport(const CSignRecord& r, const QString& timeText)
{
    return html(signTable(r, timeText));
}

QString voteReport(const CVoteRecord& r, const QString& timeText, int mode)
{
    // The mode is tested here as well because html() writes table tags even for a table without
    // rows, while the caller is to get an empty text.
    return wordsOf(mode) ? html(voteTable(r, timeText, mode)) : QString();
}

}
