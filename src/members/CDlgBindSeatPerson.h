#ifndef KEL_MEMBERS_CDLGBINDSEATPERSON_H
#define KEL_MEMBERS_CDLGBINDSEATPERSON_H

#include <QDialog>

class CTwtPersonInfo;
class QPushButton;

// "Bind Seat Person": the seat-person table and its buttons. The main window
// keeps one between uses and shows it without modality.
class CDlgBindSeatPerson : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgBindSeatPerson(QWidget* parent = nullptr);

    void retranslate();

public Q_SLOTS:
    void sl_BindPerson();
    // The table from and to ".xls" workbooks.
    void sl_ImportExecl();
    void sl_ExportExecl();

public:
    CTwtPersonInfo* m_pTable;
    QPushButton* m_pBtnImport;
    QPushButton* m_pBtnExport;
    QPushButton* m_pBtnBind;
    QPushButton* m_pBtnClose = nullptr;

private:
    void buildUi();
    // Rows whose seat nobody holds after binding.
    int unplacedRows() const;
    // Whether the table may go into the workbook's hidden first sheet.
    bool askHiddenSheet(const QString& path, const QString& sheet);
};

#endif
