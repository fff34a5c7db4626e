#include "meeting/StatisticsReports.h"

#include "meeting/CSignRecord.h"
#include "meeting/CVoteRecord.h"

#include <QCoreApplication>

namespace StatisticsReports {

namespace {

QString signTr(const char* text)
{
    return QCoreApplication::translate("CDlgSignStatistics", text);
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

QString table(int padding, const QString& rows)
{
    return QStringLiteral("<table border=\"1\" cellpadding=\"%1\">").arg(padding) + rows
        + QStringLiteral("</table>");
}

}

int missingCount(int due, int done)
{
    return due > done ? due - done : 0;
}

QString signReport(const CSignRecord& r, const QString& timeText)
{
    const QString per = signTr(" per");
    QString rows = wideRow(esc(r.title), true);
    rows += wideRow(signTr("Time:") + esc(timeText), false);
    rows += thirdsRow({ signTr("Due: ") + QString::number(r.dueCount) + per,
                        signTr("Arrival: ") + QString::number(r.signedCount) + per,
                        signTr("Non arrival: ") + QString::number(missingCount(r.dueCount, r.signedCount)) + per });
    rows += nameRow(signTr("Name"), signTr("Voting Info"));
    const QString arrival = signTr("Arrival");
    for (const QString& name : r.arrivedNames)
        rows += nameRow(esc(name), arrival);
    const QString absent = signTr("Non-arrival");
    for (const QString& name : r.absentNames)
        rows += nameRow(esc(name), absent);
    return table(3, rows);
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

    const QString per = voteTr(" per");
    const QString tickets = voteTr(" tickets");
    const QString sep = voteTr(": ");
    auto keyCell = [&](int key) {
        return esc(r.keyName(key)) + sep + QString::number(r.namesOfKey(key)->size()) + tickets;
    };

    QString rows = wideRow(esc(r.title), true);
    rows += wideRow(voteTr("Time:") + esc(timeText), false);
    rows += thirdsRow({ voteTr(w.due) + QString::number(r.dueCount) + per,
                        voteTr(w.done) + QString::number(r.votedCount) + per,
                        voteTr(w.missing) + QString::number(missingCount(r.dueCount, r.votedCount)) + per });
    rows += thirdsRow({ keyCell(1), keyCell(2), keyCell(3) });
    if (w.keys == 5)
        rows += thirdsRow({ keyCell(4), keyCell(5) });
    rows += nameRow(voteTr("Name"), voteTr(w.heading));
    for (int key = 1; key <= w.keys; ++key) {
        const QString state = esc(r.keyName(key));
        for (const QString& name : *r.namesOfKey(key))
            rows += nameRow(esc(name), state);
    }
    const QString notVoted = voteTr("Not Voted");
    for (const QString& name : r.voterNames[CVoteRecord::kNotVotedList])
        rows += nameRow(esc(name), notVoted);
    return table(5, rows);
}

}
