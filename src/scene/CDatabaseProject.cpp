/*
 * Opens a project file through SQLite, ensures its tables exist, and runs the writes and deletes
 * of a save inside one transaction that the constructor starts. Failures collect in one shared
 * list; once it holds an entry, later writes are refused and the transaction can only be rolled
 * back. A save calls the clearing or deleting methods first, then writes pages and their items,
 * and ends with commit(). An object destroyed without commit() ends its transaction the same way
 * but silently: stored if nothing failed, rolled back otherwise. The loading helpers read through
 * the same connection, and a select that fails does not count as a failure of the save.
 */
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
#include "scene/FontWeight.h"
#include "scene/ItemFactory.h"
#include "scene/RowWriter.h"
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

Q_LOGGING_CATEGORY(lcDatabase, "kel.db")

const char* const CDatabaseProject::kConnectionName = "PjrDBConnection";

namespace {

// Pairs a table's name with the text that createTableSql puts between the brackets of its CREATE
// TABLE statement.
struct TableDef {
    const char* name;
    // SQLite takes a column's affinity from parts of the type word: INTERGER contains INT and is
    // treated as integer, VCHAR contains CHAR and is treated as text. Only the exact words INTEGER
    // PRIMARY KEY make a column the rowid, so DAS_ItemID, spelled INTERGER, is an ordinary column
    // with a unique index of its own.
    const char* columns;
};

// The schema is part of the stored file format: names, order and the type
// words (misspellings included) are those of every file already written.
const TableDef kTables[] = {
    {"CArrangeSeat",
     "DAS_ItemID INTERGER PRIMARY KEY, DAS_SeatID INTERGER, DAS_X DOUBLE, DAS_Y DOUBLE, "
     "DAS_Width DOUBLE, DAS_Height DOUBLE, DAS_DisplayModel INTERGER, DAS_SCENEID INTEGER"},
    {"CArrangeEllipse",
     "DAE_EllispeID INTEGER PRIMARY KEY, DAE_X DOUBLE, DAE_Y DOUBLE, DAE_Width DOUBLE, "
     "DAE_Height DOUBLE, DAE_BorderColor INTERGER, DAE_BorderStyle INTEGER, DAE_BorderOpacity INTEGER, "
     "DAE_BorderSize INTEGER, DAE_FillColor INTERGER, DAE_FillOpacity INTEGER, DAE_SCENEID INTEGER"},
    {"CArrangeRect",
     "DAR_RectID INTEGER PRIMARY KEY, DAR_X DOUBLE, DAR_Y DOUBLE, DAR_Width DOUBLE, "
     "DAR_Height DOUBLE, DAR_BorderColor INTERGER, DAR_BorderStyle INTEGER, DAR_BorderOpacity INTEGER, "
     "DAR_BorderSize INTEGER, DAR_FillColor INTERGER, DAR_FillOpacity INTEGER, DAR_SCENEID INTEGER"},
    {"CArrangeStaticText",
     "AST_StaticID INTEGER PRIMARY KEY, AST_X DOUBLE, AST_Y DOUBLE, AST_Width DOUBLE, AST_Height DOUBLE, "
     "AST_FillColor INTERGER, AST_FillOpacity INTEGER, AST_Text VCHAR, AST_FontFamily VCHAR, "
     "AST_FontSize INTEGER, AST_Bold BOOL, AST_Italic BOOL, AST_Underline BOOL, AST_SCENEID INTEGER"},
    {"CArrangeDynamicText",
     "ADT_DynamicID INTEGER PRIMARY KEY, ADT_X DOUBLE, ADT_Y DOUBLE, ADT_Width DOUBLE, ADT_Height DOUBLE, "
     "ADT_FillColor INTERGER, ADT_FillOpacity INTEGER, ADT_DynamicType INTEGER, ADT_Text VCHAR, "
     "ADT_DynamicText VCHAR, ADT_FontFamily VCHAR, ADT_FontSize INTEGER, ADT_Bold BOOL, "
     "ADT_Italic BOOL, ADT_Underline BOOL, ADT_SCENEID INTEGER"},
    {"CArrangePrjPie",
     "APP_PrjPieID INTEGER PRIMARY KEY, APP_X DOUBLE, APP_Y DOUBLE, APP_Width DOUBLE, APP_Height DOUBLE, "
     "APP_BorderColor INTERGER, APP_BorderStyle INTEGER, APP_BorderOpacity INTEGER, "
     "APP_BorderSize INTEGER, APP_SCENEID INTEGER"},
    {"CArrangeColumn",
     "AC_ColumnID INTEGER PRIMARY KEY, AC_X DOUBLE, AC_Y DOUBLE, AC_Width DOUBLE, AC_Height DOUBLE, "
     "AC_BorderColor INTERGER, AC_BorderStyle INTEGER, AC_BorderOpacity INTEGER, AC_BorderSize INTEGER, "
     "AC_MaxNum, AC_SCENEID INTEGER"},
    {"CArrangePixmap",
     "AP_PixmapID INTEGER PRIMARY KEY, AP_X DOUBLE, AP_Y DOUBLE, AP_Width DOUBLE, AP_Height DOUBLE, "
     "AP_LoadPicture VCHAR, AP_SCENEID INTEGER"},
    {"CArrangeKBCamera",
     "ABC_CameraID INTEGER PRIMARY KEY, ABC_X DOUBLE, ABC_Y DOUBLE, ABC_Up VCHAR, ABC_Down VCHAR, "
     "ABC_Left VCHAR, ABC_Right VCHAR, ABC_All VCHAR, ABC_Far VCHAR, ABC_Near VCHAR, ABC_Add VCHAR, "
     "ABC_Reduce VCHAR, ABC_Stop VCHAR, ABC_COM INTEGER, ABC_SCENEID INTEGER"},
    {"CArrangeKBDvd",
     "ABD_DvdID INTEGER PRIMARY KEY, ABD_X DOUBLE, ABD_Y DOUBLE, ABD_Power VCHAR, ABD_Mute VCHAR, "
     "ABD_InOut VCHAR, ABD_Menu VCHAR, ABD_Back VCHAR, ABD_Set VCHAR, ABD_Next VCHAR, "
     "ABD_Previous VCHAR, ABD_Stop VCHAR, ABD_Pause VCHAR, ABD_Up VCHAR, ABD_Down VCHAR, "
     "ABD_Left VCHAR, ABD_Right VCHAR, ABD_Ok VCHAR, ABD_COM INTEGER, ABD_SCENEID INTEGER"},
    {"CArrangeKBProjection",
     "ABP_ProjectionID INTEGER PRIMARY KEY, ABP_X DOUBLE, ABP_Y DOUBLE, ABP_Up VCHAR, ABP_Down VCHAR, "
     "ABP_Stop VCHAR, ABP_On VCHAR, ABP_Off VCHAR, ABP_AV VCHAR, ABP_VGA VCHAR, ABP_DVI VCHAR, "
     "ABP_HDMI VCHAR, ABP_COM INTEGER, ABP_SCENEID INTEGER"},
    {"PrjPieScene",
     "PS_ID INTEGER, PS_TypeColor INTEGER, PS_Angle INTEGER, PS_ColorName VCHAR, PS_Type INTEGER, "
     "PS_TypeName VCHAR"},
    {"ColumnScene",
     "CS_ID INTEGER, CS_FillColor INTEGER, CS_Value INTEGER, CS_ColorName VCHAR, CS_Type INTEGER, "
     "CS_TypeName VCHAR"},
    {"CArrangeBtnEllipse",
     "BAE_EllipseID INTEGER PRIMARY KEY, BAE_X DOUBLE, BAE_Y DOUBLE, BAE_Width DOUBLE, BAE_Height DOUBLE, "
     "BAE_BorderColor INTERGER, BAE_BorderStyle INTEGER, BAE_BorderOpacity INTEGER, "
     "BAE_BorderSize INTEGER, BAE_FillColor INTERGER, BAE_FillOpacity INTEGER, BAE_TEXT VCHAR, "
     "BAE_FontFamily VCHAR, BAE_FontSize INTEGER, BAE_Bold INTEGER, BAE_Italic INTEGER, "
     "BAE_Underline INTEGER, BAE_FontColor INTERGER, BAE_FontColorOpacity VCHAR, BAE_SCENEID INTEGER"},
    {"CArrangeBtnRect",
     "BAR_RectBtnID INTEGER PRIMARY KEY, BAR_X DOUBLE, BAR_Y DOUBLE, BAR_Width DOUBLE, BAR_Height DOUBLE, "
     "BAR_BorderColor INTERGER, BAR_BorderStyle INTEGER, BAR_BorderOpacity INTEGER, "
     "BAR_BorderSize INTEGER, BAR_FillColor INTERGER, BAR_FillOpacity INTEGER, BAR_TEXT VCHAR, "
     "BAR_FontFamily VCHAR, BAR_FontSize INTEGER, BAR_Bold INTEGER, BAR_Italic INTEGER, "
     "BAR_Underline INTEGER, BAR_FontColor INTERGER, BAR_FontColorOpacity VCHAR, BAR_SCENEID INTEGER"},
    {"CMember",
     "MB_ID INTEGER PRIMARY KEY, MB_Name VCHAR, MB_Career VCHAR, MB_PhotoName VCHAR, MB_SeatID INTEGER, "
     "MB_Other VCHAR"},
    {"CArrangeText",
     "TEXT_ID INTEGER, TEXT_X DOUBLE, TEXT_Y DOUBLE, TEXT_Width DOUBLE, TEXT_Height DOUBLE, "
     "TEXT_IP VCHAR, TEXT_Box INTEGER, TEXT_Text VCHAR, TEXT_Family VCHAR, TEXT_Bold BOOL, "
     "TEXT_Italic BOOL, TEXT_FontSize INTEGER, TEXT_SCENEID INTEGER"},
    {"CmdMacroList",
     "CMD_BtnID INTEGER, CMD_Command VCHAR, CMD_RepeatDelay INTEGER, CMD_Order INTEGER"},
    {"CArrangeHost",
     "HOST_ID INTEGER PRIMARY KEY, HOST_X DOUBLE, HOST_Y DOUBLE, HOST_Width DOUBLE, HOST_Height DOUBLE, "
     "HOST_SCENEID INTEGER"},
    {"CArrangeScene",
     "SCENE_ID INTEGER, SCENE_Name VCHAR, SCENE_X DOUBLE, SCENE_Y DOUBLE, SCENE_SCALE INTEGER, "
     "SCENE_BGColor VCHAR, SCENE_BGPath VCHAR, SCENE_SeatIDState BOOL, SCENE_TYPE INTEGER"},
    {"CArrangeBtnPixmap",
     "BPM_PixmapID INTEGER PRIMARY KEY, BPM_X DOUBLE, BPM_Y DOUBLE, BPM_Width DOUBLE, BPM_Height DOUBLE, "
     "BPM_BorderColor INTERGER, BPM_BorderStyle INTEGER, BPM_BorderOpacity INTEGER, "
     "BPM_BorderSize INTEGER, BPM_TEXT VCHAR, BPM_FontFamily VCHAR, BPM_FontSize INTEGER, "
     "BPM_Bold INTEGER, BPM_Italic INTEGER, BPM_Underline INTEGER, BPM_FontColor INTERGER, "
     "BPM_FontColorOpacity VCHAR, BPM_LoadPicture VCHAR, BPM_SCENEID INTEGER"},
    {"CArrangeSign",
     "SIGN_ID INTEGER PRIMARY KEY, SIGN_X INTEGER, SIGN_Y INTEGER, SIGN_TYPE INTEGER, SIGN_NUM INTEGER, "
     "SIGN_JUMPVIEW VCHAR, SIGN_SCENEID INTEGER, SIGN_Width DOUBLE, SIGN_Height DOUBLE"},
    {"CArrangeVote",
     "VOTE_ID INTEGER PRIMARY KEY, VOTE_X INTEGER, VOTE_Y INTEGER, VOTE_TYPE INTEGER, VOTE_NUM INTEGER, "
     "VOTE_JUMPVIEW VCHAR, VOTE_ITEMTYPE INTEGER, VOTE_SCENEID INTEGER, VOTE_Width DOUBLE, "
     "VOTE_Height DOUBLE"},
    {"ViewBackground",
     "ViewBG_Name VCHAR, ViewBG_Color VCHAR, ViewBG_PicPath VCHAR, ViewBG_Index INTEGER"},
    {"CUnitEnableOpt",
     "CUE_ID INTEGER PRIMARY KEY, CUE_All INTEGER, CUE_Sign INTEGER, CUE_Vote INTEGER, CUE_Tea INTEGER, "
     "CUE_Mic INTEGER"},
    {"CUnitDataOpt", "CUD_ID INTEGER PRIMARY KEY, CUD_Name VCHAR, CUD_Career VCHAR, CUD_Other VCHAR"},
    {"CSignResult", "CSR_Time VCHAR, CSR_Title VCHAR, CSR_AllSign INTEGER, CSR_Signed INTEGER"},
    {"CSignDetail", "CSD_Time VCHAR, CSD_Name VCHAR, CSD_SignState INTEGER"},
    {"CVoteResult",
     "CVR_Time VCHAR, CVR_Title VCHAR, CVR_VoteMode INTEGER, CVR_SceretVote INTEGER, "
     "CVR_AllVote INTEGER, CVR_Voted INTEGER, CVR_MapKey1 VCHAR, CVR_Key1 INTEGER, "
     "CVR_MapKey2 VCHAR, CVR_Key2 INTEGER, CVR_MapKey3 VCHAR, CVR_Key3 INTEGER, "
     "CVR_MapKey4 VCHAR, CVR_Key4 INTEGER, CVR_MapKey5 VCHAR, CVR_Key5 INTEGER"},
    {"CVoteDetail", "CVD_Time VCHAR, CVD_VoteName VCHAR, CVD_VoteKey INTEGER"},
    {"CArrangePDF",
     "PDF_ID INTEGER PRIMARY KEY, PDF_X INTEGER, PDF_Y INTEGER, PDF_Weight INTEGER, PDF_Height INTEGER, "
     "PDF_ImgNum INTEGER, PDF_SCENEID INTEGER"},
    {"CSeatMemberInfor",
     "SM_Name VCHAR, SM_SeatID INTEGER, SM_Other VCHAR, SM_Position VCHAR, SM_Type INTEGER"},
};

// Item tables whose rows belong to a scene: table and its scene id column.
struct SceneTable {
    const char* table;
    // Needed only where a sub-row table refers to this one: deleteSceneItemRows selects these ids
    // to find the sub-rows of a page.
    const char* idColumn;
    const char* sceneColumn;
};

// deleteSceneItemRows clears a page by walking this list. A new item table with a scene column has
// to be entered here as well as in kTables, or its rows stay in the file when the page's rows are
// deleted.
const SceneTable kSceneTables[] = {
    {"CArrangeSeat", "DAS_ItemID", "DAS_SCENEID"},
    {"CArrangeEllipse", "DAE_EllispeID", "DAE_SCENEID"},
    {"CArrangeRect", "DAR_RectID", "DAR_SCENEID"},
    {"CArrangeStaticText", "AST_StaticID", "AST_SCENEID"},
    {"CArrangeDynamicText", "ADT_DynamicID", "ADT_SCENEID"},
    {"CArrangePrjPie", "APP_PrjPieID", "APP_SCENEID"},
    {"CArrangeColumn", "AC_ColumnID", "AC_SCENEID"},
    {"CArrangePixmap", "AP_PixmapID", "AP_SCENEID"},
    {"CArrangeKBCamera", "ABC_CameraID", "ABC_SCENEID"},
    {"CArrangeKBDvd", "ABD_DvdID", "ABD_SCENEID"},
    {"CArrangeKBProjection", "ABP_ProjectionID", "ABP_SCENEID"},
    {"CArrangeBtnEllipse", "BAE_EllipseID", "BAE_SCENEID"},
    {"CArrangeBtnRect", "BAR_RectBtnID", "BAR_SCENEID"},
    {"CArrangeText", "TEXT_ID", "TEXT_SCENEID"},
    {"CArrangeHost", "HOST_ID", "HOST_SCENEID"},
    {"CArrangeBtnPixmap", "BPM_PixmapID", "BPM_SCENEID"},
    {"CArrangeSign", "SIGN_ID", "SIGN_SCENEID"},
    {"CArrangeVote", "VOTE_ID", "VOTE_SCENEID"},
    {"CArrangePDF", "PDF_ID", "PDF_SCENEID"},
};

// Sub-rows kept apart from their item: the owner's id column, and the
// item tables whose ids own such rows.
struct SubRowTable {
    const char* table;
    const char* ownerColumn;
    // Each name must match a table entry of kSceneTables exactly, because the id and scene columns
    // are looked up there; an owner without a match is passed over.
    QList<const char*> ownerTables;
};

// Holds the one hook shared by all project objects. Being a local static, it is constructed on
// first use, so setting it during start-up does not depend on the order in which source files are
// initialised.
CDatabaseProject::ConnectionHook& connectionHook()
{
    static CDatabaseProject::ConnectionHook hook;
    return hook;
}

} // namespace

// Replaces the hook and hands back the old one, so a caller can put it back afterwards. The hook
// is read while a project is being constructed, so a change affects only projects opened later.
CDatabaseProject::ConnectionHook CDatabaseProject::setConnectionHook(ConnectionHook hook)
{
    ConnectionHook previous = connectionHook();
    connectionHook() = std::move(hook);
    return previous;
}

// The order matters here: open the file, set up the guard and row statements, run the hook, begin
// the transaction, then create the tables. A failure to open or to begin is recorded rather than
// thrown, so the object always exists and its later writes return false.
CDatabaseProject::CDatabaseProject(const QString& path)
    : QObject(nullptr)
    , m_pQuery(nullptr)
    , m_strPath(path)
    , m_bOpen(false)
    , m_bInTransaction(false)
    , m_bFinished(false)
    , m_bEndedBySqlite(false)
{
    const QString name = QString::fromLatin1(kConnectionName);
    // The connection stays registered after a project is destroyed, so it is picked up again by
    // name. Adding it a second time would make Qt replace the existing one. The false keeps Qt
    // from opening it with the previous file's name.
    if (QSqlDatabase::contains(name))
        m_db = QSqlDatabase::database(name, false);
    else
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // All projects share this one connection name, so only one may be alive at a time:
    // constructing a second closes the file under the first. The new file name below also takes
    // effect only on a closed connection.
    if (m_db.isOpen()) {
        qCWarning(lcDatabase) << "project database connection was still open; closing it";
        m_db.close();
    }
    m_db.setDatabaseName(QDir::toNativeSeparators(path));
    m_bOpen = m_db.open();
    if (!m_bOpen) {
        fail(tr("Opening the file"), m_db.lastError().text());
    } else {
        // Both objects exist only for a file that opened, which is why fail() and finish() test
        // the pointers before using them.
        m_pGuard = std::make_unique<CommitGuard>(m_db);
        m_pRows = std::make_unique<RowStatements>(m_db);
        if (connectionHook())
            connectionHook()(m_db);
        // The hook has run by now, outside the transaction, where it can still change settings
        // that SQLite does not let change inside one.
        m_bInTransaction = m_db.transaction();
        if (!m_bInTransaction)
            fail(tr("Starting the transaction"), m_db.lastError().text());
    }
    m_pQuery = new QSqlQuery(m_db);
    // Every loader walks its rows once, front to back: the query need not
    // keep the rows it has passed.
    m_pQuery->setForwardOnly(true);
    // This runs after the transaction has begun, so tables added to an older or new file disappear
    // again if the save is rolled back.
    if (m_bOpen)
        createTables();
}

// Settles a transaction that commit() has not ended, without showing a message. With no recorded
// failure, finish(false) stores the changes; otherwise it rolls them back and the log line above
// it is the only trace.
CDatabaseProject::~CDatabaseProject()
{
    if (!m_bFinished) {
        if (hasFailed())
            qCWarning(lcDatabase).noquote() << m_strPath << "rolled back:" << m_failures.join(QLatin1String("; "));
        finish(false);
    }
    // Everything that holds a statement on the connection has to go before the close, since SQLite
    // keeps a file open while statements on it remain.
    m_itemQueries.clear();
    m_pRows.reset();
    delete m_pQuery;
    m_pQuery = nullptr;
    m_pGuard.reset();
    m_db.close();
}

// Lists the names in the order of kTables, which is also the order in which tables are created and
// cleared.
QStringList CDatabaseProject::tableNames()
{
    QStringList names;
    for (const TableDef& t : kTables)
        names.append(QString::fromLatin1(t.name));
    return names;
}

// Builds the statement for one known table, matching the name with regard to case, and returns an
// empty string for an unknown one. Because of IF NOT EXISTS, a table already in the file keeps the
// columns it has: a column added to kTables does not reach older files this way.
QString CDatabaseProject::createTableSql(const QString& table)
{
    for (const TableDef& t : kTables) {
        if (table == QLatin1String(t.name))
            return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, QLatin1String(t.columns));
    }
    return QString();
}

void CDatabaseProject::createTables()
{
    // A table that cannot be created is not a failure of its own: the first
    // statement that writes into it fails and is reported by its save.
    for (const TableDef& t : kTables) {
        const QString sql = createTableSql(QLatin1String(t.name));
        // Runs on the query directly instead of through exec(), which would record the error in
        // m_failures and so block every later write.
        if (!m_pQuery->exec(sql))
            qCWarning(lcDatabase).noquote() << "creating" << t.name << "failed:" << m_pQuery->lastError().text();
    }
}

// Empties every table of the schema, members and sign and vote results included, not just the
// pages. It stops at the first failure; rows deleted before that come back with the rollback.
bool CDatabaseProject::clearTables()
{
    for (const TableDef& t : kTables) {
        if (!exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.name))))
            return false;
    }
    return true;
}

// Runs one writing statement, binding the values to its ? marks in order. An error is recorded
// under the SQL text, which then appears in the message shown by finish().
bool CDatabaseProject::exec(const QString& sql, const QVariantList& values)
{
    // After the first failure nothing more runs: the transaction may already
    // be gone, and a statement run now would be stored on its own.
    if (!m_bOpen || hasFailed())
        return false;
    if (!m_pQuery->prepare(sql)) {
        fail(sql, m_pQuery->lastError().text());
        return false;
    }
    for (const QVariant& v : values)
        m_pQuery->addBindValue(v);
    if (!m_pQuery->exec()) {
        fail(sql, m_pQuery->lastError().text());
        return false;
    }
    return true;
}

// For writes made by other classes through m_pQuery: they return no result, so the error is taken
// from the query afterwards. It has to be called before the query is used again.
bool CDatabaseProject::check(const QString& what)
{
    const QString failure = RowWriter::failureOf(m_pQuery);
    if (failure.isEmpty())
        return true;
    fail(what, failure);
    return false;
}

void CDatabaseProject::fail(const QString& what, const QString& reason)
{
    // Some errors, such as a full disk, make SQLite end the transaction on its own. Only the first
    // failure is tested, so the list must still be empty here; the entry is appended afterwards.
    if (m_failures.isEmpty() && m_bInTransaction && m_pGuard && !m_pGuard->inTransaction()) {
        m_bEndedBySqlite = true;
        qCWarning(lcDatabase).noquote() << m_strPath << "SQLite rolled the transaction back by itself:" << reason;
    }
    m_failures.append(what + QLatin1String(": ") + reason);
}

// Writes the page's own row but not its items. A null page counts as success because there is
// nothing to write.
bool CDatabaseProject::saveSceneRow(CArrangeScene* scene)
{
    if (!scene)
        return true;
    if (hasFailed())
        return false;
    scene->saveScene(m_pQuery);
    return check(tr("Writing the page \"%1\"").arg(scene->m_strName));
}

bool CDatabaseProject::saveSceneItems(CArrangeScene* scene)
{
    // A file that did not open also gives true here, yet the save still fails: the constructor has
    // recorded the open error, and finish() reports it.
    if (!scene || !m_bOpen)
        return true;
    if (hasFailed())
        return false;
    // Rows are read back in the order written and stacked in that order, so
    // they are written from the bottom of the page up.
    const QList<QGraphicsItem*> all = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem* gi : all) {
        // The scene may hold graphics items that are not CArrangeItem objects; they have no row
        // and are skipped.
        auto* item = dynamic_cast<CArrangeItem*>(gi);
        if (!item)
            continue;
        // Each item class writes through a query of its own that lives for
        // the whole save, so its statement is compiled once.
        std::unique_ptr<QSqlQuery>& query = m_itemQueries[std::type_index(typeid(*item))];
        if (!query)
            query.reset(new QSqlQuery(m_db));
        else
            query->finish();
        // save() gives no result, so its error is read from the query, and that must happen before
        // the next item of the same class resets it.
        item->save(query.get());
        const QString failure = RowWriter::failureOf(query.get());
        if (failure.isEmpty())
            continue;
        fail(tr("Writing item %1 of the page \"%2\"").arg(item->m_nItemId).arg(scene->m_strName), failure);
        return false;
    }
    return true;
}

// Removes the items of one page and their sub-rows, but leaves the page's own row in
// CArrangeScene. Item ids are read from the owner tables, so the deletion covers what the file
// holds, whatever the scene in memory contains.
bool CDatabaseProject::deleteSceneItemRows(int sceneId)
{
    bool ok = true;
    // Sub-rows first: their owners are found through the rows deleted next.
    const SubRowTable subTables[] = {
        {"ColumnScene", "CS_ID", {"CArrangeColumn"}},
        {"PrjPieScene", "PS_ID", {"CArrangePrjPie"}},
        {"CmdMacroList", "CMD_BtnID", {"CArrangeBtnEllipse", "CArrangeBtnRect", "CArrangeBtnPixmap"}},
    };
    for (const SubRowTable& sub : subTables) {
        for (const char* owner : sub.ownerTables) {
            const SceneTable* def = nullptr;
            for (const SceneTable& st : kSceneTables) {
                if (qstrcmp(st.table, owner) == 0)
                    def = &st;
            }
            if (!def)
                continue;
            // For ColumnScene and page 3 this gives DELETE FROM ColumnScene WHERE CS_ID IN (SELECT
            // AC_ColumnID FROM CArrangeColumn WHERE AC_SCENEID = ?), with 3 bound. Table and
            // column names cannot be bound in SQL, so they are inserted from the constant lists.
            // With exec() on the left of &&, an earlier false in ok is never overwritten by a
            // later success.
            ok = exec(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT %3 FROM %4 WHERE %5 = ?)")
                          .arg(QLatin1String(sub.table), QLatin1String(sub.ownerColumn),
                               QLatin1String(def->idColumn), QLatin1String(def->table),
                               QLatin1String(def->sceneColumn)),
                      {sceneId})
                && ok;
        }
    }
    for (const SceneTable& st : kSceneTables) {
        ok = exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(QLatin1String(st.table), QLatin1String(st.sceneColumn)),
                  {sceneId})
            && ok;
    }
    return ok;
}

// Call this once, after the last write. On a second call the transaction is already over, so
// finish() skips the commit and returns false.
bool CDatabaseProject::commit()
{
    const bool stored = finish(true);
    return stored;
}

// Ends the transaction: a commit if nothing has failed, otherwise a rollback. Returns true only
// when the commit succeeded; report decides whether a failure is shown to the operator.
bool CDatabaseProject::finish(bool report)
{
    // Set before anything can fail, so the destructor does not end the transaction a second time.
    m_bFinished = true;
    m_itemQueries.clear();
    // Compiled statements would keep the file open past its close.
    if (m_pRows)
        m_pRows->release();
    if (m_pQuery) {
        m_pQuery->finish();
        m_pQuery->clear();
    }
    // If the transaction never started, this is skipped and the rollback below is too; only the
    // report remains.
    if (m_bOpen && m_bInTransaction && !hasFailed()) {
        if (m_pGuard ? m_pGuard->commitNow(m_db) : m_db.commit()) {
            m_bInTransaction = false;
            return true;
        }
        // A failed commit joins the list like any other error, so the code below rolls back and
        // reports it.
        fail(tr("Storing the changes"), m_db.lastError().text());
    }
    // Nothing of a failed save reaches the file while the guard stands: the
    // only commit it lets through is the one above, which did not happen.
    // Without it (no SQLite handle) that cannot be promised.
    const bool keptPrevious = !m_bOpen || (m_pGuard && m_pGuard->isActive());
    if (m_bOpen && m_bInTransaction) {
        // When SQLite already rolled back, there is nothing left to undo.
        if (!m_pGuard || m_pGuard->inTransaction())
            m_db.rollback();
        m_bInTransaction = false;
    }
    // With five failures the message lists the first three and adds a line counting the other 2.
    if (report) {
        // The first few reasons say what went wrong; the rest repeat it.
        QStringList reasons = m_failures.mid(0, 3);
        if (m_failures.size() > 3)
            reasons.append(tr("(%n more failure(s))", nullptr, int(m_failures.size() - 3)));
        const QString file = QDir::toNativeSeparators(m_strPath);
        const QString why = reasons.join(QLatin1Char('\n'));
        reportSceneError(tr("Save failed"),
                         keptPrevious
                             ? tr("The file %1 could not be written; it keeps its previous content.\n\n%2").arg(file, why)
                             : tr("The file %1 could not be written completely; it may hold part of this save.\n\n%2")
                                   .arg(file, why));
    }
    return false;
}

// ---------------------------------------------------------------------------
// Loading

bool CDatabaseProject::prepareSelect(const QString& sql, const QVariantList& values)
{
    return m_bOpen && runSelect(m_pQuery, sql, values);
}

// Leaves the query ready for its first next(). Errors go only to the debug log, so a select naming
// a column that an older file lacks does not spoil the transaction. Preparing a query drops the
// rows it was walking, so a select nested in another needs a separate query.
bool CDatabaseProject::runSelect(QSqlQuery* query, const QString& sql, const QVariantList& values)
{
    if (!query->prepare(sql)) {
        qCDebug(lcDatabase).noquote() << sql << query->lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        query->addBindValue(v);
    if (!query->exec()) {
        qCDebug(lcDatabase).noquote() << sql << query->lastError().text();
        return false;
    }
    return true;
}

QColor CDatabaseProject::opaqueColor(const QVariant& value)
{
    // Colours are stored as 0xAARRGGBB, either signed or unsigned. The mask brings both to the
    // same bits: -65536 and 4294901760 both become 0xFFFF0000, which is red.
    const quint32 rgba = quint32(value.toLongLong() & 0xFFFFFFFFLL);
    // The stored alpha byte is dropped and the result is fully opaque. A null value converts to 0
    // and so gives opaque black.
    return QColor::fromRgb(qRgb(qRed(rgba), qGreen(rgba), qBlue(rgba)));
}

QColor CDatabaseProject::alphaColor(const QVariant& value)
{
    // Same conversion, but the top byte is kept as alpha: 0x80FF0000 gives red with alpha 128. A
    // null value gives 0, which is fully transparent.
    const quint32 rgba = quint32(value.toLongLong() & 0xFFFFFFFFLL);
    return QColor::fromRgba(rgba);
}

// Builds a font from a row's separate columns, starting from the default font so that a property
// not set here keeps the application's default.
QFont CDatabaseProject::storedFont(const QVariant& family, const QVariant& size, bool bold, bool italic,
                                   bool underline)
{
    QFont font;
    font.setFamily(family.toString());
    // 0 (or less) leaves the default size, as it always did.
    const int points = StoredValues::clampedInt(size, 0, StoredValues::kMaxFontSize);
    if (points > 0)
        font.setPointSizeF(points);
    FontWeight::applyBoldFlag(font, bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}
