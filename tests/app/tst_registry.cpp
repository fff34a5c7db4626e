// What the subsystems register once the global objects exist: a command for
// every menu entry and settings row of the scene, and the item classes the
// scene makes and loads without knowing them.

#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "properties/PropertySeams.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/ItemFactory.h"
#include "scene/SceneCommands.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Checks that setting up the globals has filled the registries through which the scene reaches the
// other subsystems. After initTestCase() has done that setup, the tests ask the registries
// directly: whether each command and settings row has its handler, and whether the item factory
// can make and load items by class name. Several tests also try a name with "X" added, so a
// factory that accepted anything would fail. The registrations are shared by the whole run, while
// scenes, items and databases are made anew in the tests that need them.
class TestRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    void everyCommandIsRegistered()
    {
        // Collects the numbers first, so that one failure lists every command that is missing.
        QStringList missing;
        for (int c = 0; c < int(ESceneCommand::Count); ++c) {
            if (!SceneCommands::hasCommand(ESceneCommand(c)))
                missing << QString::number(c);
        }
        QCOMPARE(missing, QStringList());
    }

    // Every settings row the panel offers has its action, as the panel asks.
    void everySettingsRowHasItsAction()
    {
        const QList<int> kinds = SceneCommands::settingsKinds();
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!kinds.isEmpty());
        for (int kind : kinds)
            QVERIFY2(PropertySeams::hasSettingsOpener(kind), qPrintable(QString::number(kind)));
    }

    void factoryMakesEachClass_data()
    {
        QTest::addColumn<QString>("className");
        for (const char* name : {"CArrangeKBCamera", "CArrangeKBProjection", "CArrangeKBDvd", "CArrangeBtnEllipse",
                                 "CArrangeBtnRect", "CArrangeBtnPixmap"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void factoryMakesEachClass()
    {
        QFETCH(QString, className);
        // The test owns the item, since it is not added to a scene.
        std::unique_ptr<CArrangeItem> item(ItemFactory::create(className));
        QVERIFY(item);
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        QVERIFY(!ItemFactory::create(className + QStringLiteral("X")));
    }

    void keypadsAreAddedCentred_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("className");
        QTest::newRow("camera") << 0 << "CArrangeKBCamera";
        QTest::newRow("projector") << 1 << "CArrangeKBProjection";
        QTest::newRow("DVD") << 2 << "CArrangeKBDvd";
    }

    void keypadsAreAddedCentred()
    {
        QFETCH(int, which);
        QFETCH(QString, className);
        CArrangeScene scene;
        const QPointF at(500, 400);
        CArrangeItem* item = which == 0 ? scene.addKBCamera(at) : which == 1 ? scene.addKBProjection(at) : scene.addKBDvd(at);
        QVERIFY(item);
        QCOMPARE(QString::fromLatin1(item->metaObject()->className()), className);
        // The scene owns the item from here on, so the test does not delete it.
        QCOMPARE(item->scene(), &scene);
        // The given point is the item's centre, not its corner: an item 200 by 100 would have its
        // position at (400, 350).
        QCOMPARE(item->pos() + QPointF(item->width() / 2, item->height() / 2), at);
    }

    // The project loader finds a reader for every table of these classes.
    void everyTableHasItsReader_data()
    {
        QTest::addColumn<QString>("table");
        for (const char* table : {"CArrangeKBCamera", "CArrangeKBProjection", "CArrangeKBDvd", "CArrangeBtnEllipse",
                                  "CArrangeBtnRect", "CArrangeBtnPixmap", "CmdMacroList", "CArrangeSign",
                                  "CArrangeVote"})
            QTest::newRow(table) << QString::fromLatin1(table);
    }

    void everyTableHasItsReader()
    {
        QFETCH(QString, table);
        // Each row uses its own connection name, so the rows do not replace one another's
        // connection.
        const QString name = QStringLiteral("registry-") + table;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // A private, empty database that lives only as long as its connection.
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            CArrangeScene scene;
            QList<CArrangeItem*> loaded;
            // The tables are missing: the reader runs and loads nothing.
            QVERIFY(ItemFactory::loadTable(table, &query, &scene, &loaded));
            QVERIFY(loaded.isEmpty());
            QVERIFY(scene.items().isEmpty());
            QVERIFY(!ItemFactory::loadTable(table + QStringLiteral("X"), &query, &scene, &loaded));
        }
        // Called outside the block because the database object and the query must be gone first;
        // Qt warns if a connection is removed while still in use.
        QSqlDatabase::removeDatabase(name);
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
