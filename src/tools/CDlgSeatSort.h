#ifndef KEL_TOOLS_CDLGSEATSORT_H
#define KEL_TOOLS_CDLGSEATSORT_H

#include <QDialog>
#include <QList>

class CArrangeScene;
class CArrangeSeat;
class QComboBox;
class QSpinBox;

// "Edit Seat ID": numbers the selected seats of the current scene from a
// start value, row by row or column by column, as one undoable step.
class CDlgSeatSort : public QDialog
{
    Q_OBJECT
public:
    enum Order { FromUpToDown = 0, FromLeftToRight = 1 };

    explicit CDlgSeatSort(QWidget* parent = nullptr);

    // Creates the dialog with the parent and shows it modally; it deletes
    // itself when closed. Returns the dialog shown.
    static CDlgSeatSort* openModal(QWidget* parent);

    // The seats in numbering order. Positions are compared exactly: seats of
    // one row must share their y (of one column their x) to count as one.
    static void sortSeats(QList<CArrangeSeat*>& seats, Order order);
    // Gives the seats start, start + 1, ... in list order on the scene,
    // raises g_nMaxSeatId and records one "Change Seat ID" step.
    static void numberSeats(CArrangeScene* scene, const QList<CArrangeSeat*>& seats, int start);

    QComboBox* m_pOrderBox;
    QSpinBox* m_pStartBox;

public Q_SLOTS:
    void sl_ok();
};

#endif
