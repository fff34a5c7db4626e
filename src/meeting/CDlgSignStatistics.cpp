/*
 * Shows the stored sign-in results one record at a time on top of the shared statistics dialog. A
 * record is found in g_pSignResults by its time text plus an ordinal, and each action looks it up
 * again instead of keeping a pointer. UpdateTableView() fills the labels and the name table, while
 * printing, PDF and spreadsheet output start from chosenRecord(). Without a result list the
 * lookups give null and the dialog stays without entries.
 */
#include "meeting/CDlgSignStatistics.h"

#include "meeting/CSignRecord.h"
#include "meeting/CSignRecordList.h"
#include "meeting/MeetingGlobals.h"
#include "meeting/StatisticsReports.h"

#include <QLabel>

CDlgSignStatistics::CDlgSignStatistics(QWidget* parent)
    : CDlgRecordStatistics(parent, tr("Sign-in Statistics"), tr("Sign-in Time:"),
                           tr("Signed-in Attendance:"), tr("Absent Attendance:"),
                           tr("Sign-in Statistics"))
{
    fillTimeCombo();
    connectControls(this);
}

QList<CDlgRecordStatistics::Entry> CDlgSignStatistics::recordEntries() const
{
    return g_pSignResults ? entriesOf(g_pSignResults->allRecords()) : QList<Entry>();
}

QString CDlgSignStatistics::describeSelected() const
{
    // Goes by the remembered selection, whereas chosenRecord() reads the combo box.
    const CSignRecord* r = g_pSignResults ? g_pSignResults->findRecord(m_strSelectTime, m_nSelectOrdinal) : nullptr;
    if (!r)
        return QString();
    return tr("%1 \"%2\": %3 of %4 signed in")
        .arg(r->time, titleText(r->title), QString::number(r->signedCount), QString::number(r->dueCount));
}

CSignRecord* CDlgSignStatistics::chosenRecord() const
{
    if (!g_pSignResults || m_pTimeCombo->currentIndex() < 0)
        return nullptr;
    return g_pSignResults->findRecord(chosenTime(), chosenOrdinal());
}

void CDlgSignStatistics::UpdateTableView(QString selectTime)
{
    // The ordinal tells apart records that share a time text. beginUpdate() runs before the
    // lookup, so it also takes effect when no record is found.
    const int ordinal = beginUpdate(selectTime);
    const CSignRecord* r = g_pSignResults ? g_pSignResults->findRecord(selectTime, ordinal) : nullptr;
    if (!r)
        return;
    showHeaderOf(*r);
    m_pFirstLabel->setText(tr("Arrival Person: ") + QString::number(r->signedCount));
    // Reckoned from the two counts, not from absentNames: a run with a custom number lists no
    // absent members, so that list can be empty while people are missing.
    m_pSecondLabel->setText(tr("Non-arrival Person: ")
                            + QString::number(StatisticsReports::missingCount(r->dueCount, r->signedCount)));
    const QString unlisted = StatisticsReports::signUnlistedLine(*r);
    showFigures(unlisted.isEmpty() ? QStringList() : QStringList{ unlisted });
    const QString arrival = tr("Arrival");
    for (const QString& name : r->arrivedNames)
        appendRow(name, arrival);
    const QString absent = tr("Non-arrival");
    for (const QString& name : r->absentNames)
        appendRow(name, absent);
}

void CDlgSignStatistics::sl_PrintPre()
{
    runPreview();
}

void CDlgSignStatistics::sl_clickPrePrint(QPrinter* printer)
{
    const CSignRecord* r = chosenRecord();
    if (r)
        printTable(StatisticsReports::signTable(*r, chosenTime()), reportTitle(r->title), printer);
}

ReportTable::Content CDlgSignStatistics::chosenReport() const
{
    const CSignRecord* r = chosenRecord();
    return r ? StatisticsReports::signTable(*r, chosenTime()) : ReportTable::Content();
}

void CDlgSignStatistics::sl_clickPDF()
{
    const CSignRecord* r = chosenRecord();
    // Without a chosen record writePdf() is still called, with an empty title.
    writePdf(r ? r->title : QString());
}

void CDlgSignStatistics::sl_clickDelete()
{
    deleteChosen(g_pSignResults);
}

void CDlgSignStatistics::sl_clickExcel()
{
    const CSignRecord* r = chosenRecord();
    if (!checkChosen(r != nullptr))
        return;
    exportSheet(StatisticsExport::signLayout(*r, chosenTime()), r->title);
}
