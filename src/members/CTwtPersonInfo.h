#ifndef KEL_MEMBERS_CTWTPERSONINFO_H
#define KEL_MEMBERS_CTWTPERSONINFO_H

#include <QFont>
#include <QHash>
#include <QList>
#include <QTableWidget>

#include <array>
#include <vector>

class CArrangeView;
class CMember;
class PersonPictureDelegate;
class QTableWidgetItem;

// The seat-person table: one row per seat of the meeting's main seat pages,
// with the person to bind there (name, post, seat information, picture).
// "Bind Person" replaces the member list by one member per seat item.
class CTwtPersonInfo : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 8;

    explicit CTwtPersonInfo(QWidget* parent = nullptr);
    ~CTwtPersonInfo() override;

    // The pages of the open meeting project, in page order.
    static QList<CArrangeView*> meetingPages();

    void loadSeats();
    void loadSeats(const QList<CArrangeView*>& pages);
    void addSeatRow(int seatId);
    void setCell(int row, int column, const QString& text);
    void incRowCount();
    void clearRows();
    // Sizes the rows to their contents as they come into view, rather than
    // all at once: each row first takes the first row's height, and a row
    // is measured before it is shown (and the last screenful at once, which
    // sets how far the view scrolls). The view scrolls by whole rows, so
    // what it shows is what sizing every row would show.
    void resizeRowsWhenShown();
    // Rows not yet measured.
    int rowsAwaitingSize() const { return m_nAwaitingSize; }
    void retranslate();
    bool bindAll();
    bool bindAll(const QList<CArrangeView*>& pages);
    // What a binding came to: bound is bindAll's answer.
    struct BindResult
    {
        bool bound = false;
        // Cancelled while the pictures were copied: nothing changed.
        bool cancelled = false;
        int photosCopied = 0;
        // Pictures that could not be written into the photo folder (their
        // members have no photo), and the system's reason.
        int unwritten = 0;
        QString writeError;
    };
    // bindAll, copying the pictures beside the window with a progress
    // dialog and its Cancel before the member list is replaced. The photos
    // are then named beside the window too, and the members added and the
    // pages' seats shown anew in slices, under a dialog without Cancel.
    BindResult bindSeats(const QList<CArrangeView*>& pages);

    int m_nRowCount;
    QTableWidgetItem* m_pHeaderItems[kColumns];
    // Draws the previews of the picture column.
    PersonPictureDelegate* m_pPictureDelegate = nullptr;

public Q_SLOTS:
    void sl_CellClicked(int nRow, int nColumn);
    void sl_CellChanged(int nRow, int nColumn);

    // A row with a preview is as high as the preview, or as a cell after it
    // that needs more; the cells before it never count (the preview's
    // fixed height decides over them, as a fixed-size cell widget does).
    int sizeHintForRow(int row) const override;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void buildColumns();
    void showPreview(int row, const QString& path);
    QString cellText(int row, int column) const;
    void warnUnreadable(const QString& path);
    // Measures the rows awaiting their size that the view shows from its top
    // row, a screenful above and below it, and the last screenful.
    void sizeShownRows();
    // The same around one row (one screenful above, two below).
    void sizeRowsAround(int row);
    // Measures the rows awaiting their size from row on, upwards or
    // downwards, until they fill the height; returns whether any changed.
    bool sizeRowsFrom(int row, int step, int height);
    void sizeRow(int row);

    // Rows awaiting their size, kept in step with the rows.
    std::vector<char> m_awaitingSize;
    int m_nAwaitingSize = 0;

    // The last text measured in each column, for rows that repeat it.
    struct Measured {
        QString text;
        int width = -1;
        QFont font;
        int height = 0;
    };
    mutable std::array<Measured, kColumns> m_lastMeasured;
};

#endif
