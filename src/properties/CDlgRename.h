#ifndef KEL_PROPERTIES_CDLGRENAME_H
#define KEL_PROPERTIES_CDLGRENAME_H

#include <QDialog>
#include <QMap>
#include <QString>

class QLineEdit;
class QPushButton;
class QTabBar;

// Renames the current tab of a page tab bar together with its scene, after
// checking the name against the other meeting pages.
class CDlgRename : public QDialog
{
    Q_OBJECT
public:
    CDlgRename(QWidget* parent, QTabBar* tabBar);

    // What the tab bar's rename opens: the dialog on the main window, modal,
    // shown without waiting.
    static CDlgRename* openForTabBar(QTabBar* tabBar);

    void loadCurrentName();
    QLineEdit* nameEdit() const { return m_pNameEdit; }

public Q_SLOTS:
    void sl_ensure();

private:
    QTabBar* m_pTabBar;
    QLineEdit* m_pNameEdit;
    QPushButton* m_pOkButton;
    QMap<QTabBar*, QString> m_oldNames;
    QMap<QTabBar*, QString> m_newNames;
};

#endif
