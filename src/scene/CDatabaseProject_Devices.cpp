// The loaders of the device keypads and the design buttons.

#include "scene/CDatabaseProject.h"

#include "app/Globals.h"
#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "scene/CArrangeScene.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

void raiseItemCounter(int value)
{
    if (value > g_itemIdCounter)
        g_itemIdCounter = value;
}

// A loaded item's fresh id is replaced at once by the stored one; giving it
// back keeps the next new id right above the largest stored one.
template <class T>
T* constructLoadedItem()
{
    const int before = g_itemIdCounter;
    T* object = new T;
    g_itemIdCounter = before;
    return object;
}

// Id and position of a keypad row; its size stays the design size.
void readKeypadPlace(CArrangeItem* item, const QSqlQuery* q)
{
    item->m_nItemId = q->value(0).toInt();
    item->setX(q->value(1).toDouble());
    item->setY(q->value(2).toDouble());
}

// Id, place, size and border: the first nine columns of every button row.
void readButtonFrame(CArrangeDesignButton* b, const QSqlQuery* q)
{
    b->m_nItemId = q->value(0).toInt();
    b->setX(q->value(1).toDouble());
    b->setY(q->value(2).toDouble());
    b->setWidth(q->value(3).toDouble());
    b->setHeight(q->value(4).toDouble());
    b->setBorderColor(CDatabaseProject::opaqueColor(q->value(5)));
    b->setBorderStyle(q->value(6).toInt());
    b->setBorderOpacity(q->value(7).toInt());
    b->setBorderSize(q->value(8).toInt());
}

void addLoaded(CArrangeScene* scene, CArrangeItem* item)
{
    scene->addItem(item);
    raiseItemCounter(item->m_nItemId);
}

} // namespace

void CDatabaseProject::loadKBCameras(CArrangeScene* scene)
{
    if (!scene || !prepareSelect(QStringLiteral("SELECT ABC_CameraID, ABC_X, ABC_Y, ABC_Up, ABC_All, ABC_Down, ABC_Left, "
                                      "ABC_Right, ABC_Far, ABC_Near, ABC_Add, ABC_Reduce, ABC_Stop, ABC_COM "
                                      "FROM CArrangeKBCamera WHERE ABC_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        auto* k = constructLoadedItem<CArrangeKBCamera>();
        readKeypadPlace(k, m_pQuery);
        QString* texts[] = {&k->m_strUp, &k->m_strAll, &k->m_strDown, &k->m_strLeft, &k->m_strRight,
                            &k->m_strFar, &k->m_strNear, &k->m_strAdd, &k->m_strReduce, &k->m_strStop};
        for (int i = 0; i < 10; ++i)
            *texts[i] = m_pQuery->value(3 + i).toString();
        k->m_nComIndex = m_pQuery->value(13).toInt();
        addLoaded(scene, k);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadKBProjections(CArrangeScene* scene)
{
    if (!scene || !prepareSelect(QStringLiteral("SELECT ABP_ProjectionID, ABP_X, ABP_Y, ABP_Up, ABP_Stop, ABP_Down, "
                                      "ABP_On, ABP_Off, ABP_AV, ABP_VGA, ABP_DVI, ABP_HDMI, ABP_COM "
                                      "FROM CArrangeKBProjection WHERE ABP_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        auto* k = constructLoadedItem<CArrangeKBProjection>();
        readKeypadPlace(k, m_pQuery);
        QString* texts[] = {&k->m_strUp, &k->m_strStop, &k->m_strDown, &k->m_strOn, &k->m_strOff,
                            &k->m_strAV, &k->m_strVGA, &k->m_strDVI, &k->m_strHDMI};
        for (int i = 0; i < 9; ++i)
            *texts[i] = m_pQuery->value(3 + i).toString();
        k->m_nComIndex = m_pQuery->value(12).toInt();
        addLoaded(scene, k);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadKBDvds(CArrangeScene* scene)
{
    if (!scene || !m_bOpen)
        return;
    // Files written before the Play key existed have no Play column.
    const bool hasPlay = m_pQuery->exec(QStringLiteral("SELECT ABD_Play FROM CArrangeKBDvd"));
    m_pQuery->finish();
    QString sql = QStringLiteral("SELECT ABD_DvdID, ABD_X, ABD_Y, ABD_Power, ABD_Mute, ABD_InOut, ABD_Menu, ABD_Back, "
                                 "ABD_Set, ABD_Next, ABD_Previous, ABD_Stop, ABD_Pause, ABD_Up, ABD_Down, ABD_Left, "
                                 "ABD_Right, ABD_Ok, ABD_COM");
    if (hasPlay)
        sql += QStringLiteral(", ABD_Play");
    sql += QStringLiteral(" FROM CArrangeKBDvd WHERE ABD_SCENEID = ?");
    if (!prepareSelect(sql, {scene->m_nSceneId}))
        return;
    const int columns[] = {DVD_CMD_POWER, DVD_CMD_MUTE, DVD_CMD_INOUT, DVD_CMD_MENU, DVD_CMD_BACK,
                           DVD_CMD_SET, DVD_CMD_NEXT, DVD_CMD_PREVIOUS, DVD_CMD_STOP, DVD_CMD_PAUSE,
                           DVD_CMD_UP, DVD_CMD_DOWN, DVD_CMD_LEFT, DVD_CMD_RIGHT, DVD_CMD_OK};
    while (m_pQuery->next()) {
        auto* k = constructLoadedItem<CArrangeKBDvd>();
        readKeypadPlace(k, m_pQuery);
        for (int i = 0; i < 15; ++i)
            k->m_strCommands[columns[i]] = m_pQuery->value(3 + i).toString();
        k->m_nComIndex = m_pQuery->value(18).toInt();
        if (hasPlay)
            k->m_strCommands[DVD_CMD_PLAY] = m_pQuery->value(19).toString();
        addLoaded(scene, k);
    }
    m_pQuery->finish();
}

template <class Button>
void CDatabaseProject::loadGlossButtons(CArrangeScene* scene, const char* table, const char* prefix, const char* key)
{
    const QString p = QLatin1String(prefix);
    const QString sql = QStringLiteral("SELECT %1, %2X, %2Y, %2Width, %2Height, %2BorderColor, %2BorderStyle, "
                                       "%2BorderOpacity, %2BorderSize, %2FillColor, %2FillOpacity, %2TEXT, "
                                       "%2FontFamily, %2FontSize, %2Bold, %2Italic, %2Underline, %2FontColor, "
                                       "%2FontColorOpacity FROM %3 WHERE %2SCENEID = ?")
                            .arg(QLatin1String(key), p, QLatin1String(table));
    if (!scene || !prepareSelect(sql, {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        auto* b = constructLoadedItem<Button>();
        const QSqlQuery* q = m_pQuery;
        readButtonFrame(b, q);
        b->m_fillColor = opaqueColor(q->value(9));
        b->m_nFillOpacity = q->value(10).toInt();
        b->m_strText = q->value(11).toString();
        b->m_font = storedFont(q->value(12), q->value(13), nonZeroFlag(q->value(14)), nonZeroFlag(q->value(15)),
                               nonZeroFlag(q->value(16)));
        b->m_textColor = opaqueColor(q->value(17));
        b->m_nTextOpacity = q->value(18).toInt();
        addLoaded(scene, b);
        m_loadedButtons.append(b);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadBtnEllipses(CArrangeScene* scene)
{
    loadGlossButtons<CArrangeBtnEllipse>(scene, "CArrangeBtnEllipse", "BAE_", "BAE_EllipseID");
}

void CDatabaseProject::loadBtnRects(CArrangeScene* scene)
{
    loadGlossButtons<CArrangeBtnRect>(scene, "CArrangeBtnRect", "BAR_", "BAR_RectBtnID");
}

void CDatabaseProject::loadBtnPixmaps(CArrangeScene* scene)
{
    if (!scene || !prepareSelect(QStringLiteral("SELECT BPM_PixmapID, BPM_X, BPM_Y, BPM_Width, BPM_Height, "
                                      "BPM_BorderColor, BPM_BorderStyle, BPM_BorderOpacity, BPM_BorderSize, "
                                      "BPM_TEXT, BPM_FontFamily, BPM_FontSize, BPM_Bold, BPM_Italic, "
                                      "BPM_Underline, BPM_FontColor, BPM_FontColorOpacity, BPM_LoadPicture "
                                      "FROM CArrangeBtnPixmap WHERE BPM_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        auto* b = constructLoadedItem<CArrangeBtnPixmap>();
        const QSqlQuery* q = m_pQuery;
        readButtonFrame(b, q);
        b->m_strText = q->value(9).toString();
        b->m_font = storedFont(q->value(10), q->value(11), exactFlag(q->value(12)), exactFlag(q->value(13)),
                               exactFlag(q->value(14)));
        b->m_textColor = opaqueColor(q->value(15));
        b->m_nTextOpacity = q->value(16).toInt();
        b->m_strPicture = q->value(17).toString();
        addLoaded(scene, b);
        m_loadedButtons.append(b);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadButtonMacros()
{
    const QList<CArrangeDesignButton*> buttons = m_loadedButtons;
    m_loadedButtons.clear();
    for (CArrangeDesignButton* b : buttons) {
        if (!prepareSelect(QStringLiteral("SELECT CMD_Command, CMD_RepeatDelay FROM CmdMacroList "
                                          "WHERE CMD_BtnID = ? ORDER BY CMD_Order ASC"),
                           {b->m_nItemId}))
            continue;
        QList<CCmdMacroItem> macro;
        while (m_pQuery->next()) {
            CCmdMacroItem entry;
            entry.m_strCommand = m_pQuery->value(0).toString();
            entry.m_nDelay = m_pQuery->value(1).toInt();
            macro.append(entry);
        }
        m_pQuery->finish();
        b->m_listMacro = macro;
    }
}
