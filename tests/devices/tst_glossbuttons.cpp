// The rectangle and ellipse design buttons share their construction and
// their row writing; each keeps its own size, table and column prefix.

#include "support/SceneTestSupport.h"
#include "support/TestHelpers.h"

#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnRect.h"
#include "scene/ArrangeTypes.h"
#include "scene/CArrangeScene.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// An unknown kind gives null, which eachKeepsItsOwnDefaults checks for before it uses the button.
// The caller owns the result: that test keeps it in a unique_ptr, while the row test hands it to a
// scene.
CArrangeDesignButton* makeButton(const QString& kind)
{
    if (kind == QLatin1String("rect"))
        return new CArrangeBtnRect;
    if (kind == QLatin1String("ellipse"))
        return new CArrangeBtnEllipse;
    return nullptr;
}

// The rows of a table, oldest first; a value SQLite holds as text is quoted,
// so '128' and 128 differ.
QStringList rowsOf(QSqlDatabase& db, const QString& table)
{
    // The query runs on the caller's connection, because the in-memory project exists on that
    // connection alone.
    QSqlQuery q(db);
    // A table that cannot be read gives one line naming it instead of an empty list. A missing
    // table therefore can't pass for an empty one when a test expects no rows.
    if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
        return {QStringLiteral("cannot read ") + table};
    QStringList out;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            // The column's actual type decides on the quotes, not the look of its value: a text
            // opacity stored as text comes out as '128', a border opacity stored as a number as
            // 128.
            values << (v.typeId() == QMetaType::QString ? QStringLiteral("'%1'").arg(v.toString()) : v.toString());
        }
        out << values.join(QStringLiteral(", "));
    }
    return out;
}

} // namespace

// Both tests are data driven and take the button class from a kind string, so the same checks run
// on the rectangle and the ellipse. The defaults test looks at a button outside a scene; the row
// test saves one from a scene into an SQLite project in memory and reads the tables back as text.
class TestGlossButtons : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initScene(m_dir);
    }

    void eachKeepsItsOwnDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("height");
        // Height is the only default that differs between the two: 100 x 50 against 100 x 100.
        QTest::newRow("rectangle button") << "rect" << 50.0;
        QTest::newRow("ellipse button") << "ellipse" << 100.0;
    }

    void eachKeepsItsOwnDefaults()
    {
        QFETCH(QString, kind);
        QFETCH(double, height);
        std::unique_ptr<CArrangeDesignButton> b(makeButton(kind));
        QVERIFY(b);
        QCOMPARE(b->boundingRect(), QRectF(0, 0, 100, height));
        QCOMPARE(b->m_strText, QStringLiteral("Button"));
        QCOMPARE(b->zValue(), 0.0);
        QCOMPARE(b->m_nType, int(ITEM_DESIGNBUTTON));
        // The property number goes into the failure message, since one loop covers five
        // properties.
        for (int prop : {PROP_BUTTONTEXT, PROP_BUTTONFONT, PROP_CMDLIST, PROP_BUTTONTEXTCOLOR, PROP_FRAME})
            QVERIFY2(b->m_propertyMask[prop], qPrintable(QString::number(prop)));
        QVERIFY(!b->m_propertyMask[PROP_DYNAMICTYPE]);
        QVERIFY(!b->m_propertyMask[PROP_BUTTONPICTURE]);
    }

    // One row in the button's own table with its own prefix, then its macro
    // rows; a row that cannot be written writes no macro rows.
    void rowAndMacroRowsGoToTheButtonsOwnTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("otherTable");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("macroRows");

        // Border 0xFF0A141E, fill 0xFFC86432, text colour 0xFF0A141E; the
        // text opacity goes into a VCHAR column and is kept as text.
        const QString row = QStringLiteral("%1, 12.5, 34, 70.5, 40, 4278850590, 2, 128, 4, 4291322930, 77, "
                                           "'Lights', '宋体', 12, 1, 1, 0, 4278850590, '128', 41");
        // After the item id come the macro's text, its number and its place in the list: {5, "A"}
        // at place 0 becomes 'A', 5, 0. Swapping the macros in the list would change the last
        // column.
        const QStringList macros{QStringLiteral("%1, 'A', 5, 0"), QStringLiteral("%1, 'B', 0, 1")};
        QTest::newRow("rectangle button") << "rect" << "CArrangeBtnRect" << "CArrangeBtnEllipse" << true
                                          << QStringList{row} << macros;
        QTest::newRow("ellipse button") << "ellipse" << "CArrangeBtnEllipse" << "CArrangeBtnRect" << true
                                        << QStringList{row} << macros;
        // Without the button's own table its insert must fail. The macro table does exist here, so
        // the empty macro list shows that the failure itself held the macro rows back.
        QTest::newRow("rectangle button, no table") << "rect" << "CArrangeBtnRect" << "CArrangeBtnEllipse" << false
                                                    << QStringList{} << QStringList{};
        QTest::newRow("ellipse button, no table") << "ellipse" << "CArrangeBtnEllipse" << "CArrangeBtnRect" << false
                                                  << QStringList{} << QStringList{};
    }

    void rowAndMacroRowsGoToTheButtonsOwnTable()
    {
        QFETCH(bool, withTable);
        QFETCH(QString, otherTable);
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QStringList, macroRows);
        QFETCH(QStringList, rows);

        // A fresh project in memory for each row: every table, or all but
        // the button's own.
        const QString connection = QStringLiteral("glossbuttons");
        {
            // The inner block ends the life of the database handle and the query before
            // removeDatabase runs; Qt warns about a connection that is still in use when it is
            // removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            KelTest::createProjectTables(db, withTable ? QStringList()
                                                       : QStringList{QStringLiteral("CmdMacroList"), otherTable});
            QSqlQuery query(db);

            CArrangeScene scene;
            // This id is expected back as the last column of the button's row.
            scene.m_nSceneId = 41;
            CArrangeDesignButton* b = makeButton(kind);
            // From here on the scene owns the button and deletes it when the block ends.
            scene.addItem(b);
            b->setPos(12.5, 34);
            b->setWidth(70.5);
            b->setHeight(40);
            b->setBorderColor(QColor(10, 20, 30, 40)); // alpha not stored
            b->setBorderStyle(Qt::DashLine);
            b->setBorderOpacity(128);
            b->setBorderSize(4);
            // The alpha of 77 shows up only in the opacity column; the colour itself is stored
            // opaque, as 4291322930.
            b->m_fillColor = QColor(200, 100, 50, 77);
            b->m_nFillOpacity = 77;
            b->m_strText = QStringLiteral("Lights");
            b->m_font = QFont(QStringLiteral("宋体"), 12);
            b->m_font.setBold(true);
            b->m_font.setItalic(true);
            b->m_textColor = QColor(10, 20, 30);
            b->m_nTextOpacity = 128;
            b->m_listMacro = {{5, QStringLiteral("A")}, {0, QStringLiteral("B")}};

            b->save(nullptr); // writes nothing
            b->save(&query);

            // The id is known only once the button exists, so the expected rows carry %1 until
            // this point.
            const QString id = QString::number(b->m_nItemId);
            QStringList expected;
            // The copy is needed because replace edits its string in place and the list entries
            // are const.
            for (const QString& r : qAsConst(rows))
                expected << QString(r).replace(QLatin1String("%1"), id);
            QStringList expectedMacros;
            for (const QString& r : qAsConst(macroRows))
                expectedMacros << QString(r).replace(QLatin1String("%1"), id);
            // In the rows without a table there is nothing to compare, and rowsOf would return its
            // "cannot read" line.
            if (withTable)
                QCOMPARE(rowsOf(db, table), expected);
            // The other button's table exists in every row of the data and must stay empty, which
            // catches a save that uses the wrong table name.
            QCOMPARE(rowsOf(db, otherTable), QStringList());
            QCOMPARE(rowsOf(db, QStringLiteral("CmdMacroList")), expectedMacros);
        }
        QSqlDatabase::removeDatabase(connection);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestGlossButtons)
#include "tst_glossbuttons.moc"
