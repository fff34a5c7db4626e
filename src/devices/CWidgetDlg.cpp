/*
 * Draws a name plate in two steps: plateImage() renders the text into a small picture from the
 * public fields, and paintEvent() enlarges that picture into targetRect(). The setters only store
 * their value, so a repaint has to be requested separately. Nothing is cached; each paint builds
 * the picture anew.
 */
#include "devices/CWidgetDlg.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
constexpr int kCabinetSide = 48;
}

CWidgetDlg::CWidgetDlg(QWidget* parent)
    : QWidget(parent)
    , pointSize(0)
    , bold(false)
    , italic(false)
    , cabinetCount(0)
{
    setBackgroundRole(QPalette::Midlight);
    setAutoFillBackground(true);
}

void CWidgetDlg::setText(const QString& value)
{
    text = value;
}

void CWidgetDlg::setTextSize(int value)
{
    pointSize = value;
}

QRect CWidgetDlg::targetRect(int cabinets)
{
    const int n = qMax(0, cabinets);
    if (n <= 9)
        return QRect(432 - 48 * n, 12, 96 * n, 96);
    // Beyond 9 cabinets the height shrinks to keep them square: 12 cabinets give 864 / 12 = 72,
    // drawn at y = (120 - 72) / 2 = 24.
    const double height = double(kAreaWidth) / n;
    return QRect(0, int((kAreaHeight - height) / 2), kAreaWidth, int(height));
}

QImage CWidgetDlg::plateImage() const
{
    const int n = qMax(0, cabinetCount);
    QImage image(kCabinetSide * n, kCabinetSide, QImage::Format_RGB32);
    // With 0 cabinets the width is 0 and the image is null; a painter cannot draw on it, and
    // paintEvent() then leaves only the background.
    if (image.isNull())
        return image;

    QFont plateFont = font();
    // A font refuses sizes of 0 or less and keeps its own.
    if (pointSize > 0)
        plateFont.setPointSizeF(pointSize);
    plateFont.setWeight(bold ? QFont::Bold : QFont::Normal);
    plateFont.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    plateFont.setFamily(family);

    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, image.width(), image.height()), QBrush(QColor(255, 0, 0, 255), Qt::SolidPattern));
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setFont(plateFont);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

void CWidgetDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const QImage image = plateImage();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(targetRect(cabinetCount), image, QRect(0, 0, image.width(), image.height()));
}
