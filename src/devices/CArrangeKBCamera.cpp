#include "devices/CArrangeKBCamera.h"

#include "devices/DevicesLog.h"
#include "scene/RowWriter.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QList<QRectF>& designAreas()
{
    static const QList<QRectF> areas{
        {72, 8, 78, 40},   // up
        {72, 120, 78, 40}, // down
        {35, 44, 40, 78},  // left
        {147, 44, 40, 78}, // right
        {74, 47, 76, 76},  // all
        {14, 160, 74, 26}, // far focus
        {14, 197, 74, 26}, // near focus
        {135, 160, 74, 26}, // +
        {135, 197, 74, 26}, // -
    };
    return areas;
}

} // namespace

CArrangeKBCamera::CArrangeKBCamera()
    : CArrangeKeypadTexts(225, 265, PROP_KBCAMERA, designAreas())
{
    // The motion keys start with an empty press and an empty release
    // command; All and Stop start empty.
    for (QString* text : {&m_strUp, &m_strDown, &m_strLeft, &m_strRight, &m_strFar, &m_strNear, &m_strAdd, &m_strReduce})
        *text = QStringLiteral(",");
}

CArrangeKBCamera::~CArrangeKBCamera() = default;

QString CArrangeKBCamera::pressPart(const QString& text)
{
    return text.split(QLatin1Char(',')).value(0);
}

QString CArrangeKBCamera::releasePart(const QString& text)
{
    return text.split(QLatin1Char(',')).value(1);
}

QString CArrangeKBCamera::keyText(int key) const
{
    switch (key) {
    case CAMERA_KEY_UP: return m_strUp;
    case CAMERA_KEY_DOWN: return m_strDown;
    case CAMERA_KEY_LEFT: return m_strLeft;
    case CAMERA_KEY_RIGHT: return m_strRight;
    case CAMERA_KEY_ALL: return m_strAll;
    case CAMERA_KEY_FAR: return m_strFar;
    case CAMERA_KEY_NEAR: return m_strNear;
    case CAMERA_KEY_ADD: return m_strAdd;
    case CAMERA_KEY_REDUCE: return m_strReduce;
    default: return QString();
    }
}

void CArrangeKBCamera::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    auto* t = dynamic_cast<CArrangeKBCamera*>(target);
    if (!t)
        return;
    // The stop command stays behind: a copy starts without one, and a
    // keypad copied onto keeps its own.
    const QString targetStop = t->m_strStop;
    static_cast<CKBCameraTexts&>(*t) = *this;
    t->m_strStop = targetStop;
    t->m_nComIndex = m_nComIndex;
}

CArrangeItem* CArrangeKBCamera::clone()
{
    auto* copy = new CArrangeKBCamera;
    copyTo(copy);
    return copy;
}

void CArrangeKBCamera::pressAt(const QPointF& pos)
{
    const int key = firstKeyAt(pos);
    if (key >= 0) {
        const QString text = keyText(key);
        sendOnPort(m_nComIndex, key == CAMERA_KEY_ALL ? text : pressPart(text));
        setPressed(key, true);
    }
    update(QRectF());
}

void CArrangeKBCamera::sendRelease(int key)
{
    const QString text = keyText(key);
    sendOnPort(m_nComIndex, key == CAMERA_KEY_ALL ? text : releasePart(text));
    setPressed(key, false);
}

void CArrangeKBCamera::releaseAt(const QPointF& pos)
{
    // A key held down stops its camera wherever the mouse is let go: a
    // release that slipped off the key, or off the keypad, would otherwise
    // leave the camera moving.
    bool anyPressed = false;
    for (int key = 0; key < keyCount(); ++key) {
        if (isKeyPressed(key)) {
            anyPressed = true;
            sendRelease(key);
        }
    }
    if (!anyPressed) {
        // No press of ours came first (a right click): the key under the
        // release sends its release part.
        const int key = firstKeyAt(pos);
        if (key >= 0)
            sendRelease(key);
    }
    update(QRectF());
}

void CArrangeKBCamera::clickAt(const QPointF&)
{
}

void CArrangeKBCamera::save(QSqlQuery* query)
{
    if (!query)
        return;
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeKBCamera (ABC_CameraID, ABC_X, ABC_Y, ABC_Up, ABC_All, ABC_Down, "
        "ABC_Left, ABC_Right, ABC_Far, ABC_Near, ABC_Add, ABC_Reduce, ABC_Stop, ABC_COM, ABC_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    bindPosition(row);
    for (const auto field : CKBCameraTexts::fields())
        row << this->*field;
    row << m_nComIndex << sceneIdForRow();
    if (!row.exec())
        qCDebug(lcDevices).noquote() << "camera keypad row not written:" << RowWriter::failureOf(query);
}

QString CArrangeKBCamera::backgroundPicture(int variant) const
{
    return variant == 1 ? QStringLiteral(":/images/keyboard/vidicon/01-a.svg")
                        : QStringLiteral(":/images/keyboard/vidicon/01.svg");
}

QString CArrangeKBCamera::keyPicture(int key, bool pressed, int variant) const
{
    static const char* const names[CAMERA_KEY_COUNT] = {"03", "04", "05", "06", "02", "07", "08", "09", "10"};
    if (key < 0 || key >= CAMERA_KEY_COUNT)
        return QString();
    // The labelled keys (centre, far and near focus) have English pictures.
    const bool labelled = key == CAMERA_KEY_ALL || key == CAMERA_KEY_FAR || key == CAMERA_KEY_NEAR;
    QString suffix;
    if (variant == 1 && labelled)
        suffix = pressed ? QStringLiteral("-4") : QStringLiteral("-3");
    else if (pressed)
        suffix = QStringLiteral("-2");
    return QStringLiteral(":/images/keyboard/vidicon/%1%2.svg").arg(QLatin1String(names[key]), suffix);
}
