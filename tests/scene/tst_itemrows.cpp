/*
 * Saves one item of each kind into an SQLite file and compares the table contents with expected
 * rows. A kind string ties the parts together: the data method names it with its tables and row
 * templates, makeItem builds the item for it, and dumpRows reads the tables back as text. The
 * templates are filled in just before the comparison, since the item id is known only once the
 * item exists. The item is then taken off the scene and saved once more. A new kind needs a branch
 * in makeItem under the same string as in the data.
 */
#include "scene/CArrangeColumn.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeEllipse.h"
#include "scene/CArrangeHostItem.h"
#include "scene/CArrangePDF.h"
#include "scene/CArrangePixmap.h"
#include "scene/CArrangePrjPie.h"
#include "scene/CArrangeRect.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeStaticText.h"
#include "scene/CArrangeText.h"
#include "scene/CFindData.h"
#include "scene/SceneGlobals.h"
#include "support/SceneTestSupport.h"
#include "support/TestHelpers.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The rows every item class writes, byte for byte as SQLite keeps them: the
// tables are the program's own, declared with the type words stored project
// files carry, so a value of the wrong kind shows up as a different storage class.
namespace {

// The flags end up in the row as 1 or 0 after the point size, in the order bold, italic,
// underline: (true, false, true) gives 12, 1, 0, 1.
QFont rowFont(bool bold, bool italic, bool underline)
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(12);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Shared by rectangle, ellipse, pie and column. The numbers differ from one another so that two
// swapped columns would show, and width 70.5 against height 40 covers a fraction as well as a
// whole number. The pie and column rows have no fill columns, so the last two settings do not
// appear there.
void giveShapeLook(CArrangeShape* shape)
{
    shape->setWidth(70.5);
    shape->setHeight(40);
    shape->m_borderColor = QColor(10, 20, 30, 40); // alpha not stored
    shape->m_nBorderStyle = Qt::DashLine;
    shape->m_nBorderOpacity = 128;
    shape->m_nBorderSize = 4;
    // Stored as opaque: 0xFFC86432 is 4291322930. The 77 appears only in the opacity column that
    // follows.
    shape->m_fillColor = QColor(200, 100, 50, 77);
    shape->m_nFillOpacity = 77;
}

// Makes an item of the named kind with distinctive settings on the scene.
CArrangeItem* makeItem(const QString& kind, CArrangeScene& scene)
{
    // Stays null when no branch knows the kind; the caller checks for that.
    CArrangeItem* item = nullptr;
    if (kind == QLatin1String("seat")) {
        auto* seat = new CArrangeSeat;
        seat->m_nSeatId = 7;
        seat->m_nDisplayMode = SEAT_DISPLAY_SIGN;
        seat->setWidth(60.5);
        seat->setHeight(40);
        item = seat;
    } else if (kind == QLatin1String("rect") || kind == QLatin1String("ellipse")) {
        CArrangeShape* shape = kind == QLatin1String("rect") ? static_cast<CArrangeShape*>(new CArrangeRect)
                                                             : static_cast<CArrangeShape*>(new CArrangeEllipse);
        giveShapeLook(shape);
        item = shape;
    } else if (kind == QLatin1String("static text")) {
        auto* text = new CArrangeStaticText;
        // SQLite's quote() doubles the apostrophe and keeps the line break, so this text is
        // expected as one value spanning two lines.
        text->m_strText = QStringLiteral("Hall\nA'1");
        text->m_fillColor = QColor(1, 2, 3, 4);
        // Unlike the colour's alpha of 4, so the 99 in the row can only come from this field.
        text->m_nFillOpacity = 99;
        text->m_font = rowFont(true, false, true);
        text->setWidth(33.5);
        text->setHeight(21);
        item = text;
    } else if (kind == QLatin1String("dynamic text")) {
        auto* text = new CArrangeDynamicText;
        text->m_strText = QStringLiteral("Voted");
        text->m_strDynamicText = QStringLiteral("17");
        text->m_nDynamicType = 5;
        text->m_fillColor = QColor(0, 0, 255);
        text->m_nFillOpacity = 200;
        text->m_font = rowFont(false, true, false);
        text->setWidth(80);
        text->setHeight(20.5);
        item = text;
    } else if (kind == QLatin1String("pie")) {
        auto* pie = new CArrangePrjPie;
        giveShapeLook(pie);
        // A new pie already has slices, five of them in the defaults row, so they go first to
        // leave just the two below.
        pie->m_sliceList.clear();
        // The row order differs from this one: colour first, then the value. Here the alpha is
        // kept, so 0x80FF0000 is stored as 2164195328.
        pie->m_sliceList.append({3, QColor(255, 0, 0, 128), QStringLiteral("red"), 7, QStringLiteral("Affirmative Vote")});
        pie->m_sliceList.append({0, QColor(0, 0, 255), QStringLiteral("blue"), 9, QStringLiteral("Veto")});
        item = pie;
    } else if (kind == QLatin1String("column")) {
        auto* column = new CArrangeColumn;
        giveShapeLook(column);
        column->m_nMaxNum = 80;
        column->m_barList.clear();
        // A bar lists its value last, yet the row has it straight after the colour: 0x40008000 is
        // stored as 1073774592, then 12.
        column->m_barList.append({QColor(0, 128, 0, 64), QStringLiteral("green"), 2, QStringLiteral("Signed-in"), 12});
        column->m_barList.append({QColor(255, 255, 0), QStringLiteral("yellow"), 3, QStringLiteral("Absent"), 0});
        item = column;
    } else if (kind == QLatin1String("column, defaults")) {
        auto* column = new CArrangeColumn;
        column->m_barList[1].m_color = QColor(0, 0, 255, 128);
        column->m_barList[1].m_nValue = 80;
        column->m_nMaxNum = 0;
        item = column;
    } else if (kind == QLatin1String("pie, defaults")) {
        auto* pie = new CArrangePrjPie;
        pie->m_sliceList[4].m_nValue = 6;
        item = pie;
    } else if (kind == QLatin1String("picture, quoted path")) {
        auto* picture = new CArrangePixmap;
        // The apostrophe, double quotes and semicolon must reach the table as plain text; spliced
        // into an SQL string, the apostrophe would end the value early.
        picture->m_strPicturePath = g_strImageDir + QStringLiteral("it's \"quoted\"; DROP TABLE x.png");
        item = picture;
    } else if (kind == QLatin1String("name screen, text like SQL")) {
        auto* text = new CArrangeText;
        text->m_nBoxCount = 3;
        // Here the width is set after the box count, in the other name screen before it; both must
        // be stored as 3 * 48 = 144.
        text->setWidth(999);
        text->m_strText = QStringLiteral("O'Brien; DROP TABLE CArrangeText");
        text->m_bBold = true;
        text->m_nPointSize = 12;
        item = text;
    } else if (kind == QLatin1String("static text, bold italic")) {
        auto* text = new CArrangeStaticText;
        text->m_strText = QStringLiteral("主席台\nChair");
        text->m_fillColor = QColor(0, 0, 255, 200);
        text->m_nFillOpacity = 90;
        text->m_font.setBold(true);
        text->m_font.setItalic(true);
        text->setWidth(33.5);
        text->setHeight(21);
        item = text;
    } else if (kind == QLatin1String("static text in pixels")) {
        auto* text = new CArrangeStaticText;
        text->m_strText = QStringLiteral("主席台\nChair");
        text->m_fillColor = QColor(0, 0, 255, 200);
        text->m_nFillOpacity = 90;
        QFont font(QStringLiteral("宋体"));
        // Once a pixel size is set, QFont::pointSize() returns -1, and that is the value expected
        // in the size column.
        font.setPixelSize(20);
        font.setItalic(true);
        text->m_font = font;
        text->setWidth(33.5);
        text->setHeight(21);
        item = text;
    } else if (kind == QLatin1String("picture")) {
        auto* picture = new CArrangePixmap;
        picture->m_strPicturePath = QStringLiteral("C:\\kel\\Project\\Image\\logo(1).png");
        picture->setWidth(150.9);
        picture->setHeight(100);
        item = picture;
    } else if (kind == QLatin1String("name screen")) {
        auto* text = new CArrangeText;
        text->setWidth(10); // ignored: the screen is 48 per box
        text->m_strText = QStringLiteral("Chair");
        text->m_strFamily = QStringLiteral("宋体");
        text->m_bBold = true;
        text->m_nPointSize = 14;
        text->m_nBoxCount = 3;
        text->m_strIP = QStringLiteral("127.0.0.9");
        text->m_strMac = QStringLiteral("00:11:22:33:44:55");
        item = text;
    } else if (kind == QLatin1String("host")) {
        auto* host = new CArrangeHostItem;
        host->setWidth(80.6);
        host->setHeight(40.2);
        item = host;
    } else if (kind == QLatin1String("pdf")) {
        auto* pdf = new CArrangePDF;
        pdf->m_nPage = 4;
        pdf->m_strPdfFile = QStringLiteral("/tmp/agenda.pdf");
        item = pdf;
    }
    if (item) {
        scene.addItem(item);
        item->setPos(12.5, 34);
    }
    return item;
}

// Every row of a table, each value as SQLite's quote() gives it, so the
// storage class is part of what is compared (5 and 5.0 differ).
QStringList dumpRows(QSqlDatabase& db, const QString& table)
{
    QSqlQuery columns(db);
    QStringList names;
    // A failure is returned as a row of its own, so the comparison fails and prints the cause
    // instead of an empty list.
    if (!columns.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return {QStringLiteral("no table ") + table};
    // Column 1 of table_info is the column name. Each name goes into the SELECT as it stands,
    // wrapped in quote(), so it must be a plain identifier.
    while (columns.next())
        names << QStringLiteral("quote(%1)").arg(columns.value(1).toString());
    QSqlQuery rows(db);
    // SQLite promises no row order without ORDER BY, and slice and bar rows are compared by
    // position.
    if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(names.join(QStringLiteral(", ")), table)))
        return {QStringLiteral("cannot read ") + table};
    QStringList out;
    while (rows.next()) {
        QStringList values;
        for (int i = 0; i < names.size(); ++i)
            values << rows.value(i).toString();
        out << values.join(QStringLiteral(", "));
    }
    return out;
}

}

class TestItemRows : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initScene(m_dir);
        // The default bar and slice kinds carry their English names.
        g_nLanguage = 1;
        // Must follow the language setting and precede the first item, because default bars and
        // slices are expected to be named Total Attendance.
        CFindData::initTypeNames();
    }

    void rowsOfEveryItemClass_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tables");
        // %1 is the item id, %2 the scene id, %I the image folder.
        QTest::addColumn<QStringList>("rows");
        // Saved this often; a second save replaces the item's own row.
        QTest::addColumn<int>("saves");

        QTest::newRow("seat") << "seat" << QStringList{"CArrangeSeat"}
                              << QStringList{"%1, 7, 12.5, 34.0, 60.5, 40.0, 3, %2"} << 1;
        QTest::newRow("rectangle") << "rect" << QStringList{"CArrangeRect"}
                                   << QStringList{"%1, 12.5, 34.0, 70.5, 40.0, 4278850590, 2, 128, 4, 4291322930, 77, %2"} << 1;
        QTest::newRow("ellipse") << "ellipse" << QStringList{"CArrangeEllipse"}
                                 << QStringList{"%1, 12.5, 34.0, 70.5, 40.0, 4278850590, 2, 128, 4, 4291322930, 77, %2"} << 1;
        QTest::newRow("static text")
            << "static text" << QStringList{"CArrangeStaticText"}
            << QStringList{"%1, 12.5, 34.0, 33.5, 21.0, 4278256131, 99, 'Hall\nA''1', '宋体', 12, 1, 0, 1, %2"} << 1;
        QTest::newRow("dynamic text")
            << "dynamic text" << QStringList{"CArrangeDynamicText"}
            << QStringList{"%1, 12.5, 34.0, 80.0, 20.5, 4278190335, 200, 5, 'Voted', '17', '宋体', 12, 0, 1, 0, %2"} << 1;
        // Expected rows run table by table, in the order of the table list: the pie itself, then a
        // row per slice in list order under the same item id.
        QTest::newRow("pie") << "pie" << QStringList{"CArrangePrjPie", "PrjPieScene"}
                             << QStringList{"%1, 12.5, 34.0, 70.5, 40.0, 4278850590, 2, 128, 4, %2",
                                            "%1, 2164195328, 3, 'red', 7, 'Affirmative Vote'",
                                            "%1, 4278190335, 0, 'blue', 9, 'Veto'"} << 1;
        QTest::newRow("column") << "column" << QStringList{"CArrangeColumn", "ColumnScene"}
                                << QStringList{"%1, 12.5, 34.0, 70.5, 40.0, 4278850590, 2, 128, 4, 80, %2",
                                               "%1, 1073774592, 12, 'green', 2, 'Signed-in'",
                                               "%1, 4294967040, 0, 'yellow', 3, 'Absent'"} << 1;
        QTest::newRow("picture") << "picture" << QStringList{"CArrangePixmap"}
                                 << QStringList{"%1, 12.5, 34.0, 150.9, 100.0, 'C:\\kel\\Project\\Image\\logo(1).png', %2"} << 1;
        QTest::newRow("name screen") << "name screen" << QStringList{"CArrangeText"}
                                     << QStringList{"%1, 12.5, 34.0, 144.0, 48.0, '127.0.0.9', 3, 'Chair', '宋体', 1, 0, 14, %2, "
                                                    "'00:11:22:33:44:55'"} << 1;
        QTest::newRow("host") << "host" << QStringList{"CArrangeHost"}
                              << QStringList{"%1, 12.5, 34.0, 80.6, 40.2, %2"} << 1;
        // The file name set in makeItem has no column here, and 300 by 500 is the size a new item
        // has. Whole numbers come back as integers, 34 rather than the 34.0 of the other tables,
        // while 12.5 stays a fraction.
        QTest::newRow("pdf") << "pdf" << QStringList{"CArrangePDF"} << QStringList{"%1, 12.5, 34, 300, 500, 4, %2"} << 1;

        // Defaults and the values tests of the single items wrote before.
        QTest::newRow("seat saved twice") << "seat" << QStringList{"CArrangeSeat"}
                                          << QStringList{"%1, 7, 12.5, 34.0, 60.5, 40.0, 3, %2"} << 2;
        QTest::newRow("rectangle saved twice")
            << "rect" << QStringList{"CArrangeRect"}
            << QStringList{"%1, 12.5, 34.0, 70.5, 40.0, 4278850590, 2, 128, 4, 4291322930, 77, %2"} << 2;
        // A new column has three bars in red, blue and yellow. The blue one was made half
        // transparent, 0x800000FF or 2147483903, and given the value 80, which is stored although
        // the maximum is 0.
        QTest::newRow("column, defaults")
            << "column, defaults" << QStringList{"CArrangeColumn", "ColumnScene"}
            << QStringList{"%1, 12.5, 34.0, 100.0, 100.0, 4278255360, 1, 255, 2, 0, %2",
                           "%1, 4294901760, 0, 'red', 0, 'Total Attendance'",
                           "%1, 2147483903, 80, 'blue', 0, 'Total Attendance'",
                           "%1, 4294967040, 0, 'yellow', 0, 'Total Attendance'"}
            << 1;
        QTest::newRow("pie, defaults") << "pie, defaults" << QStringList{"CArrangePrjPie", "PrjPieScene"}
                                       << QStringList{"%1, 12.5, 34.0, 100.0, 100.0, 4278255360, 1, 255, 2, %2",
                                                      "%1, 4294901760, 0, 'red', 0, 'Total Attendance'",
                                                      "%1, 4278190335, 0, 'blue', 0, 'Total Attendance'",
                                                      "%1, 4278222848, 0, 'green', 0, 'Total Attendance'",
                                                      "%1, 4294944000, 0, 'orange', 0, 'Total Attendance'",
                                                      "%1, 4294967040, 6, 'yellow', 0, 'Total Attendance'"}
                                       << 1;
        QTest::newRow("picture, quoted path, saved twice")
            << "picture, quoted path" << QStringList{"CArrangePixmap"}
            << QStringList{"%1, 12.5, 34.0, 100.0, 100.0, '%Iit''s \"quoted\"; DROP TABLE x.png', %2"} << 2;
        // makeItem sets neither the family nor the two address fields for this kind, so the row
        // also fixes their defaults.
        QTest::newRow("name screen, text like SQL")
            << "name screen, text like SQL" << QStringList{"CArrangeText"}
            << QStringList{"%1, 12.5, 34.0, 144.0, 48.0, '192.168.1.254', 3, 'O''Brien; DROP TABLE CArrangeText', "
                           "'宋体', 1, 0, 12, %2, 'FF:FF:FF:FF:FF:FF'"}
            << 1;
        // The default font of 30 points, bold and italic.
        QTest::newRow("static text, bold italic")
            << "static text, bold italic" << QStringList{"CArrangeStaticText"}
            << QStringList{"%1, 12.5, 34.0, 33.5, 21.0, 4278190335, 90, '主席台\nChair', '宋体', 30, 1, 1, 0, %2"} << 1;
        // A size in pixels is stored as -1; a normal weight never as bold.
        QTest::newRow("static text in pixels")
            << "static text in pixels" << QStringList{"CArrangeStaticText"}
            << QStringList{"%1, 12.5, 34.0, 33.5, 21.0, 4278190335, 90, '主席台\nChair', '宋体', -1, 0, 1, 0, %2"} << 1;
    }

    void rowsOfEveryItemClass()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, rows);
        QFETCH(int, saves);

        const QString connection = QStringLiteral("itemrows");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            // Named after the data row, so the rows saved for one case never turn up in the next.
            db.setDatabaseName(m_dir.filePath(QStringLiteral("rows-%1.db").arg(QTest::currentDataTag())));
            QVERIFY(db.open());
            QSqlQuery query(db);
            KelTest::createProjectTables(db);

            CArrangeScene scene;
            // Not 0, so a row saved on the scene cannot look like one that carries the id used off
            // it.
            scene.m_nSceneId = 41;
            CArrangeItem* item = makeItem(kind, scene);
            QVERIFY(item);
            item->save(nullptr); // writes nothing
            for (int i = 0; i < saves; ++i)
                item->save(&query);

            QStringList expected;
            // The values go in as they are; an image folder with an apostrophe would not match,
            // because quote() doubles it in the row.
            for (const QString& row : rows)
                expected << QString(row)
                                .replace(QLatin1String("%1"), QString::number(item->m_nItemId))
                                .replace(QLatin1String("%2"), QString::number(scene.m_nSceneId))
                                .replace(QLatin1String("%I"), g_strImageDir);
            QStringList written;
            for (const QString& table : tables)
                written << dumpRows(db, table);
            // Row count and order are compared as well, so a leftover or doubled row fails too.
            QCOMPARE(written, expected);

            // Off any scene a row carries scene id 0.
            scene.removeItem(item);
            // removeItem hands the item back to the caller, so it needs an owner here; the scene
            // no longer deletes it.
            std::unique_ptr<CArrangeItem> owned(item);
            // The SELECT below has no condition, so the earlier row is removed first and only the
            // new one can be read.
            QVERIFY(query.exec(QStringLiteral("DELETE FROM %1").arg(tables.first())));
            item->save(&query);
            QVERIFY(query.exec(QStringLiteral("SELECT * FROM %1").arg(tables.first())));
            QVERIFY(query.next());
            QCOMPARE(query.value(query.record().count() - 1).toInt(), 0);
            QCOMPARE(query.value(0).toInt(), item->m_nItemId);
        }
        // Runs after the block has destroyed the database handle and the queries, since Qt warns
        // about a connection still in use and such queries stop working.
        QSqlDatabase::removeDatabase(connection);
    }
};

QTEST_MAIN(TestItemRows)
#include "tst_itemrows.moc"
