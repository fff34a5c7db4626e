// Reading the scenes and their items back from the project database.

#include "scene/CDatabaseProject.h"

#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CommitGuard.h"
#include "scene/ItemFactory.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"
#include "scene/StoredValues.h"

#include <QBrush>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

bool CDatabaseProject::storedId(const QVariant& value, const char* table, int* id)
{
    if (StoredValues::readId(value, id))
        return true;
    // The raw value is logged as text, since it could not be read as a number to print. The
    // callers then go on with the next row, so one bad id costs one item and not the page.
    qCWarning(lcDatabase).noquote() << "skipped a row of" << table << "with the id" << value.toString();
    return false;
}

void CDatabaseProject::placeStored(CArrangeItem* item, const QVariant& x, const QVariant& y)
{
    item->setPos(StoredValues::position(x, y));
}

void CDatabaseProject::sizeStored(CArrangeItem* item, const QVariant& width, const QVariant& height)
{
    // Both sides are bounded in one call before either setter runs, so the item is never given a
    // raw value from the file.
    const QSizeF size = StoredValues::size(width, height);
    item->setWidth(size.width());
    item->setHeight(size.height());
}

static bool rowId(const QVariant& value, const char* table, int* id)
{
    return CDatabaseProject::storedId(value, table, id);
}

// The form for rows read through the query; loaders that hold the value already, such as
// loadSeats(), use the one above.
static bool rowId(const QSqlQuery* q, int column, const char* table, int* id)
{
    return rowId(q->value(column), table, id);
}

namespace {

// The rows of one statement bound to a page's id, read straight through
// SQLite when the connection is an SQLite one: Qt's SQL layer copies every
// row into a vector of its own first, which made reading the seats of a
// large hall cost several times what SQLite itself took. Each value comes
// shaped as Qt's SQLite driver shapes it, so the value rules read the same
// thing either way. Other drivers go through the query.
class PageRows
{
public:
    // A null handle means the connection is not an SQLite one, and the rows then come from the
    // shared query. Otherwise the object prepares a statement of its own and leaves the query
    // alone. In both cases m_bActive becomes true only when there is a statement ready to be read,
    // so a failed select looks like a page without rows.
    PageRows(const QSqlDatabase& db, QSqlQuery* query, const char* sql, int sceneId)
        : m_pQuery(query)
        , m_pHandle(CommitGuard::handleOf(db))
        , m_pStatement(nullptr)
        , m_bActive(false)
    {
        if (!m_pHandle) {
            m_bActive = CDatabaseProject::runSelect(query, QString::fromLatin1(sql), {sceneId});
            return;
        }
        // SQLite counts bound parameters from 1 but result columns from 0. A failed prepare leaves
        // the statement null; a failed bind leaves it allocated, and the destructor still
        // finalizes it.
        if (sqlite3_prepare_v2(m_pHandle, sql, -1, &m_pStatement, nullptr) != SQLITE_OK
            || sqlite3_bind_int64(m_pStatement, 1, sceneId) != SQLITE_OK) {
            qCDebug(lcDatabase).noquote() << sql << sqlite3_errmsg(m_pHandle);
            return;
        }
        m_bActive = true;
    }
    ~PageRows()
    {
        // The statement belongs to this object and would keep the connection from closing if it
        // were not finalized. On the other path m_bActive stays true after the last row, so the
        // shared query is released here for the next loader.
        if (m_pStatement)
            sqlite3_finalize(m_pStatement);
        else if (m_bActive)
            m_pQuery->finish();
    }
    // A copy would finalize the same statement a second time.
    PageRows(const PageRows&) = delete;
    PageRows& operator=(const PageRows&) = delete;

    // False at the end, and at a failing step (a busy or damaged file): the
    // page keeps the rows read before it, as with the query.
    bool next()
    {
        // This test has to come before the one for the statement: after a failed prepare the
        // statement is null as well, and the call would otherwise go to the shared query, which
        // holds nothing of this page.
        if (!m_bActive)
            return false;
        if (!m_pStatement)
            return m_pQuery->next();
        const int rc = sqlite3_step(m_pStatement);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            qCDebug(lcDatabase).noquote() << sqlite3_sql(m_pStatement) << sqlite3_errmsg(m_pHandle);
        // Stepping a finished statement again would start it over from the first row, so the end
        // is remembered and later calls return false.
        m_bActive = false;
        return false;
    }

    // Valid only after next() returned true. SQLite keeps a type with each value and not just with
    // the column, so the type is asked for anew in every row. Whatever SQLite hands out by pointer
    // is copied, because the next step invalidates it.
    QVariant value(int column) const
    {
        if (!m_pStatement)
            return m_pQuery->value(column);
        switch (sqlite3_column_type(m_pStatement, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_pStatement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_pStatement, column));
        case SQLITE_NULL:
            // A null string, so that isNull() holds and toInt() gives 0.
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB: {
            // The pointer is fetched before the length, the order SQLite asks for, since fetching
            // may convert the value and change its size. An empty blob comes as a null pointer
            // with the length 0, which QByteArray accepts.
            const char* bytes = static_cast<const char*>(sqlite3_column_blob(m_pStatement, column));
            return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_pStatement, column)));
        }
        default: {
            // The length comes in bytes and is asked for after the text was turned into UTF-16. A
            // text of four characters from the basic plane reports 8 bytes, and 8 / 2 gives the 4
            // QChars to copy.
            const auto* text = static_cast<const QChar*>(sqlite3_column_text16(m_pStatement, column));
            return QVariant(QString(text, sqlite3_column_bytes16(m_pStatement, column) / int(sizeof(QChar))));
        }
        }
    }

private:
    // The query and the handle are borrowed and must outlive this object; only the statement is
    // owned. A null statement together with m_bActive set means that the rows come from the query.
    QSqlQuery* m_pQuery;
    sqlite3* m_pHandle;
    sqlite3_stmt* m_pStatement;
    bool m_bActive;
};

} // namespace

// Counters only ever go up here. Stored ids 7, 3 and 9 read in that order take a counter from 0 to
// 7, leave it at 7 and then take it to 9.
static void raiseCounter(int& counter, int value)
{
    if (value > counter)
        counter = value;
}

// Constructing a loaded object takes a fresh id that is replaced at once by
// the stored one; giving that id back keeps the next id made after a load
// right above the largest stored id, whatever order the rows came in.
template <class T>
static T* constructLoaded(int& counter)
{
    // With the counter at 12, it is 12 again after the construction. A row with the id 5 then
    // leaves it there, and one with the id 20 lifts it to 20 through raiseCounter(). The caller
    // must set the stored id and raise the counter itself.
    const int before = counter;
    T* object = new T;
    counter = before;
    return object;
}

// Reads the pages alone; the items of each come later through loadSceneItems(), which needs the
// scene id set here. No pointer to the views is kept, so they are the caller's to look after. An
// empty list can mean an empty table or a select that failed.
QList<CArrangeView*> CDatabaseProject::loadScenes()
{
    QList<CArrangeView*> views;
    if (!prepareSelect(QStringLiteral("SELECT SCENE_ID, SCENE_Name, SCENE_X, SCENE_Y, SCENE_SCALE, SCENE_BGColor, "
                                      "SCENE_BGPath, SCENE_SeatIDState, SCENE_TYPE FROM CArrangeScene"),
                       {}))
        return views;
    while (m_pQuery->next()) {
        int sceneId = 0;
        if (!rowId(m_pQuery, 0, "CArrangeScene", &sceneId))
            continue;
        // The same giving back of the id as in constructLoaded(), written out because the view's
        // constructor takes an argument and it is the scene counter that is restored.
        const int sceneCounter = g_sceneIdCounter;
        auto* view = new CArrangeView(nullptr);
        g_sceneIdCounter = sceneCounter;
        CArrangeScene* scene = view->arrangeScene();
        // The column numbers follow the SELECT and not the order of these lines: 2 and 3 are the
        // centre, 4 the scale.
        view->m_nZoom = StoredValues::zoom(m_pQuery->value(4));
        // The centre is bounded first and then cut towards zero, so 12.7 becomes 12 and -12.7
        // becomes -12.
        view->m_centerPoint = QPointF(std::trunc(StoredValues::coordinate(m_pQuery->value(2))),
                                      std::trunc(StoredValues::coordinate(m_pQuery->value(3))));
        view->m_strBackgroundPicture = m_pQuery->value(6).toString();
        view->m_bShowSeatId = nonZeroFlag(m_pQuery->value(7));

        scene->m_strName = m_pQuery->value(1).toString();
        scene->m_nSceneId = sceneId;
        // Going through toLongLong() turns a NULL or a text that is no number into 0 before the
        // colour rule sees it.
        scene->setBackgroundBrush(QBrush(opaqueColor(m_pQuery->value(5).toLongLong()), Qt::SolidPattern));
        scene->m_nPageKind = m_pQuery->value(8).toInt();
        raiseCounter(g_sceneIdCounter, scene->m_nSceneId);
        views.append(view);
    }
    // Ends the select, so that the one query shared by the loaders holds no open read when the
    // next one starts.
    m_pQuery->finish();
    return views;
}

void CDatabaseProject::loadSceneItems(CArrangeScene* scene)
{
    if (!scene)
        return;
    // The order is also the stacking order of items of equal z-value.
    loadSeats(scene);
    // Each loader reads its own table for this scene alone and adds what it finds, so a table that
    // cannot be read leaves out its items and the others still load.
    loadRects(scene);
    loadEllipses(scene);
    loadColumns(scene);
    loadPrjPies(scene);
    loadStaticTexts(scene);
    loadDynamicTexts(scene);
    loadPixmaps(scene);
    loadKBCameras(scene);
    loadKBProjections(scene);
    loadKBDvds(scene);
    loadBtnEllipses(scene);
    loadBtnRects(scene);
    loadTexts(scene);
    loadHosts(scene);
    loadBtnPixmaps(scene);
    // Has to follow all three button loaders. Run before the pixmap buttons were read, it would
    // miss them, and they would stay in m_loadedButtons until the macro pass of the next scene.
    loadButtonMacros();
    loadSigns(scene);
    loadVotes(scene);
    loadPDFs(scene);
    // The scene indexes its items at the first question put to it: asked
    // here, a hall's thousands of seats are indexed while the page is read,
    // not in the first paint that shows it.
    scene->itemAt(QPointF(), QTransform());
}

void CDatabaseProject::loadSeats(CArrangeScene* scene)
{
    // The seats do not pass through prepareSelect(), so the open check is made here. The scene
    // itself is taken to be non-null, as loadSceneItems() has checked it.
    if (!m_bOpen)
        return;
    // On an SQLite connection the loop below holds its own statement and m_pQuery stays free. With
    // another driver it occupies m_pQuery, so nothing in the loop may use that query.
    PageRows rows(m_db, m_pQuery,
                  "SELECT DAS_ItemID, DAS_SeatID, DAS_X, DAS_Y, DAS_Width, DAS_Height, "
                  "DAS_DisplayModel FROM CArrangeSeat WHERE DAS_SCENEID = ?",
                  scene->m_nSceneId);
    while (rows.next()) {
        int itemId = 0;
        if (!rowId(rows.value(0), "CArrangeSeat", &itemId))
            continue;
        auto* seat = constructLoaded<CArrangeSeat>(g_itemIdCounter);
        seat->m_nItemId = itemId;
        // The seat id is a number apart from the item id: it is not checked by rowId(), and a NULL
        // or a text that is no number becomes 0.
        const int seatId = rows.value(1).toInt();
        seat->m_nSeatId = seatId;
        placeStored(seat, rows.value(2), rows.value(3));
        sizeStored(seat, rows.value(4), rows.value(5));
        seat->m_nDisplayMode = rows.value(6).toInt();
        // The tooltip is built when the seat is first hovered, not here:
        // building thousands of them looked up thousands of photo files.
        scene->addItem(seat);
        scene->setSeatId(seatId, seat);
        // Done for each row, as the rows come in no fixed order and the last one need not have the
        // largest id.
        raiseCounter(g_itemIdCounter, seat->m_nItemId);
        // Only real seat ids count: the unit check walks the ids up to it.
        if (seatId >= 1 && seatId < CArrangeScene::kSeatTableSize)
            raiseMaxSeatId(seatId);
    }
}

// Reads the border columns that follow the size, in the setters' order.
static void readBorder(CArrangeShape* shape, const QSqlQuery* q, int first)
{
    // Reads four columns in a row: colour, style, opacity and size. With first = 5 these are the
    // columns 5 to 8, so a SELECT must list them together and in this order.
    shape->setBorderColor(CDatabaseProject::opaqueColor(q->value(first)));
    shape->setBorderStyle(q->value(first + 1).toInt());
    shape->setBorderOpacity(q->value(first + 2).toInt());
    shape->setBorderSize(StoredValues::borderSize(q->value(first + 3)));
}

// Relies on the SELECT beginning with id, x, y, width and height as the columns 0 to 4. The id
// comes already checked from rowId(). Texts and PDF pages do not use it, as their columns come in
// another order or their size is rounded.
static void readGeometry(CArrangeItem* item, const QSqlQuery* q, int id)
{
    item->m_nItemId = id;
    CDatabaseProject::placeStored(item, q->value(1), q->value(2));
    CDatabaseProject::sizeStored(item, q->value(3), q->value(4));
}

// One loader for the shapes whose tables differ only in their names. The definition stands in this
// source file, so the shapes that use it must be instantiated here too, as loadRects() and
// loadEllipses() do.
template <class Shape>
void CDatabaseProject::loadShapes(CArrangeScene* scene, const char* table, const char* prefix, const char* key)
{
    const QString p = QLatin1String(prefix);
    // Names of tables and columns cannot be bound as values, so they are put into the text; the
    // callers pass only literals. The prefix "DAR_" turns %2X into DAR_X and %2SCENEID into
    // DAR_SCENEID. The key is passed whole, because the id column's name does not follow from the
    // prefix. Only the scene id is bound.
    const QString sql = QStringLiteral("SELECT %1, %2X, %2Y, %2Width, %2Height, %2BorderColor, %2BorderStyle, "
                                       "%2BorderOpacity, %2BorderSize, %2FillColor, %2FillOpacity FROM %3 "
                                       "WHERE %2SCENEID = ?")
                            .arg(QLatin1String(key), p, QLatin1String(table));
    if (!prepareSelect(sql, {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, table, &itemId))
            continue;
        auto* shape = constructLoaded<Shape>(g_itemIdCounter);
        readGeometry(shape, m_pQuery, itemId);
        readBorder(shape, m_pQuery, 5);
        // The fill follows the four border columns, hence 9 and 10.
        shape->m_fillColor = opaqueColor(m_pQuery->value(9));
        shape->m_nFillOpacity = m_pQuery->value(10).toInt();
        scene->addItem(shape);
        raiseCounter(g_itemIdCounter, shape->m_nItemId);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadRects(CArrangeScene* scene)
{
    loadShapes<CArrangeRect>(scene, "CArrangeRect", "DAR_", "DAR_RectID");
}

void CDatabaseProject::loadEllipses(CArrangeScene* scene)
{
    // The last argument is the column name as the statement needs it; a different spelling would
    // make the select fail and load no ellipses.
    loadShapes<CArrangeEllipse>(scene, "CArrangeEllipse", "DAE_", "DAE_EllispeID");
}

void CDatabaseProject::loadColumns(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT AC_ColumnID, AC_X, AC_Y, AC_Width, AC_Height, AC_BorderColor, "
                                      "AC_BorderStyle, AC_BorderOpacity, AC_BorderSize, AC_MaxNum "
                                      "FROM CArrangeColumn WHERE AC_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    // All charts are collected first because m_pQuery is the only query: preparing the select for
    // the bars inside this loop would drop the charts not yet read.
    QList<CArrangeColumn*> charts;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangeColumn", &itemId))
            continue;
        auto* chart = constructLoaded<CArrangeColumn>(g_itemIdCounter);
        readGeometry(chart, m_pQuery, itemId);
        readBorder(chart, m_pQuery, 5);
        chart->m_nMaxNum = m_pQuery->value(9).toInt();
        // Charts, pies and dynamic texts are also registered with the scene as live items; the
        // loaders of rectangles, ellipses and static texts only add theirs.
        scene->addLiveItem(chart);
        scene->addItem(chart);
        raiseCounter(g_itemIdCounter, chart->m_nItemId);
        charts.append(chart);
    }
    m_pQuery->finish();
    // The bars need a second statement, so only after every chart was read.
    for (CArrangeColumn* chart : qAsConst(charts)) {
        // One select for each chart, matched by its stored item id. When it fails, the chart keeps
        // the bar list it was constructed with and the next chart is tried. There is no ORDER BY,
        // so the bars come in the order the database returns them.
        if (!prepareSelect(QStringLiteral("SELECT CS_ID, CS_FillColor, CS_Value, CS_ColorName, CS_Type, CS_TypeName "
                                          "FROM ColumnScene WHERE CS_ID = ?"),
                           {chart->m_nItemId}))
            continue;
        QList<CColumnBarData> bars;
        while (m_pQuery->next()) {
            CColumnBarData bar;
            // Bars and pie slices take their colours through alphaColor(), while fills and borders
            // go through opaqueColor(). Column 0 repeats the chart's id and is not read.
            bar.m_color = alphaColor(m_pQuery->value(1));
            bar.m_nValue = m_pQuery->value(2).toInt();
            bar.m_strColorName = m_pQuery->value(3).toString();
            bar.m_nType = m_pQuery->value(4).toInt();
            bar.m_strTypeName = m_pQuery->value(5).toString();
            bars.append(bar);
        }
        m_pQuery->finish();
        // The list replaces the one the chart was constructed with, so a chart without stored bars
        // ends up with none.
        chart->m_barList = bars;
    }
}

void CDatabaseProject::loadPrjPies(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT APP_PrjPieID, APP_X, APP_Y, APP_Width, APP_Height, APP_BorderColor, "
                                      "APP_BorderStyle, APP_BorderOpacity, APP_BorderSize "
                                      "FROM CArrangePrjPie WHERE APP_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    // Two passes as in loadColumns(), for the same reason: the slices need the query that is still
    // reading the pies.
    QList<CArrangePrjPie*> pies;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangePrjPie", &itemId))
            continue;
        auto* pie = constructLoaded<CArrangePrjPie>(g_itemIdCounter);
        readGeometry(pie, m_pQuery, itemId);
        readBorder(pie, m_pQuery, 5);
        scene->addLiveItem(pie);
        scene->addItem(pie);
        raiseCounter(g_itemIdCounter, pie->m_nItemId);
        pies.append(pie);
    }
    m_pQuery->finish();
    for (CArrangePrjPie* pie : qAsConst(pies)) {
        if (!prepareSelect(QStringLiteral("SELECT PS_ID, PS_TypeColor, PS_Angle, PS_ColorName, PS_Type, PS_TypeName "
                                          "FROM PrjPieScene WHERE PS_ID = ?"),
                           {pie->m_nItemId}))
            continue;
        QList<CPieSliceData> slices;
        while (m_pQuery->next()) {
            CPieSliceData slice;
            // The slice's value comes from the column PS_Angle and is cut to a whole number type
            // by toInt().
            slice.m_nValue = m_pQuery->value(2).toInt();
            slice.m_color = alphaColor(m_pQuery->value(1));
            slice.m_strColorName = m_pQuery->value(3).toString();
            slice.m_nType = m_pQuery->value(4).toInt();
            slice.m_strTypeName = m_pQuery->value(5).toString();
            slices.append(slice);
        }
        m_pQuery->finish();
        // Assigned only after a select that ran; a pie whose select failed was passed over above
        // and keeps its own list.
        pie->m_sliceList = slices;
    }
}

void CDatabaseProject::loadStaticTexts(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT AST_StaticID, AST_X, AST_Y, AST_Width, AST_Height, AST_FillColor, "
                                      "AST_FillOpacity, AST_Text, AST_FontFamily, AST_FontSize, AST_Bold, "
                                      "AST_Italic, AST_Underline FROM CArrangeStaticText WHERE AST_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangeStaticText", &itemId))
            continue;
        auto* text = constructLoaded<CArrangeStaticText>(g_itemIdCounter);
        readGeometry(text, m_pQuery, itemId);
        text->m_fillColor = opaqueColor(m_pQuery->value(5));
        text->m_nFillOpacity = m_pQuery->value(6).toInt();
        text->m_strText = m_pQuery->value(7).toString();
        // Here only a stored 1 switches bold, italic or underline on; 0, 2 and NULL all leave it
        // off. loadTexts() is more lenient and takes any non-zero number.
        text->m_font = storedFont(m_pQuery->value(8), m_pQuery->value(9), exactFlag(m_pQuery->value(10)),
                                  exactFlag(m_pQuery->value(11)), exactFlag(m_pQuery->value(12)));
        scene->addItem(text);
        raiseCounter(g_itemIdCounter, text->m_nItemId);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadDynamicTexts(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT ADT_DynamicID, ADT_X, ADT_Y, ADT_Width, ADT_Height, ADT_FillColor, "
                                      "ADT_FillOpacity, ADT_DynamicType, ADT_Text, ADT_DynamicText, "
                                      "ADT_FontFamily, ADT_FontSize, ADT_Bold, ADT_Italic, ADT_Underline "
                                      "FROM CArrangeDynamicText WHERE ADT_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangeDynamicText", &itemId))
            continue;
        auto* text = constructLoaded<CArrangeDynamicText>(g_itemIdCounter);
        readGeometry(text, m_pQuery, itemId);
        text->m_fillColor = opaqueColor(m_pQuery->value(5));
        text->m_nFillOpacity = m_pQuery->value(6).toInt();
        // The type and the second text push the font further back than in loadStaticTexts():
        // family and size are the columns 10 and 11, the three flags 12 to 14.
        text->m_nDynamicType = m_pQuery->value(7).toInt();
        text->m_strText = m_pQuery->value(8).toString();
        text->m_strDynamicText = m_pQuery->value(9).toString();
        text->m_font = storedFont(m_pQuery->value(10), m_pQuery->value(11), exactFlag(m_pQuery->value(12)),
                                  exactFlag(m_pQuery->value(13)), exactFlag(m_pQuery->value(14)));
        scene->addLiveItem(text);
        scene->addItem(text);
        raiseCounter(g_itemIdCounter, text->m_nItemId);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadHosts(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT HOST_ID, HOST_X, HOST_Y, HOST_Width, HOST_Height FROM CArrangeHost "
                                      "WHERE HOST_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangeHost", &itemId))
            continue;
        auto* host = constructLoaded<CArrangeHostItem>(g_itemIdCounter);
        // The row holds nothing beyond the geometry, so the five columns that readGeometry()
        // expects are the whole SELECT.
        readGeometry(host, m_pQuery, itemId);
        scene->addItem(host);
        raiseCounter(g_itemIdCounter, host->m_nItemId);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadPixmaps(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT AP_PixmapID, AP_X, AP_Y, AP_Width, AP_Height, AP_LoadPicture "
                                      "FROM CArrangePixmap WHERE AP_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangePixmap", &itemId))
            continue;
        auto* pixmap = constructLoaded<CArrangePixmap>(g_itemIdCounter);
        readGeometry(pixmap, m_pQuery, itemId);
        // Only the path is taken over; this loader does not open the picture or check that it
        // exists.
        pixmap->m_strPicturePath = m_pQuery->value(5).toString();
        scene->addItem(pixmap);
        raiseCounter(g_itemIdCounter, pixmap->m_nItemId);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadTexts(CArrangeScene* scene)
{
    // The open check cannot be left to prepareSelect(), because the probe for the column below
    // already runs on the query.
    if (!scene || !m_bOpen)
        return;
    // Files written before the MAC address was kept have no column for it.
    const bool hasMac = m_pQuery->exec(QStringLiteral("SELECT TEXT_MAC FROM CArrangeText LIMIT 0"));
    // LIMIT 0 makes the probe return no rows: it succeeds when the column exists and fails when it
    // does not. It is ended at once, as the real select uses the same query.
    m_pQuery->finish();
    // The size is set before the position, as the columns come.
    if (!prepareSelect(QStringLiteral("SELECT TEXT_ID, TEXT_Width, TEXT_Height, TEXT_X, TEXT_Y, TEXT_IP, TEXT_Box, "
                                      "TEXT_Text, TEXT_Family, TEXT_Bold, TEXT_Italic, TEXT_FontSize%1 "
                                      "FROM CArrangeText WHERE TEXT_SCENEID = ?")
                           .arg(hasMac ? QStringLiteral(", TEXT_MAC") : QString()),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangeText", &itemId))
            continue;
        auto* text = constructLoaded<CArrangeText>(g_itemIdCounter);
        // readGeometry() does not fit here: this SELECT lists width and height as the columns 1
        // and 2 and the position as 3 and 4.
        text->m_nItemId = itemId;
        sizeStored(text, m_pQuery->value(1), m_pQuery->value(2));
        placeStored(text, m_pQuery->value(3), m_pQuery->value(4));
        text->m_strIP = m_pQuery->value(5).toString();
        // The cabinets make the plate's width.
        text->m_nBoxCount = StoredValues::boxCount(m_pQuery->value(6));
        text->m_strText = m_pQuery->value(7).toString();
        text->m_strFamily = m_pQuery->value(8).toString();
        // Any non-zero number counts as set, so a stored -1 or 2 gives bold here, unlike in
        // loadStaticTexts().
        text->m_bBold = nonZeroFlag(m_pQuery->value(9));
        text->m_bItalic = nonZeroFlag(m_pQuery->value(10));
        // Kept between 0 and kMaxFontSize, so a negative size becomes 0 and a huge one the
        // maximum.
        text->m_nPointSize = StoredValues::clampedInt(m_pQuery->value(11), 0, StoredValues::kMaxFontSize);
        // A row written before its plate was given an address keeps the
        // item's default.
        if (hasMac && !m_pQuery->value(12).isNull())
            text->m_strMac = m_pQuery->value(12).toString();
        scene->addItem(text);
        raiseCounter(g_itemIdCounter, text->m_nItemId);
    }
    m_pQuery->finish();
}

void CDatabaseProject::loadPDFs(CArrangeScene* scene)
{
    if (!prepareSelect(QStringLiteral("SELECT PDF_ID, PDF_X, PDF_Y, PDF_Weight, PDF_Height, PDF_ImgNum "
                                      "FROM CArrangePDF WHERE PDF_SCENEID = ?"),
                       {scene->m_nSceneId}))
        return;
    while (m_pQuery->next()) {
        int itemId = 0;
        if (!rowId(m_pQuery, 0, "CArrangePDF", &itemId))
            continue;
        auto* pdf = constructLoaded<CArrangePDF>(g_itemIdCounter);
        pdf->m_nItemId = itemId;
        placeStored(pdf, m_pQuery->value(1), m_pQuery->value(2));
        // The page's size is kept in whole pixels.
        const QSizeF size = StoredValues::size(m_pQuery->value(3), m_pQuery->value(4));
        // The size is bounded before it is rounded, which keeps qRound() within the range of an
        // int. A width of 594.6 becomes 595. The width is read from the column PDF_Weight.
        pdf->setWidth(qRound(size.width()));
        pdf->setHeight(qRound(size.height()));
        pdf->m_nPage = m_pQuery->value(5).toInt();
        // Called after the size and the page number are set, so that it works with the stored
        // values and not with those of the constructor.
        pdf->loadPage();
        scene->addItem(pdf);
        raiseCounter(g_itemIdCounter, pdf->m_nItemId);
    }
    m_pQuery->finish();
}

// Signs and votes are read by the readers registered with ItemFactory, on the shared query. They
// have no macros to wait for, so no list is passed. When the database is not open, nothing is
// loaded.
void CDatabaseProject::loadSigns(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(QStringLiteral("CArrangeSign"), m_pQuery, scene, nullptr);
}

void CDatabaseProject::loadVotes(CArrangeScene* scene)
{
    if (m_bOpen)
        ItemFactory::loadTable(QStringLiteral("CArrangeVote"), m_pQuery, scene, nullptr);
}
