#ifndef KEL_MEMBERS_CDLGEXCELOUT_H
#define KEL_MEMBERS_CDLGEXCELOUT_H

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

#include "members/MemberSheetExport.h"

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Workbook;

// "Export Excel": the member list as a workbook with the ticked columns.
// "Preview" shows in a read-only table what "Export" would write.
class CDlgExcelOut : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgExcelOut(QWidget* parent = nullptr);
    ~CDlgExcelOut() override;

    // The ticked columns, in the order name, position, seat, picture.
    QList<MemberSheetExport::Column> columns() const;
    // The workbook Export writes, titled "Attendent Person", of the rows
    // taken from the members; made on the export's own thread too.
    static std::unique_ptr<Workbook> buildWorkbook(const QList<MemberSheetExport::Column>& columns,
                                                   const QList<MemberSheetExport::Row>& rows);

    // Runs on the export's own thread just before the workbook is made: a
    // test holds the export there to see the window answer meanwhile.
    using ExportHook = std::function<void()>;
    static ExportHook setExportHook(ExportHook hook);

public Q_SLOTS:
    void sl_Preview();
    void sl_Output();

public:
    QPushButton* m_pPreviewButton;
    QPushButton* m_pExportButton;
    QCheckBox* m_pNameBox;
    QCheckBox* m_pPositionBox;
    QCheckBox* m_pSeatBox;
    QCheckBox* m_pPictureBox;
    QLineEdit* m_pNameEdit;
    QLineEdit* m_pPositionEdit;
    QLineEdit* m_pSeatEdit;
    QLineEdit* m_pPictureEdit;
    QHBoxLayout* m_pMainLayout;
    // The preview window, made on the first "Preview".
    QDialog* m_pPreview = nullptr;
    QTableWidget* m_pPreviewTable = nullptr;
};

#endif
