#ifndef KEL_MEETING_CDLGSIGNSTATISTICS_H
#define KEL_MEETING_CDLGSIGNSTATISTICS_H

#include "meeting/CDlgRecordStatistics.h"

class CSignRecord;
class QPrinter;

// The sign-in results of the meeting, one record at a time: counts, names
// with their state, delete, print preview and spreadsheet export.
class CDlgSignStatistics : public CDlgRecordStatistics
{
    Q_OBJECT
public:
    explicit CDlgSignStatistics(QWidget* parent);

    // The record of the chosen combo entry, looked up afresh (the host may
    // add records while the dialog is open); null when none is chosen.
    CSignRecord* chosenRecord() const;

public Q_SLOTS:
    void UpdateTableView(QString selectTime);
    void sl_PrintPre();
    void sl_clickPrePrint(QPrinter* printer);
    void sl_clickPDF();
    void sl_clickDelete();
    // Writes the chosen record into a spreadsheet.
    void sl_clickExcel();

protected:
    QList<Entry> recordEntries() const override;
    QString describeSelected() const override;
    void printReport(QPrinter* printer) override { sl_clickPrePrint(printer); }
    ReportTable::Content chosenReport() const override;
};

#endif
