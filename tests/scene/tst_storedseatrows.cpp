/*
 * Stores seat rows in scratch SQLite files, loads them through CDatabaseProject and compares the
 * seats that reach the scene with what was stored. Each load takes two calls: loadScenes makes the
 * views, then loadSceneItems fills the scene of one view, which seatsOf reads back in order. A
 * table-driven test varies one column value at a time, and two more tests check a file with mixed
 * rows and a file with a damaged page. The tests share the scratch directory and the global item
 * id counter, which is set to 1 before each load so that an earlier test can't influence it.
 */
#include "support/ProjectFiles.h"
#include "support/SceneTestSupport.h"

#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"
#include "scene/SceneGlobals.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Seat rows as any file may hold them: every storage class SQLite has, in
// every column the seat reads. What each loads to (or that it is skipped)
// is the behaviour stored files rely on; it must not change with the way
// the rows are read.
namespace {

// The order here is the order of the Column enumerators. One index picks the column name, the
// plain value and the expected number, so a change to one list must be made in the others too.
const char* const kColumns[] = {"DAS_ItemID", "DAS_SeatID", "DAS_X", "DAS_Y", "DAS_Width", "DAS_Height",
                                "DAS_DisplayModel"};
// A plain row; each case replaces one of its values.
const char* const kPlain[] = {"101", "5", "10.5", "20.25", "30", "40", "1"};
// What kPlain loads to, column by column. Ids are held as doubles as well, so that a single loop
// can compare the whole seat; a 32-bit integer fits in a double without loss.
const double kPlainRead[] = {101, 5, 10.5, 20.25, 30, 40, 1};

// Used as plain array indexes, hence unscoped and counted from 0 in the order of kColumns.
enum Column { ItemId, SeatId, X, Y, Width, Height, Mode };

// The first column of each row of one statement on the file.
QStringList firstColumn(const QString& path, const QString& sql)
{
    // Values come back as text, so a NULL gives an empty string and a number its printed form.
    // Callers that need a number, such as a page size, convert it again.
    QStringList values;
    for (const QVariantList& row : KelTest::rowsOfFile(path, sql))
        values.append(row.value(0).toString());
    return values;
}

// Seats in stacking order from the bottom up. Items with equal Z values stack in the order they
// were added, so for freshly loaded seats this is the load order, which the other tests compare.
// The pointers are borrowed and end with their seats.
QList<CArrangeSeat*> seatsOf(CArrangeScene* scene)
{
    QList<CArrangeSeat*> seats;
    // Descending order, the default of items(), would turn the list round and break the
    // comparisons of id order.
    for (QGraphicsItem* gi : scene->items(Qt::AscendingOrder)) {
        // Other kinds of item can share the scene, such as the rectangle in the damaged page test,
        // so the cast filters them out.
        if (auto* seat = dynamic_cast<CArrangeSeat*>(gi))
            seats.append(seat);
    }
    return seats;
}

} // namespace

// The slots don't depend on each other's files: each one writes its own under m_programDir. Only
// initTestCase has to come first, which QtTest sees to.
class TestStoredSeatRows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Checked first because the scene set-up and the database files need a directory that
        // exists.
        QVERIFY(m_programDir.isValid());
        KelTest::initScene(m_programDir);
    }

    void eachStoredForm_data();
    void eachStoredForm();
    void skippedRowsKeepTheOrderOfTheRest();
    void damagedPageKeepsTheRowsBeforeIt();

private:
    // Removed with its contents when the test object is destroyed, so the database files need no
    // clean-up of their own.
    QTemporaryDir m_programDir;
    // Raised before use, so the first case writes Install1.db. Each case needs a new file because
    // its CREATE TABLE statements fail where the tables already exist.
    int m_files = 0;
};

void TestStoredSeatRows::eachStoredForm_data()
{
    // An index into kColumns, passed as int because that is the type QFETCH asks for.
    QTest::addColumn<int>("column");
    // An SQL literal, pasted unchanged into the INSERT: 12 stores an integer, '12' with its quotes
    // stores text and x'3132' stores a blob.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storedAs"); // SQLite's storage class of the value
    // False only in id cases. An unreadable value in another column still gives a seat, with a
    // fallback value.
    QTest::addColumn<bool>("loads");
    // The number expected in the varied column. Where loads is false it is never compared, and the
    // 0.0 there is a filler.
    QTest::addColumn<double>("read");

    // The id: a whole number 0..2^31-2 in any form, else the row is skipped.
    QTest::newRow("id integer") << int(ItemId) << "7" << "integer" << true << 7.0;
    // Zero is a valid id, so a check for "no id" must not be written as a test for zero.
    QTest::newRow("id 0") << int(ItemId) << "0" << "integer" << true << 0.0;
    QTest::newRow("id largest") << int(ItemId) << "2147483646" << "integer" << true << 2147483646.0;
    // 2147483647 still fits a signed 32-bit integer but is refused, so the limit lies one below
    // what the type can hold.
    QTest::newRow("id past the largest") << int(ItemId) << "2147483647" << "integer" << false << 0.0;
    QTest::newRow("id 2^63-1") << int(ItemId) << "9223372036854775807" << "integer" << false << 0.0;
    QTest::newRow("id negative") << int(ItemId) << "-1" << "integer" << false << 0.0;
    // A real counts when it has no fraction: 8.0 loads as 8, while 7.5 is skipped and not rounded.
    QTest::newRow("id whole real") << int(ItemId) << "8.0" << "real" << true << 8.0;
    QTest::newRow("id fraction") << int(ItemId) << "7.5" << "real" << false << 0.0;
    QTest::newRow("id huge real") << int(ItemId) << "1e300" << "real" << false << 0.0;
    QTest::newRow("id number as text") << int(ItemId) << "'12'" << "text" << true << 12.0;
    // Blanks around a number in text are ignored, but other characters after it make the row
    // unreadable, as '12abc' shows.
    QTest::newRow("id text with blanks") << int(ItemId) << "' 13 '" << "text" << true << 13.0;
    QTest::newRow("id text with more") << int(ItemId) << "'12abc'" << "text" << false << 0.0;
    // Text has to spell a whole number. '14.0' is refused although the real 8.0 is accepted, so
    // text must not be turned into a double first.
    QTest::newRow("id real as text") << int(ItemId) << "'14.0'" << "text" << false << 0.0;
    QTest::newRow("id text") << int(ItemId) << "'abc'" << "text" << false << 0.0;
    QTest::newRow("id empty text") << int(ItemId) << "''" << "text" << false << 0.0;
    QTest::newRow("id NULL") << int(ItemId) << "NULL" << "null" << false << 0.0;
    // A blob is read as the text its bytes spell: 31 and 35 are the characters 1 and 5, hence 15.
    QTest::newRow("id number as blob") << int(ItemId) << "x'3135'" << "blob" << true << 15.0;
    QTest::newRow("id blob") << int(ItemId) << "x'00ff'" << "blob" << false << 0.0;
    QTest::newRow("id empty blob") << int(ItemId) << "x''" << "blob" << false << 0.0;

    // From here on no value makes the row disappear. A seat id that can't be read becomes 0, and
    // no lower limit applies, so -3 stays -3.
    QTest::newRow("seat id integer") << int(SeatId) << "42" << "integer" << true << 42.0;
    QTest::newRow("seat id negative") << int(SeatId) << "-3" << "integer" << true << -3.0;
    // Large integers keep their low 32 bits: 4294967301 less 2^32 leaves 5. In 2^63-1 those bits
    // are all ones, which reads as -1 in the next case.
    QTest::newRow("seat id 2^32+5") << int(SeatId) << "4294967301" << "integer" << true << 5.0;
    QTest::newRow("seat id 2^63-1") << int(SeatId) << "9223372036854775807" << "integer" << true << -1.0;
    // Reals are rounded to the nearest whole number and halves go away from zero, so 7.6 gives 8
    // and -2.5 gives -3, where the id would have refused them.
    QTest::newRow("seat id fraction") << int(SeatId) << "7.6" << "real" << true << 8.0;
    QTest::newRow("seat id negative half") << int(SeatId) << "-2.5" << "real" << true << -3.0;
    // 1e20 lies beyond the range of a 64-bit integer, about 9.2e18, and is expected to end as 0.
    QTest::newRow("seat id huge real") << int(SeatId) << "1e20" << "real" << true << 0.0;
    QTest::newRow("seat id number as text") << int(SeatId) << "'42'" << "text" << true << 42.0;
    QTest::newRow("seat id text with blanks") << int(SeatId) << "' 43 '" << "text" << true << 43.0;
    // Text is not rounded as a real is: '4.5' isn't a whole number, so it gives 0 and not 5.
    QTest::newRow("seat id real as text") << int(SeatId) << "'4.5'" << "text" << true << 0.0;
    QTest::newRow("seat id text") << int(SeatId) << "'abc'" << "text" << true << 0.0;
    QTest::newRow("seat id NULL") << int(SeatId) << "NULL" << "null" << true << 0.0;
    QTest::newRow("seat id number as blob") << int(SeatId) << "x'3432'" << "blob" << true << 42.0;

    QTest::newRow("x integer") << int(X) << "-7" << "integer" << true << -7.0;
    QTest::newRow("x real") << int(X) << "-12.125" << "real" << true << -12.125;
    // Positions are held within -1e6 to 1e6, so an extreme stored value still gives a finite place
    // on the scene.
    QTest::newRow("x far right") << int(X) << "1e300" << "real" << true << 1e6;
    QTest::newRow("x 2^63-1") << int(X) << "9223372036854775807" << "integer" << true << 1e6;
    QTest::newRow("x number as text") << int(X) << "'34.25'" << "text" << true << 34.25;
    QTest::newRow("x text with blanks") << int(X) << "' 5 '" << "text" << true << 5.0;
    QTest::newRow("x text") << int(X) << "'left'" << "text" << true << 0.0;
    // The text is read as minus infinity and then held at the lower limit, so the limit must apply
    // after the conversion from text.
    QTest::newRow("x infinite text") << int(X) << "'-inf'" << "text" << true << -1e6;
    QTest::newRow("x NULL") << int(X) << "NULL" << "null" << true << 0.0;
    // The bytes 32, 2e and 35 spell 2.5; positions keep their fraction in this form too.
    QTest::newRow("x number as blob") << int(X) << "x'322e35'" << "blob" << true << 2.5;
    QTest::newRow("y real") << int(Y) << "0.1" << "real" << true << 0.1;
    QTest::newRow("y far up") << int(Y) << "-1e300" << "real" << true << -1e6;
    QTest::newRow("y text") << int(Y) << "'up'" << "text" << true << 0.0;

    QTest::newRow("width real") << int(Width) << "30.75" << "real" << true << 30.75;
    // Sizes have a different lower limit from positions: -5 becomes 0, while the upper limit is
    // again 1e6, as the next case shows with 2^40.
    QTest::newRow("width negative") << int(Width) << "-5" << "integer" << true << 0.0;
    QTest::newRow("width 2^40") << int(Width) << "1099511627776" << "integer" << true << 1e6;
    // Exponent notation in text is understood for a size, so '1e3' gives 1000.
    QTest::newRow("width exponent as text") << int(Width) << "'1e3'" << "text" << true << 1000.0;
    QTest::newRow("width NULL") << int(Width) << "NULL" << "null" << true << 0.0;
    QTest::newRow("height integer") << int(Height) << "60" << "integer" << true << 60.0;
    QTest::newRow("height text") << int(Height) << "'tall'" << "text" << true << 0.0;
    QTest::newRow("height number as blob") << int(Height) << "x'3735'" << "blob" << true << 75.0;

    // The mode follows the conversions of the seat id: 2^32+1 keeps its low 32 bits and gives 1,
    // 1.5 rounds to 2, and text that isn't a number gives 0.
    QTest::newRow("mode integer") << int(Mode) << "2" << "integer" << true << 2.0;
    QTest::newRow("mode 2^32+1") << int(Mode) << "4294967297" << "integer" << true << 1.0;
    QTest::newRow("mode fraction") << int(Mode) << "1.5" << "real" << true << 2.0;
    QTest::newRow("mode number as text") << int(Mode) << "'3'" << "text" << true << 3.0;
    QTest::newRow("mode text") << int(Mode) << "'big'" << "text" << true << 0.0;
    QTest::newRow("mode NULL") << int(Mode) << "NULL" << "null" << true << 0.0;
    QTest::newRow("mode number as blob") << int(Mode) << "x'34'" << "blob" << true << 4.0;
}

void TestStoredSeatRows::eachStoredForm()
{
    QFETCH(int, column);
    QFETCH(QString, stored);
    QFETCH(QString, storedAs);
    QFETCH(bool, loads);
    QFETCH(double, read);

    const QString path = m_programDir.filePath(QStringLiteral("Install%1.db").arg(++m_files));
    // Columns without a declared type keep each value in the class written,
    // as a file from elsewhere may; the program adds its other tables.
    QStringList values;
    for (const char* v : kPlain)
        values.append(QLatin1String(v));
    // Replacing one literal keeps the other six columns readable, so a difference found later
    // comes from this value alone.
    values[column] = stored;
    // The seat and the scene row both carry the scene id 3, which ties the seat to the page.
    // DAS_ItemID is a primary key without the type INTEGER, so SQLite doesn't make it the row id
    // and lets it hold text, a blob or NULL.
    QVERIFY(KelTest::execOnFile(path,
                    {"CREATE TABLE CArrangeSeat (DAS_ItemID PRIMARY KEY, DAS_SeatID, DAS_X, DAS_Y, DAS_Width, "
                     "DAS_Height, DAS_DisplayModel, DAS_SCENEID INTEGER)",
                     "CREATE TABLE CArrangeScene (SCENE_ID INTEGER, SCENE_Name VCHAR, SCENE_X DOUBLE, "
                     "SCENE_Y DOUBLE, SCENE_SCALE INTEGER, SCENE_BGColor VCHAR, SCENE_BGPath VCHAR, "
                     "SCENE_SeatIDState BOOL, SCENE_TYPE INTEGER)",
                     "INSERT INTO CArrangeScene VALUES (3, 'hall', 0, 0, 150, '0', '', 0, 1)",
                     QStringLiteral("INSERT INTO CArrangeSeat VALUES (%1, 3)").arg(values.join(QLatin1String(", ")))}));
    // Proves the premise of the case before anything is loaded. Had SQLite converted '12' to a
    // number on the way in, the case would pass or fail for the wrong storage class.
    QCOMPARE(firstColumn(path, QStringLiteral("SELECT typeof(%1) FROM CArrangeSeat").arg(QLatin1String(kColumns[column]))),
             QStringList{storedAs});

    g_itemIdCounter = 1;
    CDatabaseProject db(path);
    // Gives the views with their scenes; the seats follow with loadSceneItems below. The test
    // deletes the views itself at the end.
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    CArrangeScene* scene = views.first()->arrangeScene();
    if (!loads) {
        // The warning names the value as it reads as text.
        QString shown = stored;
        // Takes off the x' in front and the quote behind: x'00ff' has seven characters, so four
        // are kept from position 2. Quoted text loses one character at each end, NULL reads as
        // nothing, and a real is printed in the form 1e+300.
        if (stored.startsWith(QLatin1String("x'")))
            shown = QString::fromUtf8(QByteArray::fromHex(stored.mid(2, stored.size() - 3).toLatin1()));
        else if (stored.startsWith(QLatin1Char('\'')))
            shown = stored.mid(1, stored.size() - 2);
        else if (stored == QLatin1String("NULL"))
            shown.clear();
        else if (stored == QLatin1String("1e300"))
            shown = QStringLiteral("1e+300");
        // Has to be set before the load that warns. QtTest fails the test if an announced message
        // doesn't arrive, so this also proves that the warning is given. The anchors rule out
        // extra text and the escaping makes the point in 7.5 literal.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QLatin1Char('^')
                                                + QRegularExpression::escape(
                                                    QStringLiteral("skipped a row of CArrangeSeat with the id ") + shown)
                                                + QLatin1Char('$')));
    }
    db.loadSceneItems(scene);
    const QList<CArrangeSeat*> seats = seatsOf(scene);
    QCOMPARE(seats.size(), loads ? 1 : 0);
    if (loads) {
        double want[7];
        std::copy(std::begin(kPlainRead), std::end(kPlainRead), want);
        // Only the varied column departs from the plain row.
        want[column] = read;
        const CArrangeSeat* seat = seats.first();
        const double got[7] = {double(seat->m_nItemId), double(seat->m_nSeatId), seat->x(), seat->y(),
                               seat->width(), seat->height(), double(seat->m_nDisplayMode)};
        // Compares all seven values, so a case also fails when an odd value in one column disturbs
        // another.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(got[i], want[i]);
    }
    qDeleteAll(views);
}

// Rows written by the program's own schema, some of them unreadable: the
// rest load in the order stored, each skipped row with its warning.
void TestStoredSeatRows::skippedRowsKeepTheOrderOfTheRest()
{
    const QString path = m_programDir.filePath(QStringLiteral("Install.db"));
    {
        // Opening the new file makes the program create its own tables, whose declared types may
        // convert values as they are stored. The block ends the object before the rows are written
        // directly.
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (2, 'p')"));
        QVERIFY(db.commit());
    }
    // Of the nine rows, 'abc', NULL, 9.5 and -8 have unreadable ids. '17' is text but loads as 17.
    // Row 11 belongs to scene 9, so it is neither loaded nor warned about here. That leaves 30, 4,
    // 17 and 12.
    QVERIFY(KelTest::execOnFile(path, {"INSERT INTO CArrangeSeat VALUES (30, 1, 0, 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES ('abc', 2, 0, 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES (4, '3', '1.5', 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES (NULL, 4, 0, 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES (9.5, 5, 0, 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES ('17', 6, 0, 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES (-8, 7, 0, 0, 50, 50, 1, 2)",
                           "INSERT INTO CArrangeSeat VALUES (11, 8, 0, 0, 50, 50, 1, 9)",
                           "INSERT INTO CArrangeSeat VALUES (12, 9, 0, 0, 50, 50, 1, 2)"}));
    g_itemIdCounter = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    // One expectation for each skipped row. The second ends in a blank because a NULL id reads as
    // nothing.
    QTest::ignoreMessage(QtWarningMsg, "skipped a row of CArrangeSeat with the id abc");
    QTest::ignoreMessage(QtWarningMsg, "skipped a row of CArrangeSeat with the id ");
    QTest::ignoreMessage(QtWarningMsg, "skipped a row of CArrangeSeat with the id 9.5");
    QTest::ignoreMessage(QtWarningMsg, "skipped a row of CArrangeSeat with the id -8");
    db.loadSceneItems(views.first()->arrangeScene());
    QList<int> ids;
    QList<int> seatIds;
    for (const CArrangeSeat* seat : seatsOf(views.first()->arrangeScene())) {
        ids.append(seat->m_nItemId);
        seatIds.append(seat->m_nSeatId);
    }
    // The order is that of the INSERT statements and not of the ids, so the rows must not be read
    // sorted by id.
    QCOMPARE(ids, (QList<int>{30, 4, 17, 12}));
    // The second seat was stored with the text '3', which reads as the number 3.
    QCOMPARE(seatIds, (QList<int>{1, 3, 6, 9}));
    // The next item made comes right above the largest id loaded.
    QCOMPARE(g_itemIdCounter, 30);
    qDeleteAll(views);
}

// A page of the seat table spoilt on disk: reading stops there, the seats
// read before it stay, and the page's other items still load.
void TestStoredSeatRows::damagedPageKeepsTheRowsBeforeIt()
{
    const QString path = m_programDir.filePath(QStringLiteral("damaged.db"));
    // Enough rows to spread the table over more than four leaf pages, which is checked below.
    const int stored = 2000;
    {
        // The block ends the project object after the commit, so the rows are in the file before
        // its bytes are changed by hand.
        CDatabaseProject db(path);
        QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (2, 'p')"));
        // Item ids run from 1 to 2000 without gaps, which lets the check at the end recognise a
        // lost or reordered seat by its position alone.
        for (int i = 1; i <= stored; ++i)
            QVERIFY(db.exec("INSERT INTO CArrangeSeat VALUES (?, ?, 0, 0, 50, 50, 1, 2)", {i, i % 3999 + 1}));
        // The id 5000 lies above the seat ids, so the two kinds of item can't clash.
        QVERIFY(db.exec("INSERT INTO CArrangeRect (DAR_RectID, DAR_Width, DAR_Height, DAR_SCENEID) "
                        "VALUES (5000, 10, 10, 2)"));
        QVERIFY(db.commit());
    }
    // The dbstat table, which SQLite must be built with, lists the pages of a table. Sorting by
    // path puts the leaves in the order in which a scan meets them; inner pages are left out
    // because damage there could cut off many leaves at once.
    const QStringList pages =
        firstColumn(path, "SELECT pageno FROM dbstat WHERE name = 'CArrangeSeat' AND pagetype = 'leaf' ORDER BY path");
    // With at least five leaves the middle one has intact leaves on both sides, so the load can
    // succeed in part.
    QVERIFY2(pages.size() > 4, qPrintable(pages.join(',')));
    const QStringList pageSize = firstColumn(path, "PRAGMA page_size");
    QCOMPARE(pageSize.size(), 1);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so page 7 of 4096 bytes would start at 6 * 4096 = 24576.
        QVERIFY(file.seek((pages.at(pages.size() / 2).toLongLong() - 1) * pageSize.first().toLongLong()));
        // Overwrites the start of the page, where its type is kept, with a value that isn't a page
        // type, so SQLite reports an error on reaching it. The file closes at the end of the
        // block, which puts the bytes on disk before the load.
        file.write(QByteArray(64, '\xff'));
    }
    g_itemIdCounter = 1;
    CDatabaseProject db(path);
    const QList<CArrangeView*> views = db.loadScenes();
    QCOMPARE(views.size(), 1);
    CArrangeScene* scene = views.first()->arrangeScene();
    db.loadSceneItems(scene);
    const QList<CArrangeSeat*> seats = seatsOf(scene);
    // No seats would mean that the error threw away the good rows; 2000 would mean that the damage
    // was never met.
    QVERIFY2(seats.size() > 0 && seats.size() < stored, qPrintable(QString::number(seats.size())));
    // The seats must be 1, 2, 3 and so on with no gap: the rows before the damage and nothing from
    // behind it.
    for (int i = 0; i < seats.size(); ++i)
        QCOMPARE(seats.at(i)->m_nItemId, i + 1);
    // The one item more is the rectangle, read from another table after or before the failed one
    // without loss.
    QCOMPARE(scene->items().size(), seats.size() + 1);
    qDeleteAll(views);
}

// Supplies a main with an application object, which graphics items and fonts need.
QTEST_MAIN(TestStoredSeatRows)
#include "tst_storedseatrows.moc"
