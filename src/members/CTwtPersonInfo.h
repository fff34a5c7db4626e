#ifndef KEL_MEMBERS_CTWTPERSONINFO_H
#define KEL_MEMBERS_CTWTPERSONINFO_H

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QTableWidget>

#include <array>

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

    // The pages of the open meeting project, in page order.
    static QList<CArrangeView*> meetingPages();

    void loadSeats();
    void loadSeats(const QList<CArrangeView*>& pages);
    void addSeatRow(int seatId);
    void setCell(int row, int column, const QString& text);
    void incRowCount();
    void clearRows();
    void retranslate();
    bool bindAll();
    bool bindAll(const QList<CArrangeView*>& pages);
    CMember* bindRow(int seatId);
    void copyPhoto(const QString& path, CMember* member);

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

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildColumns();
    void showPreview(int row, const QString& path);
    QString cellText(int row, int column) const;
    int rowOfSeat(int seatId) const;
    void storePhoto(const QString& path, const QImage& picture, CMember* member);

    // While binding: the first row of each seat id, and the bytes of the
    // pictures of the photo folder, read before the member list (and its
    // photo files) is emptied.
    const QHash<int, int>* m_pRowIndex = nullptr;
    const QHash<QString, QByteArray>* m_pPictures = nullptr;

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
