#ifndef KEL_MEMBERS_CEXCELENGINE_H
#define KEL_MEMBERS_CEXCELENGINE_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class CTwtPersonInfo;
class QProgressDialog;
class QTableWidget;
class Workbook;

// One workbook file for the seat-person table: opened (or made new when the
// file is not there), one worksheet's used range read into the table or the
// table written into it, then saved. A new file is a 97-2003 workbook; an
// existing one keeps its format, its other sheets and the worksheet's own
// settings, while the table written replaces every cell of the sheet's used
// range. A workbook that was only read is never written back.
class CExcelEngine : public QObject
{
    Q_OBJECT
public:
    explicit CExcelEngine(const QString& fileName);
    ~CExcelEngine() override;

    // An existing file is read beside the window, which shows its progress
    // and may cancel it: false then, with nothing shown or written.
    bool open(int nSheetIndex, bool bVisible);
    bool readToTable(CTwtPersonInfo* table);
    bool writeFromTable(QTableWidget* table);
    bool setCellValue(int nRow, int nColumn, const QVariant& value);
    // Writes the workbook when it is new or changed; false when a write
    // failed (the old file is then left as it was).
    bool save();
    void close();

    bool isOpen() const { return m_bOpen; }
    // The worksheet open, and whether it is hidden in its workbook (never
    // for a new file).
    QString sheetName() const;
    bool isSheetHidden() const;
    // What the open file holds that writing it back would lose; empty for
    // a new file.
    QStringList unkeptContent() const;
    // Whether writing the table emptied a table the sheet held before.
    bool replacedTable() const { return m_nReplacedCells > 0; }
    // The reason of the last failure, for the operator.
    QString lastError() const { return m_strError; }

    std::unique_ptr<Workbook> m_pWorkBook;
    QString m_strFileName;
    int m_nSheetIndex;
    bool m_bVisible;
    int m_nRowCount;
    int m_nColumnCount;
    int m_nStartRow;
    int m_nStartColumn;
    bool m_bOpen;
    bool m_bValid;
    bool m_bNewFile;
    bool m_bSaved;

private:
    void fail(const QString& reason);
    std::unique_ptr<QProgressDialog> newProgress();
    static void advance(QProgressDialog* progress, int value);

    QString m_strError;
    bool m_bSaveFailed = false;
    int m_nReplacedCells = 0;
};

#endif
