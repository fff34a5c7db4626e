// Reading the device keypads and the design buttons back from the project
// database, in the project loader's order and with its open query.

#include "devices/DeviceStore.h"

#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "scene/ItemFactory.h"
#include "scene/StoredValues.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Keeps the item counter at or above every id loaded so far, whatever the row order: from 5, ids
// 12 and then 7 leave it at 12. Without this the counter could fall behind ids already in use.
void raiseItemCounter(int value)
{
    if (value > g_itemIdCounter)
        g_itemIdCounter = value;
}

// Position of a keypad row; its size stays the design size.
void readKeypadPlace(CArrangeItem* item, const QSqlQuery* q, int id)
{
    // Set before the item reaches addLoaded(), which reads the id to raise the counter.
    item->m_nItemId = id;
    CDatabaseProject::placeStored(item, q->value(1), q->value(2));
}

// Place, size and border: the columns after the id of every button row.
void readButtonFrame(CArrangeDesignButton* b, const QSqlQuery* q, int id)
{
    b->m_nItemId = id;
    // The column numbers are fixed: 1 and 2 place, 3 and 4 size, 5 to 8 border. Each button SELECT
    // has to begin with the id and these eight columns in this order.
    CDatabaseProject::placeStored(b, q->value(1), q->value(2));
    CDatabaseProject::sizeStored(b, q->value(3), q->value(4));
    b->setBorderColor(CDatabaseProject::opaqueColor(q->value(5)));
    b->setBorderStyle(q->value(6).toInt());
    b->setBorderOpacity(q->value(7).toInt());
    b->setBorderSize(StoredValues::borderSize(q->value(8)));
}

// Last step for each loaded row: the scene takes ownership of the finished item, and the counter
// takes note of its id. Callers fill in all fields first, so the item enters the scene with its
// stored values.
void addLoaded(CArrangeScene* scene, CArrangeItem* item)
{
    scene->addItem(item);
    raiseItemCounter(item->m_nItemId);
}

// Reads the camera keypads of one scene. The values are fetched by position, so the SELECT list,
// the texts array and the column numbers below have to change together.
void loadKBCameras(QSqlQuery* query, CArrangeScene* scene)
{
    // The scene is tested first because its id is bound to the query. A failed select ends this
    // table's loading without adding an item.
    if (!scene || !CDatabaseProject::runSelect(query, QStringLiteral("SELECT ABC_CameraID, ABC_X, ABC_Y, ABC_Up, ABC_All, ABC_Down, ABC_Left, "
                                      "ABC_Right, ABC_Far, ABC_Near, ABC_Add, ABC_Reduce, ABC_Stop, ABC_COM "
                                      "FROM CArrangeKBCamera WHERE ABC_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (query->next()) {
        int id = 0;
        // A row whose id is refused is skipped before an item is made, so there is nothing to
        // free.
        if (!CDatabaseProject::storedId(query->value(0), "CArrangeKBCamera", &id))
            continue;
        auto* k = ItemFactory::constructStored<CArrangeKBCamera>();
        readKeypadPlace(k, query, id);
        // In the order of the SELECT's text columns: entry 0, m_strUp, comes from column 3 and
        // entry 9, m_strStop, from column 12. The port follows in column 13.
        QString* texts[] = {&k->m_strUp, &k->m_strAll, &k->m_strDown, &k->m_strLeft, &k->m_strRight,
                            &k->m_strFar, &k->m_strNear, &k->m_strAdd, &k->m_strReduce, &k->m_strStop};
        for (int i = 0; i < 10; ++i)
            *texts[i] = query->value(3 + i).toString();
        k->m_nComIndex = query->value(13).toInt();
        addLoaded(scene, k);
    }
    // The loaders are handed the query from outside, so the finished result is released before it
    // is used again.
    query->finish();
}

// Works like loadKBCameras() with nine texts: they fill columns 3 to 11, so the port is in column
// 12. For example, entry 3, m_strOn, reads column 6, ABP_On.
void loadKBProjections(QSqlQuery* query, CArrangeScene* scene)
{
    if (!scene || !CDatabaseProject::runSelect(query, QStringLiteral("SELECT ABP_ProjectionID, ABP_X, ABP_Y, ABP_Up, ABP_Stop, ABP_Down, "
                                      "ABP_On, ABP_Off, ABP_AV, ABP_VGA, ABP_DVI, ABP_HDMI, ABP_COM "
                                      "FROM CArrangeKBProjection WHERE ABP_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (query->next()) {
        int id = 0;
        if (!CDatabaseProject::storedId(query->value(0), "CArrangeKBProjection", &id))
            continue;
        auto* k = ItemFactory::constructStored<CArrangeKBProjection>();
        readKeypadPlace(k, query, id);
        QString* texts[] = {&k->m_strUp, &k->m_strStop, &k->m_strDown, &k->m_strOn, &k->m_strOff,
                            &k->m_strAV, &k->m_strVGA, &k->m_strDVI, &k->m_strHDMI};
        for (int i = 0; i < 9; ++i)
            *texts[i] = query->value(3 + i).toString();
        k->m_nComIndex = query->value(12).toInt();
        addLoaded(scene, k);
    }
    query->finish();
}

// Reads the DVD keypads of one scene in two queries: the first only finds out whether the Play
// column exists, the second reads the rows with or without it.
void loadKBDvds(QSqlQuery* query, CArrangeScene* scene)
{
    if (!scene)
        return;
    // Files written before the Play key existed have no Play column.
    const bool hasPlay = query->exec(QStringLiteral("SELECT ABD_Play FROM CArrangeKBDvd"));
    // The probe's rows are not wanted, only whether the statement ran; its result is released
    // before the real select.
    query->finish();
    QString sql = QStringLiteral("SELECT ABD_DvdID, ABD_X, ABD_Y, ABD_Power, ABD_Mute, ABD_InOut, ABD_Menu, ABD_Back, "
                                 "ABD_Set, ABD_Next, ABD_Previous, ABD_Stop, ABD_Pause, ABD_Up, ABD_Down, ABD_Left, "
                                 "ABD_Right, ABD_Ok, ABD_COM");
    // Play is added at the end, as column 19, so columns 0 to 18 keep their numbers in both forms
    // of the statement.
    if (hasPlay)
        sql += QStringLiteral(", ABD_Play");
    sql += QStringLiteral(" FROM CArrangeKBDvd WHERE ABD_SCENEID = ?");
    if (!CDatabaseProject::runSelect(query, sql, {scene->m_nSceneId}))
        return;
    // The select's order differs from EDvdCommand, so this table gives the position for each text
    // column. Entry 1 sends column 4, ABD_Mute, to position 2, and entry 8 sends column 11,
    // ABD_Stop, to position 13. Copying by plain index would put commands on the wrong keys.
    const int columns[] = {DVD_CMD_POWER, DVD_CMD_MUTE, DVD_CMD_INOUT, DVD_CMD_MENU, DVD_CMD_BACK,
                           DVD_CMD_SET, DVD_CMD_NEXT, DVD_CMD_PREVIOUS, DVD_CMD_STOP, DVD_CMD_PAUSE,
                           DVD_CMD_UP, DVD_CMD_DOWN, DVD_CMD_LEFT, DVD_CMD_RIGHT, DVD_CMD_OK};
    while (query->next()) {
        int id = 0;
        if (!CDatabaseProject::storedId(query->value(0), "CArrangeKBDvd", &id))
            continue;
        auto* k = ItemFactory::constructStored<CArrangeKBDvd>();
        readKeypadPlace(k, query, id);
        for (int i = 0; i < 15; ++i)
            k->m_strCommands[columns[i]] = query->value(3 + i).toString();
        // The fifteen texts end at column 17, so the port is column 18.
        k->m_nComIndex = query->value(18).toInt();
        // Column 19 is read only if it was selected; otherwise the Play text stays as the keypad
        // was constructed.
        if (hasPlay)
            k->m_strCommands[DVD_CMD_PLAY] = query->value(19).toString();
        addLoaded(scene, k);
    }
    query->finish();
}

// Reads ellipse and rectangle buttons, whose tables differ only in table name, column prefix and
// id column. The caller's Button type has to offer the fill, text and font fields set below. Each
// button is also appended to the loaded list, which the macro loader walks later, so the list must
// not be null.
template <class Button>
void loadGlossButtons(QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded, const char* table,
                      const char* prefix, const char* key)
{
    const QString p = QLatin1String(prefix);
    // Names of tables and columns cannot be bound as values, so they are put into the text; the
    // scene id alone is bound. With the prefix "BAE_", %2X becomes BAE_X. A column added in the
    // middle shifts the numbers read below.
    const QString sql = QStringLiteral("SELECT %1, %2X, %2Y, %2Width, %2Height, %2BorderColor, %2BorderStyle, "
                                       "%2BorderOpacity, %2BorderSize, %2FillColor, %2FillOpacity, %2TEXT, "
                                       "%2FontFamily, %2FontSize, %2Bold, %2Italic, %2Underline, %2FontColor, "
                                       "%2FontColorOpacity FROM %3 WHERE %2SCENEID = ?")
                            .arg(QLatin1String(key), p, QLatin1String(table));
    if (!scene || !CDatabaseProject::runSelect(query, sql, {scene->m_nSceneId}))
        return;
    while (query->next()) {
        int id = 0;
        if (!CDatabaseProject::storedId(query->value(0), table, &id))
            continue;
        auto* b = ItemFactory::constructStored<Button>();
        const QSqlQuery* q = query;
        // Takes columns 0 to 8 together with the id; the fill starts at column 9.
        readButtonFrame(b, q, id);
        b->m_fillColor = CDatabaseProject::opaqueColor(q->value(9));
        b->m_nFillOpacity = q->value(10).toInt();
        b->m_strText = q->value(11).toString();
        b->m_font = CDatabaseProject::storedFont(q->value(12), q->value(13), CDatabaseProject::nonZeroFlag(q->value(14)), CDatabaseProject::nonZeroFlag(q->value(15)),
                               CDatabaseProject::nonZeroFlag(q->value(16)));
        b->m_textColor = CDatabaseProject::opaqueColor(q->value(17));
        b->m_nTextOpacity = q->value(18).toInt();
        addLoaded(scene, b);
        // The list only refers to the button; the scene owns it since addLoaded().
        loaded->append(b);
    }
    query->finish();
}

// Reads the picture buttons of one scene. They share the frame columns with the other buttons but
// have no fill, so the text starts at column 9 instead of 11 and the picture path comes last, in
// column 17.
void loadBtnPixmaps(QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded)
{
    if (!scene || !CDatabaseProject::runSelect(query, QStringLiteral("SELECT BPM_PixmapID, BPM_X, BPM_Y, BPM_Width, BPM_Height, "
                                      "BPM_BorderColor, BPM_BorderStyle, BPM_BorderOpacity, BPM_BorderSize, "
                                      "BPM_TEXT, BPM_FontFamily, BPM_FontSize, BPM_Bold, BPM_Italic, "
                                      "BPM_Underline, BPM_FontColor, BPM_FontColorOpacity, BPM_LoadPicture "
                                      "FROM CArrangeBtnPixmap WHERE BPM_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (query->next()) {
        int id = 0;
        if (!CDatabaseProject::storedId(query->value(0), "CArrangeBtnPixmap", &id))
            continue;
        auto* b = ItemFactory::constructStored<CArrangeBtnPixmap>();
        const QSqlQuery* q = query;
        readButtonFrame(b, q, id);
        b->m_strText = q->value(9).toString();
        // Bold, italic and underline go through exactFlag() here, while loadGlossButtons() uses
        // nonZeroFlag(); the two cannot be merged without checking how each reads stored values.
        b->m_font = CDatabaseProject::storedFont(q->value(10), q->value(11), CDatabaseProject::exactFlag(q->value(12)), CDatabaseProject::exactFlag(q->value(13)),
                               CDatabaseProject::exactFlag(q->value(14)));
        b->m_textColor = CDatabaseProject::opaqueColor(q->value(15));
        b->m_nTextOpacity = q->value(16).toInt();
        b->m_strPicture = q->value(17).toString();
        addLoaded(scene, b);
        loaded->append(b);
    }
    query->finish();
}

// Gives each loaded button its command macro, with one select per button by item id. It needs the
// buttons' ids and therefore runs after their tables have been read.
void loadButtonMacros(QSqlQuery* query, const QList<CArrangeItem*>& buttons)
{
    for (CArrangeItem* item : buttons) {
        // The cast is unchecked. It holds because only the button loaders append to the list; a
        // keypad added there would break it.
        auto* b = static_cast<CArrangeDesignButton*>(item);
        // Sorted by CMD_Order, since the position in the list is the order of the commands. If the
        // select fails, this button keeps its list and the next one is still tried.
        if (!CDatabaseProject::runSelect(query, QStringLiteral("SELECT CMD_Command, CMD_RepeatDelay FROM CmdMacroList "
                                          "WHERE CMD_BtnID = ? ORDER BY CMD_Order ASC"),
                           {b->m_nItemId}))
            continue;
        QList<CCmdMacroItem> macro;
        while (query->next()) {
            CCmdMacroItem entry;
            entry.m_strCommand = query->value(0).toString();
            entry.m_nDelay = query->value(1).toInt();
            macro.append(entry);
        }
        query->finish();
        // Assigned even when no rows were found, so such a button ends up with an empty macro.
        b->m_listMacro = macro;
    }
}

} // namespace

// Registers a creator for each item class and a loader for each table, under the class or table
// name. The names are lookup keys and have to match what the factory is asked for. A new device
// class needs both entries.
void registerDeviceItems()
{
    using namespace ItemFactory;
    // The cast makes the lambda return the base pointer rather than the keypad's own type.
    setCreator(QStringLiteral("CArrangeKBCamera"), [] { return static_cast<CArrangeItem*>(new CArrangeKBCamera); });
    setCreator(QStringLiteral("CArrangeKBProjection"), [] { return static_cast<CArrangeItem*>(new CArrangeKBProjection); });
    setCreator(QStringLiteral("CArrangeKBDvd"), [] { return static_cast<CArrangeItem*>(new CArrangeKBDvd); });
    setCreator(QStringLiteral("CArrangeBtnEllipse"), [] { return static_cast<CArrangeItem*>(new CArrangeBtnEllipse); });
    setCreator(QStringLiteral("CArrangeBtnRect"), [] { return static_cast<CArrangeItem*>(new CArrangeBtnRect); });
    setCreator(QStringLiteral("CArrangeBtnPixmap"), [] { return static_cast<CArrangeItem*>(new CArrangeBtnPixmap); });

    // The keypad loaders drop the list of loaded items: keypads have no macro, and the macro
    // loader expects buttons only.
    setTableLoader(QStringLiteral("CArrangeKBCamera"),
                   [](QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>*) { loadKBCameras(query, scene); });
    setTableLoader(QStringLiteral("CArrangeKBProjection"),
                   [](QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>*) { loadKBProjections(query, scene); });
    setTableLoader(QStringLiteral("CArrangeKBDvd"),
                   [](QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>*) { loadKBDvds(query, scene); });
    // The table name, prefix and id column passed here have to belong to the same table, as the
    // select is built from all three.
    setTableLoader(QStringLiteral("CArrangeBtnEllipse"),
                   [](QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded) {
                       loadGlossButtons<CArrangeBtnEllipse>(query, scene, loaded, "CArrangeBtnEllipse", "BAE_",
                                                            "BAE_EllipseID");
                   });
    setTableLoader(QStringLiteral("CArrangeBtnRect"),
                   [](QSqlQuery* query, CArrangeScene* scene, QList<CArrangeItem*>* loaded) {
                       loadGlossButtons<CArrangeBtnRect>(query, scene, loaded, "CArrangeBtnRect", "BAR_",
                                                         "BAR_RectBtnID");
                   });
    setTableLoader(QStringLiteral("CArrangeBtnPixmap"), &loadBtnPixmaps);
    // Works on the buttons the three loaders above have collected, so this table has to be read
    // after theirs. Without a list nothing is read.
    setTableLoader(QStringLiteral("CmdMacroList"),
                   [](QSqlQuery* query, CArrangeScene*, QList<CArrangeItem*>* loaded) {
                       if (loaded)
                           loadButtonMacros(query, *loaded);
                   });
}
