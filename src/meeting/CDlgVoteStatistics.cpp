/*
 * Shows the stored vote, election and rating results one record at a time, found in g_pVoteResults
 * by time text and ordinal. UpdateTableView() fills the dialog and remembers the record's mode and
 * secrecy in m_nMode and m_bSecret. Printing, the report and the spreadsheet export look the
 * record up again through chosenRecord() but take the mode from that memory, so a record has to be
 * shown before they can follow its mode.
 */
#include "meeting/CDlgVoteStatistics.h"

#include "meeting/CVoteRecord.h"
#include "meeting/CVoteRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/StatisticsReports.h"

#include <QLabel>

CDlgVoteStatistics::CDlgVoteStatistics(QWidget* parent)
    : CDlgRecordStatistics(parent, tr("Voting Statistics"), tr("Voting Time:"), tr("Voting Model:"),
                           tr("Record Type:"), tr("Button"))
{
    fillTimeCombo();
    connectControls(this);
}

QList<CDlgRecordStatistics::Entry> CDlgVoteStatistics::recordEntries() const
{
    return g_pVoteResults ? entriesOf(g_pVoteResults->allRecords()) : QList<Entry>();
}

QString CDlgVoteStatistics::describeSelected() const
{
    const CVoteRecord* r = g_pVoteResults ? g_pVoteResults->findRecord(m_strSelectTime, m_nSelectOrdinal) : nullptr;
    if (!r)
        return QString();
    QStringList keys;
    // Mode 0 lists keys 1 to 3, any other mode keys 1 to 5. A key without a name appears by
    // number, so an unnamed key 4 pressed twice reads "key 4 2".
    for (int key = 1; key <= (r->mode == 0 ? 3 : 5); ++key) {
        const QString name = r->keyName(key).isEmpty() ? tr("key %1").arg(key) : r->keyName(key);
        keys.append(name + QLatin1Char(' ') + QString::number(r->keyCount(key)));
    }
    return tr("%1 \"%2\": %3 of %4 voted (%5)")
        .arg(r->time, titleText(r->title), QString::number(r->votedCount), QString::number(r->dueCount),
             keys.join(QStringLiteral(", ")));
}

CVoteRecord* CDlgVoteStatistics::chosenRecord() const
{
    if (!g_pVoteResults || m_pTimeCombo->currentIndex() < 0)
        return nullptr;
    return g_pVoteResults->findRecord(chosenTime(), chosenOrdinal());
}

void CDlgVoteStatistics::UpdateTableView(QString selectTime)
{
    const int ordinal = beginUpdate(selectTime);
    const CVoteRecord* r = g_pVoteResults ? g_pVoteResults->findRecord(selectTime, ordinal) : nullptr;
    // Leaving here keeps the mode and secrecy of the record shown before.
    if (!r)
        return;
    showHeaderOf(*r);
    // Remembered for the export, which passes it on together with the mode.
    m_bSecret = r->secret;
    m_pSecondLabel->setText(r->secret ? tr("Record Type: Anonymous") : tr("Record Type: Record Name"));
    m_nMode = r->mode;
    switch (r->mode) {
    case 0: m_pFirstLabel->setText(tr("Voting Model: Vote")); break;
    case 1: m_pFirstLabel->setText(tr("Voting Model: Election")); break;
    case 2: m_pFirstLabel->setText(tr("Voting Model: Evaluation")); break;
    default: m_pFirstLabel->setText(tr("Voting Model: Others")); break;
    }
    // The figures the report prints: the names below lack the seats that
    // have no member, so they cannot be counted for them.
    QStringList figures;
    for (const QStringList& cells : StatisticsReports::voteFigureRows(*r, r->mode))
        figures.append(cells.join(QStringLiteral("    ")));
    const QString unlisted = StatisticsReports::voteUnlistedLine(*r);
    if (!unlisted.isEmpty())
        figures.append(unlisted);
    showFigures(figures);
    // All five keys are walked whatever the mode, since a key without names adds no row. In a
    // secret record the names are placeholders, so the rows show how many chose a key but not who.
    for (int key = 1; key <= 5; ++key) {
        const QString state = r->keyName(key);
        for (const QString& name : *r->namesOfKey(key))
            appendRow(name, state);
    }
    const QString notVoted = tr("Not Vote");
    for (const QString& name : r->voterNames[CVoteRecord::kNotVotedList])
        appendRow(name, notVoted);
}

void CDlgVoteStatistics::sl_clickPDF()
{
    const CVoteRecord* r = chosenRecord();
    writePdf(r ? r->title : QString());
}

void CDlgVoteStatistics::sl_PrintPre()
{
    runPreview();
}

void CDlgVoteStatistics::sl_clickPrePrint(QPrinter* printer)
{
    // The mode of the record last shown picks the report. A mode outside 0 to 2, labelled "Others"
    // above, prints nothing.
    switch (m_nMode) {
    case 0: printVote(printer); break;
    case 1: printElection(printer); break;
    case 2: printEvaluation(printer); break;
    default: break;
    }
}

// The three print methods end here and differ just in the mode they pass, which decides the
// table's layout even if the record holds another mode. Nothing is printed when no record is
// chosen.
void CDlgVoteStatistics::printMode(QPrinter* printer, int mode)
{
    const CVoteRecord* r = chosenRecord();
    if (r)
        printTable(StatisticsReports::voteTable(*r, chosenTime(), mode), reportTitle(r->title), printer);
}

ReportTable::Content CDlgVoteStatistics::chosenReport() const
{
    const CVoteRecord* r = chosenRecord();
    // Hands over the remembered mode as it is, without the 0 to 2 choice that printing makes.
    return r ? StatisticsReports::voteTable(*r, chosenTime(), m_nMode) : ReportTable::Content();
}

void CDlgVoteStatistics::printVote(QPrinter* printer)
{
    printMode(printer, 0);
}

void CDlgVoteStatistics::printElection(QPrinter* printer)
{
    printMode(printer, 1);
}

void CDlgVoteStatistics::printEvaluation(QPrinter* printer)
{
    printMode(printer, 2);
}

void CDlgVoteStatistics::sl_clickDelete()
{
    deleteChosen(g_pVoteResults);
}

void CDlgVoteStatistics::sl_clickExcel()
{
    const CVoteRecord* r = chosenRecord();
    if (!checkChosen(r != nullptr))
        return;
    exportSheet(StatisticsExport::voteLayout(*r, chosenTime(), m_nMode, m_bSecret), r->title);
}
