#ifndef KEL_DEVICES_CDLGETEXTIP_H
#define KEL_DEVICES_CDLGETEXTIP_H

#include <QDialog>

class CArrangeText;
class MyIpAddrEdit;
class MyMacAddrEdit;
class QLabel;
class QPushButton;
class QSpinBox;

// The network side of one name plate: its address and cabinet count, kept
// in the item ("OK"), and its MAC address, sent to the plate at once
// ("Alter").
class CDlgEtextIP : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgEtextIP(QWidget* parent = nullptr);

    // Builds the dialog over the parent, loads it from the current selection
    // and runs it modally; it deletes itself when closed.
    static void runFromSelection(QWidget* parent);

    void loadFromSelection();

    MyIpAddrEdit* ipEdit() const { return m_pIpEdit; }
    QSpinBox* cabinetBox() const { return m_pCabinetBox; }
    MyMacAddrEdit* macEdit() const { return m_pMacEdit; }
    QPushButton* okButton() const { return m_pOkButton; }
    QPushButton* alterButton() const { return m_pAlterButton; }

public Q_SLOTS:
    void sl_SendIp();
    void sl_Mac();

private:
    // The one name-plate item the dialog acts on; null without a current
    // scene, with two or more items selected or with no plate selected.
    CArrangeText* selectedPlate() const;

    MyIpAddrEdit* m_pIpEdit;
    QSpinBox* m_pCabinetBox;
    MyMacAddrEdit* m_pMacEdit;
    QLabel* m_pIpLabel;
    QPushButton* m_pOkButton;
    QPushButton* m_pAlterButton;
};

#endif
