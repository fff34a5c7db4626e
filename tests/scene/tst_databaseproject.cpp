/*
 * Checks how CDatabaseProject creates, fills, clears and reads back an SQLite project file. A
 * typical test writes rows in a project session inside its own block, ends that session, and then
 * inspects the file through the raw connection helper or loads it in a second project session.
 * Loading takes two steps: loadScenes yields one view per stored scene, and loadSceneItems then
 * fills a single scene. Work in a session counts only after commit; the failure tests show what is
 * rolled back and what is reported. The id counters are program-wide globals, so tests that check
 * the next id reset them just before loading.
 */
#include "support/SceneTestSupport.h"
#include "support/TestHelpers.h"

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
#include "scene/CDatabaseProject.h"
#include "scene/FontWeight.h"
#include "scene/SceneGlobals.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using ReportCatcher = KelTest::SceneReportCatcher;

// Reads a file through a connection of its own, so the checks never go
// through the code under test.
class RawDb
{
public:
    // Each instance registers a connection under a name of its own, so two of them can be open at
    // once, as connectionReusedForNextFile needs for comparing two files.
    explicit RawDb(const QString& path)
        : m_name(QStringLiteral("raw%1").arg(++s_count))
    {
        // The explicit name matters: addDatabase without one would take over Qt's default
        // connection, and a repeated name would replace the earlier connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }
    // Closes and unregisters the connection, so the file is released when the helper leaves its
    // block and a project session can follow.
    ~RawDb()
    {
        {
            // The handle lives in an inner block because removeDatabase warns and breaks remaining
            // queries if a QSqlDatabase copy still refers to the connection. The false argument
            // keeps the lookup from opening the connection again just to close it.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    // Returns a handle to the registered connection. It must not be kept beyond the life of this
    // object, because the destructor removes the connection.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Runs one statement and hands back its success, so callers wrap it in QVERIFY. The SQL and
    // the driver's message go to the log, since the bool alone would not say what was refused.
    bool exec(const QString& sql)
    {
        QSqlQuery q(db());
        const bool ok = q.exec(sql);
        if (!ok)
            qWarning() << sql << q.lastError().text();
        return ok;
    }
    // Collects the whole result as one list of values per row, in column order, which lets tests
    // compare it with a literal list. A failing query gives the same empty list as a query without
    // rows; only the logged warning tells them apart.
    QList<QVariantList> rows(const QString& sql)
    {
        QList<QVariantList> out;
        QSqlQuery q(db());
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return out;
        }
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row.append(q.value(i));
            out.append(row);
        }
        return out;
    }
    // COUNT(*) yields one row even for an empty table, so 0 means the table exists and is empty,
    // while -1 means the query failed, for instance because the table is missing.
    int count(const QString& table)
    {
        // The table name is pasted into the text because SQL parameters can stand for values but
        // not for identifiers. Callers pass fixed names or names from tableNames().
        const auto r = rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        return r.isEmpty() ? -1 : r.first().first().toInt();
    }

private:
    QString m_name;
    // Raised before use, so the first connection is raw1. It is not lowered again on destruction,
    // which keeps a name from being used twice in one run.
    static int s_count;
};
int RawDb::s_count = 0;

} // namespace

// Qt Test runs the private slots in the order they are declared here. Apart from the rows of
// schemaOfNewFile, which share one file on purpose, each test uses file names of its own, so no
// test depends on data left by another. A new test should pick an unused name too.
class TestDatabaseProject : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test and skips the tests if it fails, so the later
    // ones can rely on the folder and the scene setup being there.
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid());
        KelTest::initScene(m_programDir);
    }

    void schemaOfNewFile_data();
    void schemaOfNewFile();
    void tablesInCreationOrder();
    void newFileIsEmptyAndLoadsNothing();
    void olderFileGainsMissingTablesButKeepsItsColumns();
    void connectionReusedForNextFile();
    void clearTablesEmptiesEveryTable();
    void tablesWithoutKeyKeepDuplicates();
    void boundValuesAreNotSql();
    void failedStatementRollsBackAndReports();
    void unopenableFileReportsAndReturnsFalse();
    void uncommittedFailureRollsBackQuietly();
    void itemFailureIsBlamedOnThatItemOnly();
    void deleteSceneRowsTakesSubRowsToo();

    void loadScenesReadsRowsAndRaisesCounter();
    void loadSeatsPerScene();
    void colourRules();
    void fontRule();
    void loaderValueRules();
    void loadOrderIsStackingOrder();
    void itemsAreSavedBottomToTop();
    void idsRaisedWhateverTheTableOrder();

private:
    // Only joins the name to the temporary folder. It neither creates nor deletes anything, so the
    // path is fresh just as long as no other test has used the same name.
    QString freshPath(const QString& name) { return m_programDir.filePath(name); }
    // Removes the folder and the database files in it when the test object is destroyed.
    QTemporaryDir m_programDir;
};

// Expected columns: name, declared type, primary key flag.
void TestDatabaseProject::schemaOfNewFile_data()
{
    // The two columns are fetched by name in schemaOfNewFile, so the names and types here must
    // match the QFETCH lines there.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");

    // "name type[*]" separated by ";", * marks the key.
    QTest::newRow("CArrangeSeat") << "CArrangeSeat"
        << "DAS_ItemID INTERGER*;DAS_SeatID INTERGER;DAS_X DOUBLE;DAS_Y DOUBLE;DAS_Width DOUBLE;"
           "DAS_Height DOUBLE;DAS_DisplayModel INTERGER;DAS_SCENEID INTEGER";
    // Type names are compared letter for letter, so INTERGER and INTEGER are not interchangeable
    // here. SQLite gives both integer affinity because each contains INT, but only the exact
    // spelling INTEGER PRIMARY KEY turns a column into the rowid.
    QTest::newRow("CArrangeEllipse") << "CArrangeEllipse"
        << "DAE_EllispeID INTEGER*;DAE_X DOUBLE;DAE_Y DOUBLE;DAE_Width DOUBLE;DAE_Height DOUBLE;"
           "DAE_BorderColor INTERGER;DAE_BorderStyle INTEGER;DAE_BorderOpacity INTEGER;DAE_BorderSize INTEGER;"
           "DAE_FillColor INTERGER;DAE_FillOpacity INTEGER;DAE_SCENEID INTEGER";
    QTest::newRow("CArrangeRect") << "CArrangeRect"
        << "DAR_RectID INTEGER*;DAR_X DOUBLE;DAR_Y DOUBLE;DAR_Width DOUBLE;DAR_Height DOUBLE;"
           "DAR_BorderColor INTERGER;DAR_BorderStyle INTEGER;DAR_BorderOpacity INTEGER;DAR_BorderSize INTEGER;"
           "DAR_FillColor INTERGER;DAR_FillOpacity INTEGER;DAR_SCENEID INTEGER";
    QTest::newRow("CArrangeStaticText") << "CArrangeStaticText"
        << "AST_StaticID INTEGER*;AST_X DOUBLE;AST_Y DOUBLE;AST_Width DOUBLE;AST_Height DOUBLE;"
           "AST_FillColor INTERGER;AST_FillOpacity INTEGER;AST_Text VCHAR;AST_FontFamily VCHAR;"
           "AST_FontSize INTEGER;AST_Bold BOOL;AST_Italic BOOL;AST_Underline BOOL;AST_SCENEID INTEGER";
    QTest::newRow("CArrangeDynamicText") << "CArrangeDynamicText"
        << "ADT_DynamicID INTEGER*;ADT_X DOUBLE;ADT_Y DOUBLE;ADT_Width DOUBLE;ADT_Height DOUBLE;"
           "ADT_FillColor INTERGER;ADT_FillOpacity INTEGER;ADT_DynamicType INTEGER;ADT_Text VCHAR;"
           "ADT_DynamicText VCHAR;ADT_FontFamily VCHAR;ADT_FontSize INTEGER;ADT_Bold BOOL;ADT_Italic BOOL;"
           "ADT_Underline BOOL;ADT_SCENEID INTEGER";
    QTest::newRow("CArrangePrjPie") << "CArrangePrjPie"
        << "APP_PrjPieID INTEGER*;APP_X DOUBLE;APP_Y DOUBLE;APP_Width DOUBLE;APP_Height DOUBLE;"
           "APP_BorderColor INTERGER;APP_BorderStyle INTEGER;APP_BorderOpacity INTEGER;APP_BorderSize INTEGER;"
           "APP_SCENEID INTEGER";
    // AC_MaxNum is declared without a type. The test joins name and type with a space, so an empty
    // type leaves "AC_MaxNum " and the space before the semicolon is part of the expected text.
    QTest::newRow("CArrangeColumn") << "CArrangeColumn"
        << "AC_ColumnID INTEGER*;AC_X DOUBLE;AC_Y DOUBLE;AC_Width DOUBLE;AC_Height DOUBLE;"
           "AC_BorderColor INTERGER;AC_BorderStyle INTEGER;AC_BorderOpacity INTEGER;AC_BorderSize INTEGER;"
           "AC_MaxNum ;AC_SCENEID INTEGER";
    QTest::newRow("CArrangePixmap") << "CArrangePixmap"
        << "AP_PixmapID INTEGER*;AP_X DOUBLE;AP_Y DOUBLE;AP_Width DOUBLE;AP_Height DOUBLE;"
           "AP_LoadPicture VCHAR;AP_SCENEID INTEGER";
    QTest::newRow("CArrangeKBCamera") << "CArrangeKBCamera"
        << "ABC_CameraID INTEGER*;ABC_X DOUBLE;ABC_Y DOUBLE;ABC_Up VCHAR;ABC_Down VCHAR;ABC_Left VCHAR;"
           "ABC_Right VCHAR;ABC_All VCHAR;ABC_Far VCHAR;ABC_Near VCHAR;ABC_Add VCHAR;ABC_Reduce VCHAR;"
           "ABC_Stop VCHAR;ABC_COM INTEGER;ABC_SCENEID INTEGER";
    QTest::newRow("CArrangeKBDvd") << "CArrangeKBDvd"
        << "ABD_DvdID INTEGER*;ABD_X DOUBLE;ABD_Y DOUBLE;ABD_Power VCHAR;ABD_Mute VCHAR;ABD_InOut VCHAR;"
           "ABD_Menu VCHAR;ABD_Back VCHAR;ABD_Set VCHAR;ABD_Next VCHAR;ABD_Previous VCHAR;ABD_Stop VCHAR;"
           "ABD_Pause VCHAR;ABD_Up VCHAR;ABD_Down VCHAR;ABD_Left VCHAR;ABD_Right VCHAR;ABD_Ok VCHAR;"
           "ABD_COM INTEGER;ABD_SCENEID INTEGER";
    QTest::newRow("CArrangeKBProjection") << "CArrangeKBProjection"
        << "ABP_ProjectionID INTEGER*;ABP_X DOUBLE;ABP_Y DOUBLE;ABP_Up VCHAR;ABP_Down VCHAR;ABP_Stop VCHAR;"
           "ABP_On VCHAR;ABP_Off VCHAR;ABP_AV VCHAR;ABP_VGA VCHAR;ABP_DVI VCHAR;ABP_HDMI VCHAR;"
           "ABP_COM INTEGER;ABP_SCENEID INTEGER";
    // No column is marked as key: PS_ID repeats the id of the owning chart, and one chart may have
    // several rows. ColumnScene follows the same pattern for the bars of a column chart.
    QTest::newRow("PrjPieScene") << "PrjPieScene"
        << "PS_ID INTEGER;PS_TypeColor INTEGER;PS_Angle INTEGER;PS_ColorName VCHAR;PS_Type INTEGER;"
           "PS_TypeName VCHAR";
    QTest::newRow("ColumnScene") << "ColumnScene"
        << "CS_ID INTEGER;CS_FillColor INTEGER;CS_Value INTEGER;CS_ColorName VCHAR;CS_Type INTEGER;"
           "CS_TypeName VCHAR";
    QTest::newRow("CArrangeBtnEllipse") << "CArrangeBtnEllipse"
        << "BAE_EllipseID INTEGER*;BAE_X DOUBLE;BAE_Y DOUBLE;BAE_Width DOUBLE;BAE_Height DOUBLE;"
           "BAE_BorderColor INTERGER;BAE_BorderStyle INTEGER;BAE_BorderOpacity INTEGER;BAE_BorderSize INTEGER;"
           "BAE_FillColor INTERGER;BAE_FillOpacity INTEGER;BAE_TEXT VCHAR;BAE_FontFamily VCHAR;"
           "BAE_FontSize INTEGER;BAE_Bold INTEGER;BAE_Italic INTEGER;BAE_Underline INTEGER;"
           "BAE_FontColor INTERGER;BAE_FontColorOpacity VCHAR;BAE_SCENEID INTEGER";
    QTest::newRow("CArrangeBtnRect") << "CArrangeBtnRect"
        << "BAR_RectBtnID INTEGER*;BAR_X DOUBLE;BAR_Y DOUBLE;BAR_Width DOUBLE;BAR_Height DOUBLE;"
           "BAR_BorderColor INTERGER;BAR_BorderStyle INTEGER;BAR_BorderOpacity INTEGER;BAR_BorderSize INTEGER;"
           "BAR_FillColor INTERGER;BAR_FillOpacity INTEGER;BAR_TEXT VCHAR;BAR_FontFamily VCHAR;"
           "BAR_FontSize INTEGER;BAR_Bold INTEGER;BAR_Italic INTEGER;BAR_Underline INTEGER;"
           "BAR_FontColor INTERGER;BAR_FontColorOpacity VCHAR;BAR_SCENEID INTEGER";
    QTest::newRow("CMember") << "CMember"
        << "MB_ID INTEGER*;MB_Name VCHAR;MB_Career VCHAR;MB_PhotoName VCHAR;MB_SeatID INTEGER;MB_Other VCHAR";
    // TEXT_ID carries no key mark, so two rows with the same id can coexist;
    // deleteSceneRowsTakesSubRowsToo stores id 15 twice.
    QTest::newRow("CArrangeText") << "CArrangeText"
        << "TEXT_ID INTEGER;TEXT_X DOUBLE;TEXT_Y DOUBLE;TEXT_Width DOUBLE;TEXT_Height DOUBLE;TEXT_IP VCHAR;"
           "TEXT_Box INTEGER;TEXT_Text VCHAR;TEXT_Family VCHAR;TEXT_Bold BOOL;TEXT_Italic BOOL;"
           "TEXT_FontSize INTEGER;TEXT_SCENEID INTEGER";
    QTest::newRow("CmdMacroList") << "CmdMacroList"
        << "CMD_BtnID INTEGER;CMD_Command VCHAR;CMD_RepeatDelay INTEGER;CMD_Order INTEGER";
    QTest::newRow("CArrangeHost") << "CArrangeHost"
        << "HOST_ID INTEGER*;HOST_X DOUBLE;HOST_Y DOUBLE;HOST_Width DOUBLE;HOST_Height DOUBLE;HOST_SCENEID INTEGER";
    // SCENE_BGColor is a text column, so the background colour is stored as decimal digits such as
    // 4294967295 and has to be converted when it is read. SCENE_ID is not a key either.
    QTest::newRow("CArrangeScene") << "CArrangeScene"
        << "SCENE_ID INTEGER;SCENE_Name VCHAR;SCENE_X DOUBLE;SCENE_Y DOUBLE;SCENE_SCALE INTEGER;"
           "SCENE_BGColor VCHAR;SCENE_BGPath VCHAR;SCENE_SeatIDState BOOL;SCENE_TYPE INTEGER";
    QTest::newRow("CArrangeBtnPixmap") << "CArrangeBtnPixmap"
        << "BPM_PixmapID INTEGER*;BPM_X DOUBLE;BPM_Y DOUBLE;BPM_Width DOUBLE;BPM_Height DOUBLE;"
           "BPM_BorderColor INTERGER;BPM_BorderStyle INTEGER;BPM_BorderOpacity INTEGER;BPM_BorderSize INTEGER;"
           "BPM_TEXT VCHAR;BPM_FontFamily VCHAR;BPM_FontSize INTEGER;BPM_Bold INTEGER;BPM_Italic INTEGER;"
           "BPM_Underline INTEGER;BPM_FontColor INTERGER;BPM_FontColorOpacity VCHAR;BPM_LoadPicture VCHAR;"
           "BPM_SCENEID INTEGER";
    // The width and height columns stand after the scene id. The table built by hand in
    // olderFileGainsMissingTablesButKeepsItsColumns lacks exactly these two, which is why it has 7
    // columns and this one has 9.
    QTest::newRow("CArrangeSign") << "CArrangeSign"
        << "SIGN_ID INTEGER*;SIGN_X INTEGER;SIGN_Y INTEGER;SIGN_TYPE INTEGER;SIGN_NUM INTEGER;"
           "SIGN_JUMPVIEW VCHAR;SIGN_SCENEID INTEGER;SIGN_Width DOUBLE;SIGN_Height DOUBLE";
    QTest::newRow("CArrangeVote") << "CArrangeVote"
        << "VOTE_ID INTEGER*;VOTE_X INTEGER;VOTE_Y INTEGER;VOTE_TYPE INTEGER;VOTE_NUM INTEGER;"
           "VOTE_JUMPVIEW VCHAR;VOTE_ITEMTYPE INTEGER;VOTE_SCENEID INTEGER;VOTE_Width DOUBLE;VOTE_Height DOUBLE";
    QTest::newRow("ViewBackground") << "ViewBackground"
        << "ViewBG_Name VCHAR;ViewBG_Color VCHAR;ViewBG_PicPath VCHAR;ViewBG_Index INTEGER";
    QTest::newRow("CUnitEnableOpt") << "CUnitEnableOpt"
        << "CUE_ID INTEGER*;CUE_All INTEGER;CUE_Sign INTEGER;CUE_Vote INTEGER;CUE_Tea INTEGER;CUE_Mic INTEGER";
    QTest::newRow("CUnitDataOpt") << "CUnitDataOpt"
        << "CUD_ID INTEGER*;CUD_Name VCHAR;CUD_Career VCHAR;CUD_Other VCHAR";
    QTest::newRow("CSignResult") << "CSignResult"
        << "CSR_Time VCHAR;CSR_Title VCHAR;CSR_AllSign INTEGER;CSR_Signed INTEGER";
    QTest::newRow("CSignDetail") << "CSignDetail" << "CSD_Time VCHAR;CSD_Name VCHAR;CSD_SignState INTEGER";
    QTest::newRow("CVoteResult") << "CVoteResult"
        << "CVR_Time VCHAR;CVR_Title VCHAR;CVR_VoteMode INTEGER;CVR_SceretVote INTEGER;CVR_AllVote INTEGER;"
           "CVR_Voted INTEGER;CVR_MapKey1 VCHAR;CVR_Key1 INTEGER;CVR_MapKey2 VCHAR;CVR_Key2 INTEGER;"
           "CVR_MapKey3 VCHAR;CVR_Key3 INTEGER;CVR_MapKey4 VCHAR;CVR_Key4 INTEGER;CVR_MapKey5 VCHAR;"
           "CVR_Key5 INTEGER";
    QTest::newRow("CVoteDetail") << "CVoteDetail" << "CVD_Time VCHAR;CVD_VoteName VCHAR;CVD_VoteKey INTEGER";
    // The position and size columns are declared INTEGER, yet SQLite keeps a fraction such as
    // 300.6 as a real number, because affinity converts a value only when nothing is lost.
    QTest::newRow("CArrangePDF") << "CArrangePDF"
        << "PDF_ID INTEGER*;PDF_X INTEGER;PDF_Y INTEGER;PDF_Weight INTEGER;PDF_Height INTEGER;"
           "PDF_ImgNum INTEGER;PDF_SCENEID INTEGER";
    QTest::newRow("CSeatMemberInfor") << "CSeatMemberInfor"
        << "SM_Name VCHAR;SM_SeatID INTEGER;SM_Other VCHAR;SM_Position VCHAR;SM_Type INTEGER";
}

void TestDatabaseProject::schemaOfNewFile()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    const QString path = freshPath(QStringLiteral("schema.db"));
    // Only the first data row creates the file; the later rows read the same one. The project
    // object ends with this block, before the raw connection opens the file.
    if (!QFile::exists(path)) {
        CDatabaseProject db(path);
        QVERIFY(db.isOpen());
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    QStringList actual;
    for (const QVariantList& row : raw.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        // cid, name, type, notnull, default, pk
        actual.append(row.at(1).toString() + QLatin1Char(' ') + row.at(2).toString()
                      + (row.at(5).toInt() ? QStringLiteral("*") : QString()));
    }
    QCOMPARE(actual.join(QLatin1Char(';')), columns);
    // "INTERGER PRIMARY KEY" is a plain unique column, not the rowid.
    if (table == QLatin1String("CArrangeSeat"))
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA index_list(CArrangeSeat)")).size(), 1);
}

// Pins both the set of tables and the order in which a new file gets them, then holds tableNames()
// to the same list. The order can be read back because entries of a newly made file are numbered
// as they are created.
void TestDatabaseProject::tablesInCreationOrder()
{
    const QString path = freshPath(QStringLiteral("order.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    QStringList names;
    // Filtering on type='table' leaves out the index that SQLite adds by itself for the
    // CArrangeSeat key.
    for (const QVariantList& row : raw.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")))
        names.append(row.first().toString());
    const QStringList expected = {
        "CArrangeSeat", "CArrangeEllipse", "CArrangeRect", "CArrangeStaticText", "CArrangeDynamicText",
        "CArrangePrjPie", "CArrangeColumn", "CArrangePixmap", "CArrangeKBCamera", "CArrangeKBDvd",
        "CArrangeKBProjection", "PrjPieScene", "ColumnScene", "CArrangeBtnEllipse", "CArrangeBtnRect",
        "CMember", "CArrangeText", "CmdMacroList", "CArrangeHost", "CArrangeScene", "CArrangeBtnPixmap",
        "CArrangeSign", "CArrangeVote", "ViewBackground", "CUnitEnableOpt", "CUnitDataOpt", "CSignResult",
        "CSignDetail", "CVoteResult", "CVoteDetail", "CArrangePDF", "CSeatMemberInfor"};
    QCOMPARE(names, expected);
    // The clearing test walks through tableNames(), so a table missing from that list would go
    // unchecked there. This comparison ties the list to what the file really holds.
    QCOMPARE(CDatabaseProject::tableNames(), expected);
}

// Constructing the project is enough to create the file; no save is needed. Loading from it gives
// an empty list, and the session can still be committed afterwards.
void TestDatabaseProject::newFileIsEmptyAndLoadsNothing()
{
    const QString path = freshPath(QStringLiteral("empty.db"));
    // Guards the precondition: with a file left under this name the next existence check would
    // prove nothing.
    QVERIFY(!QFile::exists(path));
    CDatabaseProject db(path);
    QVERIFY(QFile::exists(path));
    const QList<CArrangeView*> views = db.loadScenes();
    QVERIFY(views.isEmpty());
    QVERIFY(db.commit());
}

// Opening a file adds the tables it lacks but does not alter those it has. Code that reads or
// writes an older file therefore can't count on the newer columns being there.
void TestDatabaseProject::olderFileGainsMissingTablesButKeepsItsColumns()
{
    const QString path = freshPath(QStringLiteral("older.db"));
    {
        RawDb raw(path);
        QVERIFY(raw.exec("CREATE TABLE CArrangeSign (SIGN_ID INTEGER PRIMARY KEY, SIGN_X INTEGER, SIGN_Y INTEGER, "
                         "SIGN_TYPE INTEGER, SIGN_NUM INTEGER, SIGN_JUMPVIEW VCHAR, SIGN_SCENEID INTEGER)"));
        QVERIFY(raw.exec("INSERT INTO CArrangeSign VALUES (7, 1, 2, 0, 0, '', 3)"));
    }
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    // 7 columns instead of the 9 of a new file show that the existing table was left alone, and
    // the row count after it shows that its data was kept.
    QCOMPARE(raw.rows("PRAGMA table_info(CArrangeSign)").size(), 7);
    QCOMPARE(raw.count("CArrangeSign"), 1);
    // A result of 0 proves the table was added, since count() gives -1 for a missing table.
    QCOMPARE(raw.count("CArrangeVote"), 0);
    // The 32 tables are the one made by hand plus 31 added on opening, so CArrangeSign was not
    // created a second time.
    QCOMPARE(raw.rows("SELECT name FROM sqlite_master WHERE type='table'").size(), 32);
}

// Two projects are opened one after the other on different files. If the second kept using the
// first file, member 2 would turn up in a.db and b.db would hold no such row.
void TestDatabaseProject::connectionReusedForNextFile()
{
    const QString a = freshPath(QStringLiteral("a.db"));
    const QString b = freshPath(QStringLiteral("b.db"));
    {
        CDatabaseProject db(a);
        QVERIFY(db.exec("INSERT INTO CMember (MB_ID, MB_Name) VALUES (?, ?)", {1, QStringLiteral("A")}));
        QVERIFY(db.commit());
    }
    {
        CDatabaseProject db(b);
        QVERIFY(db.exec("INSERT INTO CMember (MB_ID, MB_Name) VALUES (?, ?)", {2, QStringLiteral("B")}));
        QVERIFY(db.commit());
    }
    // The named connection is still registered after both project objects are gone, so it outlives
    // them and the next project meets it already there.
    QVERIFY(QSqlDatabase::contains(QStringLiteral("PjrDBConnection")));
    RawDb ra(a);
    RawDb rb(b);
    QCOMPARE(ra.rows("SELECT MB_ID, MB_Name FROM CMember"), (QList<QVariantList>{{1, "A"}}));
    QCOMPARE(rb.rows("SELECT MB_ID, MB_Name FROM CMember"), (QList<QVariantList>{{2, "B"}}));
}

// One row is put into each table first, because an empty table would pass the final check even if
// clearTables skipped it.
void TestDatabaseProject::clearTablesEmptiesEveryTable()
{
    const QString path = freshPath(QStringLiteral("clear.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    {
        RawDb raw(path);
        // DEFAULT VALUES works for all tables without knowing their columns: no column demands a
        // value, an INTEGER PRIMARY KEY numbers itself, and SQLite accepts NULL in the INTERGER
        // key of CArrangeSeat.
        for (const QString& t : CDatabaseProject::tableNames())
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t)));
    }
    {
        CDatabaseProject db(path);
        QVERIFY(db.clearTables());
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    for (const QString& t : CDatabaseProject::tableNames())
        QCOMPARE(raw.count(t), 0);
}

// INSERT OR REPLACE replaces only when a unique key clashes. Two rounds leave two equal rows in
// CmdMacroList, which has no key, but one row in CArrangeHost, where id 9 clashes. Saving again
// into a table without a key therefore needs the old rows deleted first.
void TestDatabaseProject::tablesWithoutKeyKeepDuplicates()
{
    const QString path = freshPath(QStringLiteral("dups.db"));
    {
        CDatabaseProject db(path);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(db.exec("INSERT OR REPLACE INTO CmdMacroList VALUES (?, ?, ?, ?)", {5, "PLAY", 1, 0}));
            QVERIFY(db.exec("INSERT OR REPLACE INTO CArrangeHost (HOST_ID, HOST_SCENEID) VALUES (?, ?)", {9, 2}));
        }
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    QCOMPARE(raw.count("CmdMacroList"), 2);
    QCOMPARE(raw.count("CArrangeHost"), 1);
}

// Values given to exec are bound as parameters, so their text is not parsed as SQL. Names with
// quotes or semicolons must come back character for character.
void TestDatabaseProject::boundValuesAreNotSql()
{
    const QString path = freshPath(QStringLiteral("bound.db"));
    // Pasted into the statement, the quote would end the string literal and the rest would run as
    // a command. Bound, it is just a name.
    const QString evil = QStringLiteral("x'); DROP TABLE CMember; --");
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CMember (MB_ID, MB_Name) VALUES (?, ?)", {1, evil}));
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    QCOMPARE(raw.rows("SELECT MB_Name FROM CMember"), (QList<QVariantList>{{evil}}));
}

// A save is all or nothing. After one refused statement, commit returns false, the earlier
// deletions and inserts of that session are undone, and a single report carries the database's own
// message.
void TestDatabaseProject::failedStatementRollsBackAndReports()
{
    const QString path = freshPath(QStringLiteral("rollback.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CMember (MB_ID, MB_Name) VALUES (?, ?)", {1, "kept"}));
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (?, ?)", {3, "page"}));
        QVERIFY(db.commit());
    }
    {
        // The file refuses one kind of row, as a full or damaged disk would
        // refuse a write in the middle of a save.
        RawDb raw(path);
        // The trigger is stored in the file, so it also acts on the project's connection later. It
        // fires on inserts into this one table only, which lets clearTables and the member insert
        // succeed before the failure comes.
        QVERIFY(raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON CArrangeScene "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    ReportCatcher catcher;
    {
        CDatabaseProject db(path);
        QVERIFY(db.clearTables());
        QVERIFY(db.exec("INSERT INTO CMember (MB_ID, MB_Name) VALUES (?, ?)", {2, "new"}));
        // RAISE(ABORT) undoes this statement alone and leaves the transaction open. The cleared
        // tables and member 2 are still pending here, so bringing back the old rows depends on the
        // project's rollback.
        QVERIFY(!db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (?, ?)", {4, "other"}));
        QVERIFY(db.hasFailed());
        QVERIFY(!db.commit());
    }
    // The failure shows up in the exec result, in hasFailed and in the commit result, yet it must
    // reach the user as one message, not one per call.
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY(catcher.reports.first().contains(QStringLiteral("refused")));
    RawDb raw(path);
    // Member 1 is back although clearTables had succeeded, and member 2 is gone although its
    // insert had succeeded.
    QCOMPARE(raw.rows("SELECT MB_ID, MB_Name FROM CMember"), (QList<QVariantList>{{1, "kept"}}));
    QCOMPARE(raw.rows("SELECT SCENE_ID, SCENE_Name FROM CArrangeScene"), (QList<QVariantList>{{3, "page"}}));
}

// With no open database the calls fail quietly: loading gives an empty list, clearing and
// committing give false, and the whole session produces one report. Since an empty file also loads
// as an empty list, isOpen is what tells the two cases apart.
void TestDatabaseProject::unopenableFileReportsAndReturnsFalse()
{
    ReportCatcher catcher;
    // SQLite can create a missing file but not missing folders, so this path can't be opened on
    // any platform.
    const QString path = freshPath(QStringLiteral("no/such/folder/x.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(!db.isOpen());
        QVERIFY(db.loadScenes().isEmpty());
        QVERIFY(!db.clearTables());
        QVERIFY(!db.commit());
    }
    QCOMPARE(catcher.reports.size(), 1);
    QVERIFY(!QFile::exists(path));
}

// Ending a session without commit drops its work and says nothing, even after a failed statement.
// Compare failedStatementRollsBackAndReports, where commit was called and a report followed.
void TestDatabaseProject::uncommittedFailureRollsBackQuietly()
{
    const QString path = freshPath(QStringLiteral("quiet.db"));
    {
        // A first committed session creates the tables, so the second one holds only the two
        // inserts under test.
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    ReportCatcher catcher;
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CMember (MB_ID) VALUES (?)", {1}));
        QVERIFY(!db.exec("INSERT INTO NoSuchTable VALUES (?)", {1}));
    }
    QVERIFY(catcher.reports.isEmpty());
    RawDb raw(path);
    // The insert into CMember had succeeded by itself, so 0 shows that it was rolled back when the
    // project was destroyed. Had the table been lost as well, count() would give -1.
    QCOMPARE(raw.count("CMember"), 0);
}

// Items are written one after another into one session, and a failure has to be reported under the
// item whose statement failed, not under items handled later while the session is already marked
// as failed.
void TestDatabaseProject::itemFailureIsBlamedOnThatItemOnly()
{
    const QString path = freshPath(QStringLiteral("blame.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.commit());
    }
    {
        RawDb raw(path);
        QVERIFY(raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON CArrangeRect "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    // The rectangle is saved first (it lies at the bottom); the plain item
    // after it writes nothing, so it cannot have failed.
    CArrangeScene scene;
    scene.m_strName = QStringLiteral("page");
    auto* rect = new CArrangeRect;
    // The low z value puts the rectangle below the plain item, and saving goes from bottom to top,
    // so the refused write happens before the silent item has its turn.
    rect->setZValue(-10);
    // The scene takes ownership of the items added to it and deletes them when it goes out of
    // scope, so the test doesn't delete them.
    scene.addItem(rect);
    auto* silent = new CArrangeItem;
    scene.addItem(silent);
    ReportCatcher catcher;
    {
        CDatabaseProject db(path);
        QVERIFY(!db.saveSceneItems(&scene));
        QVERIFY(!db.commit());
    }
    QCOMPARE(catcher.reports.size(), 1);
    const QString report = catcher.reports.first();
    QVERIFY2(report.contains(QStringLiteral("Writing item %1 of the page \"page\"").arg(rect->m_nItemId)),
             qPrintable(report));
    // The space after the number is needed: without it, looking for item 1 would also match a
    // report about item 12.
    QVERIFY2(!report.contains(QStringLiteral("Writing item %1 ").arg(silent->m_nItemId)), qPrintable(report));
}

// Removes the item rows of one scene and nothing of another. Bars, slices and button commands
// carry no scene id, only the id of their owner, so they can be matched to a scene only through
// the owner's row, and that link has to be used before the owner row is gone.
void TestDatabaseProject::deleteSceneRowsTakesSubRowsToo()
{
    const QString path = freshPath(QStringLiteral("scenerows.db"));
    {
        CDatabaseProject db(path);
        // Rows of scenes 2 and 3 are mixed throughout: column 10 belongs to scene 2 and column 11
        // to scene 3. Deleting scene 2 must take both bars of 10 and leave the bar of 11.
        QVERIFY(db.exec("INSERT INTO CArrangeColumn (AC_ColumnID, AC_SCENEID) VALUES (10, 2), (11, 3)"));
        QVERIFY(db.exec("INSERT INTO ColumnScene (CS_ID) VALUES (10), (10), (11)"));
        QVERIFY(db.exec("INSERT INTO CArrangePrjPie (APP_PrjPieID, APP_SCENEID) VALUES (12, 2)"));
        QVERIFY(db.exec("INSERT INTO PrjPieScene (PS_ID) VALUES (12), (12)"));
        QVERIFY(db.exec("INSERT INTO CArrangeBtnRect (BAR_RectBtnID, BAR_SCENEID) VALUES (13, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeBtnPixmap (BPM_PixmapID, BPM_SCENEID) VALUES (14, 3)"));
        // CmdMacroList is shared by several kinds of button. Id 13 is a rectangular button of
        // scene 2 and 14 a picture button of scene 3, so only the command of 14 may remain.
        QVERIFY(db.exec("INSERT INTO CmdMacroList (CMD_BtnID) VALUES (13), (14)"));
        QVERIFY(db.exec("INSERT INTO CArrangeText (TEXT_ID, TEXT_SCENEID) VALUES (15, 2), (15, 2), (16, 3)"));
        QVERIFY(db.exec("INSERT INTO CArrangeSeat (DAS_ItemID, DAS_SCENEID) VALUES (17, 2), (18, 3)"));
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID) VALUES (2)"));
        QVERIFY(db.commit());
    }
    {
        CDatabaseProject db(path);
        QVERIFY(db.deleteSceneItemRows(2));
        QVERIFY(db.commit());
    }
    RawDb raw(path);
    QCOMPARE(raw.rows("SELECT AC_ColumnID FROM CArrangeColumn"), (QList<QVariantList>{{11}}));
    QCOMPARE(raw.rows("SELECT CS_ID FROM ColumnScene"), (QList<QVariantList>{{11}}));
    QCOMPARE(raw.count("PrjPieScene"), 0);
    QCOMPARE(raw.count("CArrangePrjPie"), 0);
    QCOMPARE(raw.rows("SELECT CMD_BtnID FROM CmdMacroList"), (QList<QVariantList>{{14}}));
    QCOMPARE(raw.rows("SELECT TEXT_ID FROM CArrangeText"), (QList<QVariantList>{{16}}));
    QCOMPARE(raw.rows("SELECT DAS_ItemID FROM CArrangeSeat"), (QList<QVariantList>{{18}}));
    // The scene's own row is not an item row.
    QCOMPARE(raw.count("CArrangeScene"), 1);
}

// Covers how a scene row becomes a view with its scene: the scene carries id, name, page kind and
// background brush, while the view carries centre, zoom, picture path and the seat id switch.
// Views come in the order the rows were written, 9 before 3.
void TestDatabaseProject::loadScenesReadsRowsAndRaisesCounter()
{
    const QString path = freshPath(QStringLiteral("scenes.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene VALUES (9, 'second', 10.7, -3.5, 200, '4294967295', "
                        "'/pics/bg.png', 1, 3)"));
        QVERIFY(db.exec("INSERT INTO CArrangeScene VALUES (3, 'first', 0, 0, 120, '4278190080', '', 0, 1)"));
        QVERIFY(db.commit());
    }
    // Set low only after the rows are written, so that the id checked at the end can come from
    // nothing but the load.
    g_sceneIdCounter = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 2);
    CArrangeView* v = views.at(0);
    CArrangeScene* s = v->arrangeScene();
    QCOMPARE(s->m_nSceneId, 9);
    QCOMPARE(s->m_strName, QStringLiteral("second"));
    // Coordinates are cut toward zero, not rounded: 10.7 becomes 10 and -3.5 becomes -3, where
    // rounding would give 11 and flooring would give -4.
    QCOMPARE(v->m_centerPoint, QPointF(10, -3));
    QCOMPARE(v->m_nZoom, 200);
    QCOMPARE(v->m_strBackgroundPicture, QStringLiteral("/pics/bg.png"));
    QVERIFY(v->m_bShowSeatId);
    QCOMPARE(s->m_nPageKind, 3);
    // 4294967295 is 0xFFFFFFFF, opaque white. The second scene's 4278190080 is 0xFF000000, opaque
    // black.
    QCOMPARE(s->backgroundBrush().color(), QColor(255, 255, 255, 255));
    QCOMPARE(s->backgroundBrush().style(), Qt::SolidPattern);
    QCOMPARE(views.at(1)->arrangeScene()->m_nSceneId, 3);
    QCOMPARE(views.at(1)->arrangeScene()->backgroundBrush().color(), QColor(0, 0, 0, 255));
    QVERIFY(!views.at(1)->m_bShowSeatId);
    // The next scene made takes an id above every stored one.
    auto* fresh = new CArrangeScene;
    // The stored ids are 9 and then 3. The counter follows the highest, not the last one read, so
    // the next id is 9 + 1 = 10.
    QCOMPARE(fresh->m_nSceneId, 10);
    delete fresh;
    // The caller owns the views returned by loadScenes and has to delete them.
    qDeleteAll(views);
}

// Seat ids must be unique within a scene, while item ids identify rows. Two stored seats claim
// seat id 12, and the one loaded later keeps it: item 5 holds 12 and item 40 falls back to 0,
// which stands for no seat id.
void TestDatabaseProject::loadSeatsPerScene()
{
    const QString path = freshPath(QStringLiteral("seats.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (4, 'p')"));
        // Inserted out of key order: seats come back in the order written.
        QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (40, 12, 1.5, 2.5, 60, 70, 3, 4)"));
        // DAS_ItemID is not the rowid of this table, so reading it doesn't sort by item id: 40
        // stays ahead of 5. With a true INTEGER PRIMARY KEY, 5 would come first and 40 would win
        // the shared seat id.
        QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (5, 12, 0, 0, 50, 50, 1, 4)"));
        QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (17, 0, 0, 0, 50, 50, 1, 4)"));
        // 4000 is the id of all units, never a seat's: the unit check must not walk up to it.
        QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (18, 4000, 0, 0, 50, 50, 1, 4)"));
        QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (90, 30, 0, 0, 50, 50, 1, 8)"));
        QVERIFY(db.commit());
    }
    g_itemIdCounter = 1;
    // After loading, this must be 12. The 4000 of item 18 does not count towards the maximum, and
    // seat 30 belongs to scene 8, which is not loaded.
    g_nMaxSeatId = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    CArrangeScene* scene = views.first()->arrangeScene();
    // loadScenes creates the scenes without their items, so this second call is needed before the
    // seats can be looked at.
    db.loadSceneItems(scene);
    QCOMPARE(scene->items().size(), 4);
    CArrangeSeat* holder = scene->seatById(12);
    QVERIFY(holder);
    QCOMPARE(holder->m_nItemId, 5);
    QList<CArrangeSeat*> seats;
    // The seats have equal z values, so ascending order is the order in which they were added,
    // which is the load order. Index 0 is therefore item 40 and index 2 is item 17.
    for (QGraphicsItem* gi : scene->items(Qt::AscendingOrder))
        seats.append(dynamic_cast<CArrangeSeat*>(gi));
    QCOMPARE(seats.at(0)->m_nItemId, 40);
    QCOMPARE(seats.at(0)->m_nSeatId, 0); // lost its id to the seat loaded later
    QCOMPARE(seats.at(0)->pos(), QPointF(1.5, 2.5));
    QCOMPARE(seats.at(0)->width(), 60.0);
    QCOMPARE(seats.at(0)->height(), 70.0);
    QCOMPARE(seats.at(0)->m_nDisplayMode, 3);
    QCOMPARE(seats.at(2)->m_nSeatId, 0);
    // Rows of another scene were not read.
    QCOMPARE(g_nMaxSeatId.load(), 12);
    auto* next = new CArrangeSeat;
    // The highest item id loaded is 40, so the next is 41. Item 90 of scene 8 was not read and
    // doesn't raise the counter.
    QCOMPARE(next->m_nItemId, 41);
    delete next;
    qDeleteAll(views);
}

// Stored colours are numbers of the form 0xAARRGGBB. opaqueColor ignores the top byte and uses
// 255, while alphaColor keeps it, so 0x80123456 gives the same red, green and blue from both but
// alpha 255 or 0x80.
void TestDatabaseProject::colourRules()
{
    QCOMPARE(CDatabaseProject::opaqueColor(qlonglong(0x80123456)), QColor(0x12, 0x34, 0x56, 255));
    QCOMPARE(CDatabaseProject::alphaColor(qlonglong(0x80123456)), QColor(0x12, 0x34, 0x56, 0x80));
    // Colours from text columns arrive as decimal strings and go through the same conversion, so
    // no separate call is needed for them.
    QCOMPARE(CDatabaseProject::opaqueColor(QStringLiteral("4294967295")), QColor(255, 255, 255));
    // Only the low 32 bits are the colour.
    QCOMPARE(CDatabaseProject::alphaColor(qlonglong(0x1FF00FF00)), QColor(0, 0xFF, 0, 0xFF));
    // An empty database value counts as 0 and gives opaque black, not an invalid colour.
    QCOMPARE(CDatabaseProject::opaqueColor(QVariant()), QColor(0, 0, 0));
}

// The three flags after the size are bold, italic and underline, in that order. The two flag
// helpers differ for numbers other than 0 and 1: exactFlag accepts 1 alone, nonZeroFlag accepts
// whatever is not 0.
void TestDatabaseProject::fontRule()
{
    const QFont f = CDatabaseProject::storedFont("Arial", 12, true, false, true);
    QCOMPARE(f.family(), QStringLiteral("Arial"));
    QCOMPARE(f.pointSizeF(), 12.0);
    QCOMPARE(f.weight(), QFont::Bold);
    QVERIFY(!f.italic());
    QVERIFY(f.underline());
    QVERIFY(CDatabaseProject::exactFlag(1));
    QVERIFY(!CDatabaseProject::exactFlag(2));
    QVERIFY(CDatabaseProject::nonZeroFlag(2));
    QVERIFY(!CDatabaseProject::nonZeroFlag(0));
}

// Stores eleven items with ids 3 to 13 in one scene and checks the conversions each kind goes
// through on loading. The inserts name no columns, so their values follow the table's column order
// as pinned in schemaOfNewFile_data.
void TestDatabaseProject::loaderValueRules()
{
    const QString path = freshPath(QStringLiteral("rules.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (2, 'p')"));
        // Item colours load opaque whatever their stored alpha byte.
        QVERIFY(db.exec("INSERT INTO CArrangeRect VALUES (3, 1, 2, 30, 40, ?, 2, 90, 4, ?, 100, 2)",
                        {qlonglong(0x10FF0000), qlonglong(0x2000FF00)}));
        // Bold 2 is not bold in a static text, but it is in a name-screen text.
        QVERIFY(db.exec("INSERT INTO CArrangeStaticText VALUES (4, 0, 0, 10, 10, ?, 255, 'hi', 'Serif', 14, 2, 1, 0, 2)",
                        {qlonglong(0x7F0000FF)}));
        QVERIFY(db.exec("INSERT INTO CArrangeText VALUES (5, 1, 2, 96, 20, '127.0.0.5', 2, 't', 'Sans', 2, 0, 9, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeDynamicText VALUES (6, 0, 0, 10, 10, 0, 200, 3, 'In', '12', 'Serif', 11, 1, 0, 1, 2)"));
        // Bars keep their alpha; a chart without bar rows has no bars.
        QVERIFY(db.exec("INSERT INTO CArrangeColumn VALUES (7, 0, 0, 100, 100, 0, 1, 255, 1, 60, 2)"));
        // The first value is the id of the owning chart, here column 7. The colour 0x40FF0000 has
        // alpha 0x40, which a bar must keep although a rectangle would lose it.
        QVERIFY(db.exec("INSERT INTO ColumnScene VALUES (7, ?, 5, 'red', 2, 'Absent')", {qlonglong(0x40FF0000)}));
        QVERIFY(db.exec("INSERT INTO ColumnScene VALUES (7, ?, 6, 'blue', 3, 'Yes')", {qlonglong(0xFF0000FF)}));
        QVERIFY(db.exec("INSERT INTO CArrangeColumn VALUES (8, 0, 0, 100, 100, 0, 1, 255, 1, 60, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangePrjPie VALUES (9, 0, 0, 100, 100, 0, 1, 255, 1, 2)"));
        QVERIFY(db.exec("INSERT INTO PrjPieScene VALUES (9, ?, 33, 'green', 4, 'No')", {qlonglong(0x8000FF00)}));
        QVERIFY(db.exec("INSERT INTO CArrangePrjPie VALUES (10, 0, 0, 100, 100, 0, 1, 255, 1, 2)"));
        // A PDF page's size is rounded to whole numbers.
        QVERIFY(db.exec("INSERT INTO CArrangePDF VALUES (11, 5.5, 6.25, 300.6, 200.4, 2, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangePixmap VALUES (12, 1, 1, 64, 48, '/pics/a b.png', 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeHost VALUES (13, 7, 8, 80, 60, 2)"));
        QVERIFY(db.commit());
    }
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    CArrangeScene* scene = views.first()->arrangeScene();
    // Loading also puts charts and dynamic texts on the scene's live list. Dynamic text 6, columns
    // 7 and 8 and pies 9 and 10 make the five live items counted further down.
    db.loadSceneItems(scene);
    // Items are looked up by id so that the checks don't depend on stacking. Two items with the
    // same id would fall together in the hash and show up as a size below 11.
    QHash<int, CArrangeItem*> byId;
    for (QGraphicsItem* gi : scene->items())
        byId.insert(dynamic_cast<CArrangeItem*>(gi)->m_nItemId, dynamic_cast<CArrangeItem*>(gi));
    QCOMPARE(byId.size(), 11);

    auto* rect = dynamic_cast<CArrangeRect*>(byId.value(3));
    QVERIFY(rect);
    // The stored value 0x10FF0000 has alpha 0x10, yet the border loads as fully opaque red.
    // Opacity has a column of its own and arrives separately as 90.
    QCOMPARE(rect->m_borderColor, QColor(255, 0, 0, 255));
    QCOMPARE(rect->m_fillColor, QColor(0, 255, 0, 255));
    QCOMPARE(rect->m_nBorderStyle, 2);
    QCOMPARE(rect->m_nBorderOpacity, 90);
    QCOMPARE(rect->m_nBorderSize, 4);
    QCOMPARE(rect->m_nFillOpacity, 100);
    QCOMPARE(rect->pos(), QPointF(1, 2));
    QCOMPARE(rect->width(), 30.0);

    auto* text = dynamic_cast<CArrangeStaticText*>(byId.value(4));
    QVERIFY(text);
    // The cast above would also accept a class derived from CArrangeStaticText, so this line rules
    // out that the row was loaded as a dynamic text.
    QVERIFY(!dynamic_cast<CArrangeDynamicText*>(text));
    // Bold was stored as 2. A static text uses the exact rule, where only 1 means bold, so the
    // flag reads back as 0.
    QCOMPARE(FontWeight::boldFlag(text->m_font), 0);
    QVERIFY(text->m_font.italic());
    QCOMPARE(text->m_font.pointSize(), 14);
    QCOMPARE(text->m_fillColor, QColor(0, 0, 255, 255));

    auto* screen = dynamic_cast<CArrangeText*>(byId.value(5));
    QVERIFY(screen);
    // The same stored 2 counts as bold here, because this kind of text takes any non-zero number
    // as set.
    QVERIFY(screen->m_bBold);
    QVERIFY(!screen->m_bItalic);
    QCOMPARE(screen->m_nBoxCount, 2);
    QCOMPARE(screen->m_strIP, QStringLiteral("127.0.0.5"));
    QCOMPARE(screen->m_nPointSize, 9);

    auto* dyn = dynamic_cast<CArrangeDynamicText*>(byId.value(6));
    QVERIFY(dyn);
    QCOMPARE(dyn->m_nDynamicType, 3);
    QCOMPARE(dyn->m_strDynamicText, QStringLiteral("12"));
    QCOMPARE(FontWeight::boldFlag(dyn->m_font), 1);
    QVERIFY(dyn->m_font.underline());

    auto* column = dynamic_cast<CArrangeColumn*>(byId.value(7));
    QVERIFY(column);
    QCOMPARE(column->m_nMaxNum, 60);
    QCOMPARE(column->m_barList.size(), 2);
    // Bars keep the order of their rows, so index 0 is the red one with value 5 and index 1 the
    // blue one named Yes.
    QCOMPARE(column->m_barList.at(0).m_color, QColor(255, 0, 0, 0x40));
    QCOMPARE(column->m_barList.at(0).m_nValue, 5);
    QCOMPARE(column->m_barList.at(1).m_strTypeName, QStringLiteral("Yes"));
    // Column 8 has no rows in ColumnScene. Its empty list also shows that the bars of column 7
    // were not given to it.
    QVERIFY(dynamic_cast<CArrangeColumn*>(byId.value(8))->m_barList.isEmpty());
    auto* pie = dynamic_cast<CArrangePrjPie*>(byId.value(9));
    QCOMPARE(pie->m_sliceList.size(), 1);
    QCOMPARE(pie->m_sliceList.at(0).m_color, QColor(0, 255, 0, 0x80));
    QCOMPARE(pie->m_sliceList.at(0).m_nValue, 33);
    QVERIFY(dynamic_cast<CArrangePrjPie*>(byId.value(10))->m_sliceList.isEmpty());
    // Charts and dynamic texts are live again.
    QCOMPARE(scene->liveItems().size(), 5);

    auto* pdf = dynamic_cast<CArrangePDF*>(byId.value(11));
    QVERIFY(pdf);
    // 300.6 rounds up to 301 and 200.4 down to 200. The position is not rounded and stays at 5.5
    // and 6.25.
    QCOMPARE(pdf->width(), 301.0);
    QCOMPARE(pdf->height(), 200.0);
    QCOMPARE(pdf->pos(), QPointF(5.5, 6.25));
    QCOMPARE(pdf->m_nPage, 2);
    QCOMPARE(dynamic_cast<CArrangePixmap*>(byId.value(12))->m_strPicturePath, QStringLiteral("/pics/a b.png"));
    QCOMPARE(byId.value(13)->pos(), QPointF(7, 8));
    QVERIFY(dynamic_cast<CArrangeHostItem*>(byId.value(13)));
    qDeleteAll(views);
}

// Nothing in the file records stacking across different kinds of item; it follows from the order
// in which the tables are loaded. Changing that order in the loader would change how pages look
// after reopening. The rows give only ids, so this also loads items whose other columns are NULL.
void TestDatabaseProject::loadOrderIsStackingOrder()
{
    const QString path = freshPath(QStringLiteral("stack.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID) VALUES (2)"));
        // Written in the reverse of the load order.
        QVERIFY(db.exec("INSERT INTO CArrangeHost (HOST_ID, HOST_SCENEID) VALUES (1, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeText (TEXT_ID, TEXT_SCENEID) VALUES (2, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeDynamicText (ADT_DynamicID, ADT_SCENEID) VALUES (3, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeStaticText (AST_StaticID, AST_SCENEID) VALUES (4, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeSeat (DAS_ItemID, DAS_SCENEID) VALUES (5, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeRect (DAR_RectID, DAR_SCENEID) VALUES (6, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeEllipse (DAE_EllispeID, DAE_SCENEID) VALUES (7, 2)"));
        QVERIFY(db.commit());
    }
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    db.loadSceneItems(views.first()->arrangeScene());
    QList<int> ids;
    // Ascending order lists the bottom item first, and items with equal z stand in the order they
    // were added, which makes the load order visible.
    for (QGraphicsItem* gi : views.first()->arrangeScene()->items(Qt::AscendingOrder))
        ids.append(dynamic_cast<CArrangeItem*>(gi)->m_nItemId);
    // Shapes lie below (z -1) in load order; then the others in load order.
    QCOMPARE(ids, (QList<int>{6, 7, 5, 4, 3, 2, 1}));
    qDeleteAll(views);
}

// Saves a scene with restacked seats and loads it again. Writing the seats in creation order would
// bring them back as a, b, c and lose the change of stacking.
void TestDatabaseProject::itemsAreSavedBottomToTop()
{
    // Seat rows come back in the order they were written, so the rows must be
    // written from the bottom of the page up for the stacking to survive.
    const QString path = freshPath(QStringLiteral("bottomup.db"));
    CArrangeScene scene;
    scene.m_strName = QStringLiteral("p");
    CArrangeSeat* a = scene.addSeat(QPointF(50, 50));
    CArrangeSeat* b = scene.addSeat(QPointF(60, 60));
    CArrangeSeat* c = scene.addSeat(QPointF(70, 70));
    // Bottom to top: c, a, b.
    c->stackBefore(a);
    // Confirms that stackBefore took effect. If the order were still a, b, c, the comparison after
    // loading could pass without proving anything.
    QCOMPARE(scene.items(Qt::AscendingOrder), (QList<QGraphicsItem*>{c, a, b}));
    const QList<int> expected{c->m_nItemId, a->m_nItemId, b->m_nItemId};
    {
        CDatabaseProject db(path);
        // The scene's own row is saved apart from its items. Without it, loadScenes would find no
        // scene and there would be no view to load the seats into.
        QVERIFY(db.saveSceneRow(&scene));
        QVERIFY(db.saveSceneItems(&scene));
        QVERIFY(db.commit());
    }
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    db.loadSceneItems(views.first()->arrangeScene());
    QList<int> ids;
    for (QGraphicsItem* gi : views.first()->arrangeScene()->items(Qt::AscendingOrder))
        ids.append(dynamic_cast<CArrangeItem*>(gi)->m_nItemId);
    QCOMPARE(ids, expected);
    qDeleteAll(views);
}

// The item id counter must end above the highest stored id, whichever table holds it. The highest,
// 40, is a seat, and the PDF's 17 and the rectangle's 5 must not pull the counter down, whenever
// their tables are read.
void TestDatabaseProject::idsRaisedWhateverTheTableOrder()
{
    const QString path = freshPath(QStringLiteral("ids.db"));
    {
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID) VALUES (2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeSeat (DAS_ItemID, DAS_SeatID, DAS_SCENEID) VALUES (40, 3, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangeRect (DAR_RectID, DAR_SCENEID) VALUES (5, 2)"));
        QVERIFY(db.exec("INSERT INTO CArrangePDF (PDF_ID, PDF_SCENEID) VALUES (17, 2)"));
        QVERIFY(db.commit());
    }
    g_itemIdCounter = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    db.loadSceneItems(views.first()->arrangeScene());
    auto* next = new CArrangeEllipse;
    // The highest of 40, 5 and 17 plus one gives 41. Taking the id of the last row read instead
    // could hand out a number that a stored item already uses.
    QCOMPARE(next->m_nItemId, 41);
    delete next;
    qDeleteAll(views);
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestDatabaseProject)
#include "tst_databaseproject.moc"
