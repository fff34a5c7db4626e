#ifndef KEL_MEETING_CDLGVOTESTATISTICS_H
#define KEL_MEETING_CDLGVOTESTATISTICS_H

#include "meeting/CDlgRecordStatistics.h"

class CVoteRecord;
class QPrinter;

// The vote, election and rating results of the meeting, one record at a
// time: mode, record type, names by key, delete, reports and export.
class CDlgVoteStatistics : public CDlgRecordStatistics
{
    Q_OBJECT
public:
    explicit CDlgVoteStatistics(QWidget* parent);

    CVoteRecord* chosenRecord() const;
    int rememberedMode() const { return m_nMode; }
    bool rememberedSecret() const { return m_bSecret; }

    void printVote(QPrinter* printer);
    void printElection(QPrinter* printer);
    void printEvaluation(QPrinter* printer);

public Q_SLOTS:
    void UpdateTableView(QString selectTime);
    void sl_clickPDF();
    void sl_PrintPre();
    void sl_clickPrePrint(QPrinter* printer);
    void sl_clickDelete();
    // Writes the chosen record into a spreadsheet.
    void sl_clickExcel();

protected:
    QList<Entry> recordEntries() const override;
    QString describeSelected() const override;
    void printReport(QPrinter* printer) override { sl_clickPrePrint(printer); }
    ReportTable::Content chosenReport() const override;

private:
    void printMode(QPrinter* printer, int mode);

    // Until a record was shown no entry is chosen, and nothing is printed
    // whatever these say.
    int m_nMode = 0;
    bool m_bSecret = false;
};

#endif
