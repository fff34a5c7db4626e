#ifndef KEL_PROPERTIES_CDLGSETSEATID_H
#define KEL_PROPERTIES_CDLGSETSEATID_H

#include <QDialog>

class QSpinBox;

// "Edit Seat ID": a new seat id for the one selected seat; a seat that held
// the id is left without one.
class CDlgSetSeatId : public QDialog
{
    Q_OBJECT
public:
    explicit CDlgSetSeatId(QWidget* parent = nullptr);

    // "Set ID" of the scene-layout context menu with one seat selected.
    static void openForSelection();

    void loadFromSelection();
    QSpinBox* seatIdBox() const { return m_pSeatIdBox; }

public Q_SLOTS:
    void okClicked();
    void cancelClicked();

private:
    QSpinBox* m_pSeatIdBox;
};

#endif
