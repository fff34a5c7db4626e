#ifndef KEL_MEMBERS_CDLGEXCELIN_H
#define KEL_MEMBERS_CDLGEXCELIN_H

#include "members/MemberSheetImport.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class Workbook;

// "Import Excel": new members from the rows under four headers of one
// worksheet of an .xlsx or .xls file chosen when the dialog is made. The
// file is read on a thread of its own while the window goes on; the
// constructor returns once the read is over or cancelled, so the sheet
// list is filled by then, with the sheet the workbook shows taken and its
// hidden sheets marked. The file is only read, never written back. The
// picture folder and the headers are kept for the next opening.
class CDlgExcelIn : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgExcelIn(QWidget* parent = nullptr);
    ~CDlgExcelIn() override;

    // A chosen file that is not there, or whose read was cancelled, closes
    // the dialog unshown.
    int exec() override;

    // Where the members' pictures fall back to.
    static QString defaultPicture();
    // The closing message of an import from the sheet as sheetPhrase names it.
    static QString summary(int imported, bool replaced, int unplaced, const MemberSheetImport::Report& report,
                           const QString& sheet);
    // "the sheet "Members"", or "the hidden sheet "Old list"".
    static QString sheetPhrase(const QString& name, bool hidden);
    // The ini file the picture folder and the headers are kept in.
    static QString settingsFile();
    // The index in the workbook of the sheet chosen; -1 for none.
    int chosenSheet() const;
    // Why the rows under the name header ended where they did.
    static QStringList reasons(const MemberSheetImport::Report& report);

public Q_SLOTS:
    void sl_SelectPath();
    void sl_Append();
    void sl_Cover();

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    std::unique_ptr<Workbook> m_pWorkbook;
    QGroupBox* m_pSheetGroup;
    QLabel* m_pSheetLabel;
    QComboBox* m_pSheetCombo;
    QLabel* m_pFolderLabel;
    QLineEdit* m_pFolderEdit;
    QPushButton* m_pFolderButton;
    QGroupBox* m_pHeaderGroup;
    QLabel* m_pNameLabel;
    QLineEdit* m_pNameEdit;
    QLabel* m_pPositionLabel;
    QLineEdit* m_pPositionEdit;
    QLabel* m_pSeatLabel;
    QLineEdit* m_pSeatEdit;
    QLabel* m_pPictureLabel;
    QLineEdit* m_pPictureEdit;
    QPushButton* m_pAddButton;
    QPushButton* m_pRecoverButton;
    QPushButton* m_pCloseButton;
    QVBoxLayout* m_pMainLayout;

private:
    void buildUi();
    void openWorkbook();
    // Reads the rows first, beside the window; replacing then asks, and
    // never with no member read; adding asks about rows that name listed
    // members. Nothing changes before the answer, and the import is one
    // undo step.
    void import(bool replace);
    QList<QPair<QLineEdit*, const char*>> headerKeys() const;
    void loadSettings();
    QVariantMap currentSettings() const;
    void saveSettings();

    QString m_strOpenError;
    bool m_bAbandoned = false;
    QStringList m_defaultHeaders;
    QVariantMap m_savedSettings;
};

#endif
