#include "meeting/StatisticsReports.h"

#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"

#include <QCoreApplication>

namespace StatisticsReports {

namespace {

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
    struct Words
    {
        const char* due;
        const char* done;
        const char* missing;
        const char* heading;
        int keys;
    };
    // Spelled out in full so the translation tools find every word.
    static const Words kWords[] = {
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

    if (mode < 0 || mode > 2)
        return QString();
    const Words& w = kWords[mode];

    const QString per = QCoreApplication::translate("CDlgVoteStatistics", " per");
    const QString tickets = QCoreApplication::translate("CDlgVoteStatistics", " tickets");
    const QString sep = QCoreApplication::translate("CDlgVoteStatistics", ": ");
    auto keyCell = [&](int key) {
        return esc(r.keyName(key)) + sep + QString::number(r.namesOfKey(key)->size()) + tickets;
    };

    QString rows = wideRow(esc(r.title), true);
    rows += wideRow(QCoreApplication::translate("CDlgVoteStatistics", "Time:") + esc(timeText), false);
    rows += thirdsRow({ voteTr(w.due) + QString::number(r.dueCount) + per,
                        voteTr(w.done) + QString::number(r.votedCount) + per,
                        voteTr(w.missing) + QString::number(missingCount(r.dueCount, r.votedCount)) + per });
    rows += thirdsRow({ keyCell(1), keyCell(2), keyCell(3) });
    if (w.keys == 5)
        rows += thirdsRow({ keyCell(4), keyCell(5) });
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
