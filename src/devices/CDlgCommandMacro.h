#ifndef KEL_DEVICES_CDLGCOMMANDMACRO_H
#define KEL_DEVICES_CDLGCOMMANDMACRO_H

#include "devices/CCmdMacroItem.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class CMsg_ProessThread;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// "Commandline Setting": the command macro of the selected design buttons as
// a table of seconds and commands. Test plays the rows at once; OK stores
// them in every selected design button as one undoable step.
class CDlgCommandMacro : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgCommandMacro(QWidget* parent = nullptr);
    // Ends a Test still playing.
    ~CDlgCommandMacro() override;

    // Fills the table from the one selected design button.
    void loadFromSelection();

    // The macro of (seconds, command) rows: rows with both cells empty are
    // skipped; seconds that are not a whole number count as 0.
    static QList<CCmdMacroItem> parseRows(const QList<QPair<QString, QString>>& rows);

    QStandardItemModel* model() const { return m_pModel; }
    QTableView* table() const { return m_pTable; }
    int rowCount() const { return m_nRowCount; }
    const CMsg_ProessThread* testRun() const { return m_pTestThread; }
    QPushButton* testButton() const { return m_pTest; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }
    QPushButton* insertButton() const { return m_pInsert; }
    QPushButton* deleteButton() const { return m_pDelete; }

public Q_SLOTS:
    void sl_ok();
    void sl_addRow();
    void sl_deleteRow();
    void sl_TextBtnClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void readRows();
    void stopTest();

    QVBoxLayout* m_pLayout;
    QStandardItemModel* m_pModel;
    QTableView* m_pTable;
    QList<CCmdMacroItem> m_listMacro;
    QPushButton* m_pTest;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
    QPushButton* m_pInsert;
    QPushButton* m_pDelete;
    int m_nRowCount;
    CMsg_ProessThread* m_pTestThread;
};

#endif
