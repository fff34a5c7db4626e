/*
 * Gives a projector remote its eight key areas, its pictures, its texts and its database row. The
 * base class finds the keys under a click and sends what keyText returns for each, while pressAt
 * here merely marks keys for drawing. The order of EProjectorKey ties the rectangle table to the
 * picture names, and the order of the table columns ties the insert statement to the list of text
 * fields.
 */
#include "devices/CArrangeKBProjection.h"

#include "devices/DevicesLog.h"
#include "scene/RowWriter.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QList<QRectF>& designAreas()
{
    // Indexed by key, in units of the 225 by 265 design size. No two areas overlap or touch, so a
    // point hits one key at most, at any size of the item.
    static const QList<QRectF> areas{
        {32, 10, 50, 50},   // power
        {34, 77, 44, 38},   // up
        {34, 184, 44, 38},  // down
        {34, 130, 44, 38},  // stop
        {121, 77, 74, 26},  // AV
        {121, 116, 74, 26}, // VGA
        {121, 156, 74, 26}, // DVI
        {121, 195, 74, 26}, // HDMI
    };
    return areas;
}

} // namespace

CArrangeKBProjection::CArrangeKBProjection()
    : CArrangeKeypadTexts(225, 265, PROP_KBPROJECTION, designAreas())
{
}

CArrangeKBProjection::~CArrangeKBProjection() = default;

QString CArrangeKBProjection::keyText(int key) const
{
    switch (key) {
    // Power returns the On text on each click; nothing here keeps track of whether the projector
    // is running.
    case PROJECTOR_KEY_POWER: return m_strOn;
    case PROJECTOR_KEY_UP: return m_strUp;
    case PROJECTOR_KEY_DOWN: return m_strDown;
    case PROJECTOR_KEY_STOP: return m_strStop;
    case PROJECTOR_KEY_AV: return m_strAV;
    case PROJECTOR_KEY_VGA: return m_strVGA;
    case PROJECTOR_KEY_DVI: return m_strDVI;
    case PROJECTOR_KEY_HDMI: return m_strHDMI;
    default: return QString();
    }
}

void CArrangeKBProjection::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    // An item of another class gets the common item data and nothing more.
    auto* t = dynamic_cast<CArrangeKBProjection*>(target);
    if (!t)
        return;
    // The port stays behind; clone copies it on its own.
    static_cast<CKBProjectionTexts&>(*t) = *this;
}

CArrangeItem* CArrangeKBProjection::clone()
{
    auto* copy = new CArrangeKBProjection;
    copyTo(copy);
    // Without this line the clone would stay on port 0, the value the constructor sets.
    copy->m_nComIndex = m_nComIndex;
    return copy;
}

void CArrangeKBProjection::pressAt(const QPointF& pos)
{
    for (int key = 0; key < keyCount(); ++key) {
        if (areaContains(keyArea(key), pos))
            setPressed(key, true);
    }
    // The whole item is repainted, even if no key was hit.
    update(QRectF());
}

void CArrangeKBProjection::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeKBProjection (ABP_ProjectionID, ABP_X, ABP_Y, ABP_Up, ABP_Stop, "
        "ABP_Down, ABP_On, ABP_Off, ABP_AV, ABP_VGA, ABP_DVI, ABP_HDMI, ABP_COM, ABP_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    bindPosition(row);
    // fields() has to yield nine texts in the order Up, Stop, Down, On, Off, AV, VGA, DVI, HDMI,
    // because the placeholders are filled by position. With id, x, y, port and scene they make up
    // the fourteen values.
    for (const auto field : CKBProjectionTexts::fields())
        row << this->*field;
    row << m_nComIndex << sceneIdForRow();
    if (!row.exec())
        qCDebug(lcDevices).noquote() << "projector keypad row not written:" << RowWriter::failureOf(query);
}

QString CArrangeKBProjection::backgroundPicture(int variant) const
{
    return variant == 1 ? QStringLiteral(":/images/keyboard/projector/01-a.svg")
                        : QStringLiteral(":/images/keyboard/projector/01.svg");
}

// The variant is ignored: the keys look alike in each language and just the background changes.
QString CArrangeKBProjection::keyPicture(int key, bool pressed, int) const
{
    // Down is 05 and stop is 04, so the names follow the key order and not the numbers. A pressed
    // down key gives 05-2.svg.
    static const char* const names[PROJECTOR_KEY_COUNT] = {"02", "03", "05", "04", "06", "07", "08", "09"};
    if (key < 0 || key >= PROJECTOR_KEY_COUNT)
        return QString();
    return QStringLiteral(":/images/keyboard/projector/%1%2.svg")
        .arg(QLatin1String(names[key]), pressed ? QStringLiteral("-2") : QString());
}
