#include "scene/CArrangeRect.h"

#include "scene/PreparedOnce.h"

#include <QDebug>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeRect::CArrangeRect()
{
    setZValue(-1);
    m_dWidth = 100;
    m_dHeight = 100;
}

CArrangeRect::~CArrangeRect() = default;

CArrangeItem* CArrangeRect::clone()
{
    auto* copy = new CArrangeRect;
    copyTo(copy);
    return copy;
}

void CArrangeRect::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const double w = width();
    const double h = height();
    const int bs = m_nBorderSize;
    const int off = bs / 2 + 1;
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    painter->setPen(borderPen());
    painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    const QRect body(off, off, int(w - bs - off), int(h - bs - off));
    painter->drawRects(&body, 1);
    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeRect::save(QSqlQuery* query)
{
    if (!query)
        return;
    prepareOnce(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeRect (DAR_RectID, DAR_X, DAR_Y, DAR_Width, DAR_Height, "
        "DAR_BorderColor, DAR_BorderStyle, DAR_BorderOpacity, DAR_BorderSize, DAR_FillColor, "
        "DAR_FillOpacity, DAR_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query->addBindValue(m_nItemId);
    bindGeometry(query);
    bindBorder(query);
    bindFill(query);
    query->addBindValue(sceneIdForRow());
    if (!query->exec())
        qDebug() << "save rect error";
}
