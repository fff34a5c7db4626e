#include "meeting/StatisticsReports.h"

#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"

#include <QCoreApplication>

namespace StatisticsReports {

namespace {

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

const Words* wordsOf(int mode)
{
    return mode >= 0 && mode <= 2 ? &kWords[mode] : nullptr;
}

QString voteTr(const char* text)
{
    return QCoreApplication::translate("CDlgVoteStatistics", text);
}

QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

QString wideRow(const QString& text, bool centred)
{
    return QStringLiteral("<tr><td colspan=\"3\"%1>%2</td></tr>")
        .arg(centred ? QStringLiteral(" align=\"center\"") : QString(), text);
}

QString thirdsRow(const QStringList& cells)
{
    QString row = QStringLiteral("<tr>");
    for (const QString& c : cells)
        row += QStringLiteral("<td width=\"33%\">") + c + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

QString nameRow(const QString& name, const QString& state)
{
    return QStringLiteral("<tr><td colspan=\"2\">%1</td><td>%2</td></tr>").arg(name, state);
}

// The rows down to the column heading are the table's header: a report
// running over several pages repeats them at the top of each.
QString table(int padding, const QString& headRows, const QString& nameRows)
{
    return QStringLiteral("<table border=\"1\" cellpadding=\"%1\"><thead>").arg(padding) + headRows
        + QStringLiteral("</thead><tbody>") + nameRows + QStringLiteral("</tbody></table>");
}

}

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
    int listed = 0;
    for (int key = 1; key <= 5; ++key)
        listed += int(r.namesOfKey(key)->size());
    return missingCount(r.votedCount, listed);
}

namespace {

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
    QList<QStringList> rows;
    rows.append({ voteTr(w->due) + QString::number(r.dueCount) + per,
                  voteTr(w->done) + QString::number(r.votedCount) + per,
                  voteTr(w->missing) + QString::number(missingCount(r.dueCount, r.votedCount)) + per });
    rows.append({ keyCell(1), keyCell(2), keyCell(3) });
    if (w->keys == 5)
        rows.append({ keyCell(4), keyCell(5) });
    return rows;
}

QString signReport(const CSignRecord& r, const QString& timeText)
{
    const QString per = QCoreApplication::translate("CDlgSignStatistics", " per");
    QString rows = wideRow(esc(r.title), true);
    rows += wideRow(QCoreApplication::translate("CDlgSignStatistics", "Time:") + esc(timeText), false);
    rows += thirdsRow({ QCoreApplication::translate("CDlgSignStatistics", "Due: ")
                            + QString::number(r.dueCount) + per,
                        QCoreApplication::translate("CDlgSignStatistics", "Arrival: ")
                            + QString::number(r.signedCount) + per,
                        QCoreApplication::translate("CDlgSignStatistics", "Non arrival: ")
                            + QString::number(missingCount(r.dueCount, r.signedCount)) + per });
    const QString unlisted = signUnlistedLine(r);
    if (!unlisted.isEmpty())
        rows += wideRow(esc(unlisted), false);
    rows += nameRow(QCoreApplication::translate("CDlgSignStatistics", "Name"),
                    QCoreApplication::translate("CDlgSignStatistics", "Voting Info"));
    QString names;
    const QString arrival = QCoreApplication::translate("CDlgSignStatistics", "Arrival");
    for (const QString& name : r.arrivedNames)
        names += nameRow(esc(name), arrival);
    const QString absent = QCoreApplication::translate("CDlgSignStatistics", "Non-arrival");
    for (const QString& name : r.absentNames)
        names += nameRow(esc(name), absent);
    return table(3, rows, names);
}

QString voteReport(const CVoteRecord& r, const QString& timeText, int mode)
{
    const Words* words = wordsOf(mode);
    if (!words)
        return QString();
    const Words& w = *words;

    QString rows = wideRow(esc(r.title), true);
    rows += wideRow(QCoreApplication::translate("CDlgVoteStatistics", "Time:") + esc(timeText), false);
    for (const QStringList& cells : voteFigureRows(r, mode)) {
        QStringList escaped;
        for (const QString& c : cells)
            escaped.append(esc(c));
        rows += thirdsRow(escaped);
    }
    const QString unlisted = voteUnlistedLine(r);
    if (!unlisted.isEmpty())
        rows += wideRow(esc(unlisted), false);
    rows += nameRow(QCoreApplication::translate("CDlgVoteStatistics", "Name"), voteTr(w.heading));
    QString names;
    for (int key = 1; key <= w.keys; ++key) {
        const QString state = esc(r.keyName(key));
        for (const QString& name : *r.namesOfKey(key))
            names += nameRow(esc(name), state);
    }
    const QString notVoted = QCoreApplication::translate("CDlgVoteStatistics", "Not Voted");
    for (const QString& name : r.voterNames[CVoteRecord::kNotVotedList])
        names += nameRow(esc(name), notVoted);
    return table(5, rows, names);
}

}
