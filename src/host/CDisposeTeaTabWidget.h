#ifndef KEL_HOST_CDISPOSETEATABWIDGET_H
#define KEL_HOST_CDISPOSETEATABWIDGET_H

#include <QList>
#include <QTableWidget>

// One row per seat with an open tea request; "done" answers the selected
// requests and removes their rows.
class CDisposeTeaTabWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CDisposeTeaTabWidget(QWidget* parent = nullptr);

    void addSeat(int seatId);
    void removeSeat(int seatId);
    // After a language change: the header and every request's caption.
    void retranslate();
    QList<int> seats() const { return m_seats; }

public Q_SLOTS:
    void sl_DealTea();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildHeader();

    int m_nRows = 0;
    QList<int> m_seats;
};

#endif
