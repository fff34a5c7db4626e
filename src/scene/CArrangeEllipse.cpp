#include "scene/CArrangeEllipse.h"

#include "scene/PreparedOnce.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangeEllipse::CArrangeEllipse()
{
    setZValue(-1);
    m_dWidth = 100;
    m_dHeight = 100;
}

CArrangeEllipse::~CArrangeEllipse() = default;

CArrangeItem* CArrangeEllipse::clone()
{
    auto* copy = new CArrangeEllipse;
    copyTo(copy);
    return copy;
}

void CArrangeEllipse::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const double w = width();
    const double h = height();
    const int bs = m_nBorderSize;
    const int off = bs / 2 + 1;
    const QPen oldPen = painter->pen();
    const QBrush oldBrush = painter->brush();
    painter->setPen(borderPen());
    painter->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
    painter->drawEllipse(QRectF(off, off, w - 2 * off, h - 2 * off));
    painter->setPen(oldPen);
    painter->setBrush(oldBrush);
    CArrangeItem::paint(painter, option, widget);
}

void CArrangeEllipse::save(QSqlQuery* query)
{
    if (!query)
        return;
    prepareOnce(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeEllipse (DAE_EllispeID, DAE_X, DAE_Y, DAE_Width, DAE_Height, "
        "DAE_BorderColor, DAE_BorderStyle, DAE_BorderOpacity, DAE_BorderSize, DAE_FillColor, "
        "DAE_FillOpacity, DAE_SCENEID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query->addBindValue(m_nItemId);
    bindGeometry(query);
    bindBorder(query);
    bindFill(query);
    query->addBindValue(sceneIdForRow());
    query->exec();
}
