/*
 * Shows a remote with sixteen keys, lights the keys under a press and stores their command texts.
 * Keys are numbered in drawing order but the texts are kept in command order, so a click, handled
 * by the base class, asks keyText, which goes through commandOfKey to reach m_strCommands. The
 * rectangle, command and picture tables are all indexed by key and have to stay in step with
 * EDvdKey. Saving is done in two stages, because the Play text has a column that a table may still
 * lack.
 */
#include "devices/CArrangeKBDvd.h"

#include "devices/DevicesLog.h"
#include "scene/RowWriter.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QList<QRectF>& designAreas()
{
    // A rectangle's position in the list is its key number, so a new key goes in at the same place
    // here, in EDvdKey, in commandOfKey and in the picture names. Units are those of the 226 by
    // 354 design size.
    static const QList<QRectF> areas{
        {13, 11, 50, 50},   // power
        {170, 17, 36, 36},  // in/out
        {13, 136, 44, 38},  // mute
        {137, 282, 74, 26}, // menu
        {167, 136, 44, 38}, // back
        {13, 282, 74, 26},  // set
        {137, 243, 74, 26}, // next
        {13, 243, 74, 26},  // previous
        {167, 190, 44, 38}, // stop
        {13, 190, 44, 38},  // pause
        {74, 12, 78, 40},   // up
        {74, 128, 78, 40},  // down
        {36, 52, 40, 78},   // left
        {152, 52, 40, 78},  // right
        {76, 52, 76, 76},   // ok
        {76, 180, 74, 52},  // play
    };
    return areas;
}

} // namespace

CArrangeKBDvd::CArrangeKBDvd()
    : CArrangeKeypadTexts(226, 354, PROP_KBDVD, designAreas())
{
}

CArrangeKBDvd::~CArrangeKBDvd() = default;

// Key 2 is mute and gives DVD_CMD_MUTE, whatever place that command has among the texts. A key
// outside 0 to 15 gives -1, which keyText checks before it indexes.
int CArrangeKBDvd::commandOfKey(int key)
{
    static const int commands[DVD_KEY_COUNT] = {
        DVD_CMD_POWER, DVD_CMD_INOUT, DVD_CMD_MUTE, DVD_CMD_MENU, DVD_CMD_BACK, DVD_CMD_SET,
        DVD_CMD_NEXT, DVD_CMD_PREVIOUS, DVD_CMD_STOP, DVD_CMD_PAUSE, DVD_CMD_UP, DVD_CMD_DOWN,
        DVD_CMD_LEFT, DVD_CMD_RIGHT, DVD_CMD_OK, DVD_CMD_PLAY};
    return key >= 0 && key < DVD_KEY_COUNT ? commands[key] : -1;
}

void CArrangeKBDvd::copyTo(CArrangeItem* target)
{
    CArrangeItem::copyTo(target);
    // A target of another class keeps just what the base copied; the texts and the port need a DVD
    // keypad on both sides.
    auto* t = dynamic_cast<CArrangeKBDvd*>(target);
    if (!t)
        return;
    t->m_strCommands = m_strCommands;
    t->m_nComIndex = m_nComIndex;
}

CArrangeItem* CArrangeKBDvd::clone()
{
    // The port travels with copyTo here, so no extra step is needed. The caller receives the new
    // item.
    auto* copy = new CArrangeKBDvd;
    copyTo(copy);
    return copy;
}

// At design size (50, 55) lies both in power (x 13 to 63, y 11 to 61) and in left (x 36 to 76, y
// 52 to 130), and only power lights up. Among the other keys, each one that holds the point is
// marked.
void CArrangeKBDvd::pressAt(const QPointF& pos)
{
    // The power key is drawn alone even where another key overlaps it.
    if (areaContains(keyArea(DVD_KEY_POWER), pos)) {
        setPressed(DVD_KEY_POWER, true);
    } else {
        for (int key = DVD_KEY_POWER + 1; key < keyCount(); ++key) {
            if (areaContains(keyArea(key), pos))
                setPressed(key, true);
        }
    }
    // An empty rectangle asks for a repaint of the whole item.
    update(QRectF());
}

QString CArrangeKBDvd::keyText(int key) const
{
    const int command = commandOfKey(key);
    return command >= 0 ? m_strCommands[command] : QString();
}

void CArrangeKBDvd::save(QSqlQuery* query)
{
    if (!query)
        return;
    // Each step stops at a failure and leaves it on the query, so the
    // project's save sees it and keeps the file as it was. Only the probe
    // may fail: it tells whether the Play column still has to be added.
    RowWriter row(query, QStringLiteral(
        "INSERT OR REPLACE INTO CArrangeKBDvd (ABD_DvdID, ABD_X, ABD_Y, ABD_Power, ABD_Mute, ABD_InOut, "
        "ABD_Menu, ABD_Back, ABD_Set, ABD_Next, ABD_Previous, ABD_Stop, ABD_Pause, ABD_Up, ABD_Down, "
        "ABD_Left, ABD_Right, ABD_Ok, ABD_COM, ABD_SCENEID) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    row << m_nItemId;
    // The values are bound by position: id, x and y, fifteen texts, port, scene, twenty in all.
    // Moving a line here means moving its column in the statement too.
    bindPosition(row);
    // This is the column order of the statement, where mute comes before in/out, and not the key
    // order.
    for (int c : {DVD_CMD_POWER, DVD_CMD_MUTE, DVD_CMD_INOUT, DVD_CMD_MENU, DVD_CMD_BACK, DVD_CMD_SET, DVD_CMD_NEXT,
                  DVD_CMD_PREVIOUS, DVD_CMD_STOP, DVD_CMD_PAUSE, DVD_CMD_UP, DVD_CMD_DOWN, DVD_CMD_LEFT,
                  DVD_CMD_RIGHT, DVD_CMD_OK})
        row << m_strCommands[c];
    row << m_nComIndex << sceneIdForRow();
    if (!row.exec()) {
        qCDebug(lcDevices).noquote() << "DVD keypad row not written:" << RowWriter::failureOf(query);
        return;
    }
    // Selecting a missing column fails, and that is the whole test. The error it leaves on the
    // query is replaced by the statement that follows.
    const bool hasPlay = query->exec(QStringLiteral("SELECT ABD_Play FROM CArrangeKBDvd"));
    // Ends the select, so that no open read is in the way when the table is altered.
    query->finish();
    if (!hasPlay && !query->exec(QStringLiteral("ALTER TABLE CArrangeKBDvd ADD ABD_Play VCHAR"))) {
        qCDebug(lcDevices).noquote() << query->lastQuery() << "error";
        return;
    }
    // The insert above does not name the Play column, so this text reaches the row through this
    // update alone, on every save.
    RowWriter play(query, QStringLiteral("UPDATE CArrangeKBDvd SET ABD_Play = ? WHERE ABD_DvdID = ?"));
    play << m_strCommands[DVD_CMD_PLAY] << m_nItemId;
    if (!play.exec())
        qCDebug(lcDevices).noquote() << "DVD keypad Play key not written:" << RowWriter::failureOf(query);
}

// Stricter than the base class, which takes any language but 0 as variant 1: language 2 gives -1
// here, and paint then draws no keypad pictures.
int CArrangeKBDvd::artworkVariant(int language) const
{
    return language == 0 ? 0 : (language == 1 ? 1 : -1);
}

QString CArrangeKBDvd::backgroundPicture(int variant) const
{
    return variant == 1 ? QStringLiteral(":/images/keyboard/DVD/01-a.svg") : QStringLiteral(":/images/keyboard/DVD/01.svg");
}

QString CArrangeKBDvd::keyPicture(int key, bool pressed, int variant) const
{
    // Picture numbers in key order; they do not ascend, since the files are numbered differently
    // from the keys.
    static const char* const names[DVD_KEY_COUNT] = {"02", "08", "09", "17", "10", "16", "15", "14",
                                                     "12", "11", "03", "04", "05", "06", "07", "13"};
    if (key < 0 || key >= DVD_KEY_COUNT)
        return QString();
    // These five keys have pictures of their own in variant 1. Menu is 17-3 at rest and 17-4
    // pressed there, but 17 and 17-2 in variant 0, while power is 02 and 02-2 in both.
    const bool labelled = key == DVD_KEY_MENU || key == DVD_KEY_SET || key == DVD_KEY_NEXT
        || key == DVD_KEY_PREVIOUS || key == DVD_KEY_OK;
    QString suffix;
    if (variant == 1 && labelled)
        suffix = pressed ? QStringLiteral("-4") : QStringLiteral("-3");
    else if (pressed)
        suffix = QStringLiteral("-2");
    return QStringLiteral(":/images/keyboard/DVD/%1%2.svg").arg(QLatin1String(names[key]), suffix);
}
