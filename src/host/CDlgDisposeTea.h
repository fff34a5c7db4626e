#ifndef KEL_HOST_CDLGDISPOSETEA_H
#define KEL_HOST_CDLGDISPOSETEA_H

#include <QDialog>

class CDisposeTeaTabWidget;
class QPushButton;

// The list of open tea requests that the main window keeps.
class CDlgDisposeTea : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgDisposeTea(QWidget* parent = nullptr);

    void addRequest(int seatId);
    void removeRequest(int seatId);
    CDisposeTeaTabWidget* table() const { return m_pTable; }
    // The window keeps the list for the whole run: a language change
    // re-applies its texts.
    void retranslate();

private:
    CDisposeTeaTabWidget* m_pTable;
    QPushButton* m_pCloseButton;
};

#endif
