#ifndef KEL_DEVICES_CWIDGETDLG_H
#define KEL_DEVICES_CWIDGETDLG_H

#include <QRect>
#include <QString>
#include <QWidget>

// The preview of a name plate in its text dialog: the plate's cabinets of
// 48 x 48 dots, white text on red, enlarged into an area of 864 x 120. The
// dialog writes the fields and asks for a repaint.
class CWidgetDlg : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAreaWidth = 864;
    static constexpr int kAreaHeight = 120;

    explicit CWidgetDlg(QWidget* parent = nullptr);

    void setText(const QString& value);
    void setTextSize(int value);

    // Where the plate's picture of n cabinets is drawn in the preview area:
    // up to 9 cabinets at twice their size, centred; more fitted to the
    // full width and centred vertically.
    static QRect targetRect(int cabinets);
    // The plate's picture as the preview draws it, before enlarging.
    QImage plateImage() const;

    QString text;
    int pointSize;
    bool bold;
    bool italic;
    QString family;
    int cabinetCount;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
