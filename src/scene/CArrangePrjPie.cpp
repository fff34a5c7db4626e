#include "scene/CArrangePrjPie.h"

#include "scene/BorderPenScope.h"
#include "scene/PreparedOnce.h"

#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "scene/CArrangeScene.h"
#include "scene/CFindData.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

CArrangePrjPie::CArrangePrjPie()
{
    m_dWidth = 100;
    m_dHeight = 100;
    const QString typeName = g_dynamicTypeNames.value(0);
    for (const char* name : {"red", "blue", "green", "orange", "yellow"}) {
        CPieSliceData slice;
        slice.m_nValue = 0;
        slice.m_color = QColor::fromString(QLatin1String(name));
        slice.m_strColorName = QLatin1String(name);
        slice.m_nType = 0;
        slice.m_strTypeName = typeName;
        m_sliceList.append(slice);
    }
    m_propertyMask[PROP_PIE] = true;
    m_propertyMask[PROP_FRAME] = true;
    m_propertyMask[PROP_FILLCOLOR] = false;
    m_propertyMask[PROP_DYNAMICTYPE] = false;
    m_nType = ITEM_PIE;
}

CArrangePrjPie::~CArrangePrjPie() = default;

CArrangeItem* CArrangePrjPie::duplicate()
{
    return duplicateLive();
}

void CArrangePrjPie::copyTo(CArrangeItem* target)
{
    auto* other = dynamic_cast<CArrangePrjPie*>(target);
    if (!other)
        return;
    CArrangeShape::copyTo(other);
    other->m_sliceList = m_sliceList;
}

CArrangeItem* CArrangePrjPie::clone()
{
    auto* copy = new CArrangePrjPie;
    copyTo(copy);
    return copy;
}

QList<CArrangePrjPie::SliceAngles> CArrangePrjPie::sliceAngles()
{
    QList<SliceAngles> angles;
    const int n = int(m_sliceList.size());
    if (n == 0)
        return angles;

    const bool meetingControl = g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER;
    if (!meetingControl) {
        // Equal slices while the page is being designed.
        const int step = 360 / n;
        for (int i = 0; i < n; ++i)
            angles.append({i * step * 16, step * 16});
        return angles;
    }

    if (scene() && scene() == g_pResultScene) {
        CFindData finder(nullptr);
        for (CPieSliceData& slice : m_sliceList)
            slice.m_nValue = finder.findData(slice.m_nType);
    }
    int total = 0;
    for (const CPieSliceData& slice : qAsConst(m_sliceList))
        total += slice.m_nValue;
    if (total == 0)
        return angles;
    int a = 0;
    for (const CPieSliceData& slice : qAsConst(m_sliceList)) {
        const double angle = double(slice.m_nValue) / total * 360;
        angles.append({a * 16, int(angle * 16)});
        a = int(angle + a);
    }
    return angles;
}

void CArrangePrjPie::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const double w = width();
    const double h = height();
    const int bs = m_nBorderSize;
    BorderPenScope border(painter, *this);
    const int off = border.inset();
    const QRectF pieRect(off, off, int(w - bs), int(h - bs));
    const QRect ellipseRect(off, off, int(w - bs), int(h - bs));

    const bool meetingControl = g_pUserMgr && g_pUserMgr->currentMode() == USER_CONSUMER;
    const QList<SliceAngles> angles = sliceAngles();
    if (!angles.isEmpty()) {
        for (int i = 0; i < angles.size(); ++i) {
            painter->setBrush(QBrush(m_sliceList.at(i).m_color, Qt::SolidPattern));
            painter->drawPie(pieRect, angles.at(i).start, angles.at(i).span);
        }
    } else if (meetingControl) {
        // Nothing counted yet: a light grey disc.
        painter->setBrush(QBrush(QColor(240, 240, 240, 250), Qt::SolidPattern));
        painter->drawEllipse(ellipseRect);
    } else {
        // A pie without slices shows its empty outline, so it can still be
        // seen and picked.
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(ellipseRect);
    }

    border.restore();
    CArrangeItem::paint(painter, option, widget);
}

bool CArrangePrjPie::isLiveItem() const
{
    return true;
}

void CArrangePrjPie::save(QSqlQuery* query)
{
    if (!query)
        return;
    prepareOnce(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangePrjPie (APP_PrjPieID, APP_X, APP_Y, APP_Width, APP_Height, "
        "APP_BorderColor, APP_BorderStyle, APP_BorderOpacity, APP_BorderSize, APP_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query->addBindValue(m_nItemId);
    bindGeometry(query);
    bindBorder(query);
    query->addBindValue(sceneIdForRow());
    // A failed row ends the save; the error stays on the query.
    if (!query->exec())
        return;

    for (const CPieSliceData& slice : qAsConst(m_sliceList)) {
        prepareOnce(query, QStringLiteral(
            "INSERT OR REPLACE INTO PrjPieScene (PS_ID, PS_TypeColor, PS_Angle, PS_ColorName, PS_Type, "
            "PS_TypeName) VALUES (?, ?, ?, ?, ?, ?)"));
        query->addBindValue(m_nItemId);
        query->addBindValue(uint(slice.m_color.rgba()));
        query->addBindValue(slice.m_nValue);
        query->addBindValue(slice.m_strColorName);
        query->addBindValue(slice.m_nType);
        query->addBindValue(slice.m_strTypeName);
        if (!query->exec())
            return;
    }
}
