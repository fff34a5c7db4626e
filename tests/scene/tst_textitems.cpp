/*
 * Checks how text items compute their size, how they are copied and saved, and which figure a
 * dynamic text shows. Size and figure are brought up to date by painting, so tests that change a
 * field call paintItem before they look at the result. The figure depends on three globals: the
 * user mode, the result scene and the sign-in count. cleanup() resets them after each test,
 * because scenes are locals that end with their test.
 */
#include "app/CUserMgr.h"
#include "app/Globals.h"
#include "meeting/CSignOpt.h"
#include "scene/CArrangeDynamicText.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeStaticText.h"
#include "support/ItemTestHelpers.h"
#include "support/KelTestSupport.h"
#include "support/TestHelpers.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Static and dynamic text items: sizing, copies, live figures and rows.
class TestTextItems : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One named connection kept open for the whole run, apart from the default connection that
    // other code may use.
    QSqlDatabase m_db;

    // The program's own tables, emptied.
    void createTables(QSqlQuery& query)
    {
        // Dropping the tables first also removes rows of an earlier call, so a test can expect its
        // own row to come first.
        QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS CArrangeStaticText")));
        QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS CArrangeDynamicText")));
        KelTest::createProjectTables(m_db, {QStringLiteral("CArrangeStaticText"), QStringLiteral("CArrangeDynamicText")});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Items and the globals that cleanup() resets rely on this, so it runs before anything
        // else.
        KelTest::initGlobals(m_dir);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("texts"));
        m_db.setDatabaseName(m_dir.filePath(QStringLiteral("texts.db")));
        QVERIFY(m_db.open());
    }
    void cleanup()
    {
        g_pUserMgr->m_nCurrentMode = USER_PROJECT;
        // The scene it pointed to was a local of the test and no longer exists.
        g_pResultScene = nullptr;
        g_pSignOpt->signedCount = 0;
    }
    void cleanupTestCase()
    {
        m_db.close();
        // The order matters: Qt warns about a connection that is still in use when an object
        // refers to it, so the member is replaced by an empty one before the name is removed.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("texts"));
    }

    // A monospaced font whose figures are known: each character advances
    // 1233/2048 em and a line is 2384/2048 em high, so at 20 pixels 12.04
    // and 23.3 pixels. Sizes may round to whole pixels, hence the tolerance.
    static QFont monoFont()
    {
        // QtTest runs only slots that return nothing and take no arguments, so this function and
        // near() are not taken for tests.
        QFont f(QStringLiteral("DejaVu Sans Mono"));
        f.setPixelSize(20);
        return f;
    }
    static bool near(double value, double expected, double slack)
    {
        // Both limits count as near, so a slack of 1 around 23.3 accepts 22.3 to 24.3.
        return value >= expected - slack && value <= expected + slack;
    }

    void newStaticText()
    {
        CArrangeStaticText text;
        QCOMPARE(text.m_strText, QStringLiteral("StaticText"));
        QCOMPARE(text.m_fillColor, QColor(255, 0, 0, 255));
        QCOMPARE(text.m_font.family(), QStringLiteral("宋体"));
        // A new item has a size before it is first painted, which placing it by its centre relies
        // on.
        QVERIFY(text.width() > 0 && text.height() > 0);
        // In a font of known metrics the size is plain arithmetic: ten
        // characters, one line.
        text.m_font = monoFont();
        // The font was changed as a plain field, which doesn't update the size; painting does.
        KelTest::paintItem(&text);
        // Ten characters of 12.04 make 120.4 pixels, so 119.4 to 121.4 passes.
        QVERIFY2(near(text.width(), 10 * 12.04, 1), qPrintable(QString::number(text.width())));
        QVERIFY2(near(text.height(), 23.3, 1), qPrintable(QString::number(text.height())));
        // Kind, properties and flags: tst_itemdefaults.
        QVERIFY(!text.isOnResizeHandle(QPointF(text.width() - 2, text.height() - 2)));
    }

    void sizeFollowsTheText_data()
    {
        QTest::addColumn<QString>("text");
        // The line whose advance becomes the width. It is the line with the most characters, not
        // the one that measures widest.
        QTest::addColumn<QString>("widest");
        // Height as a multiple of the font height: 1.0 for a single line, otherwise 1.2 for each
        // line, so two lines give 2.4 and three give 3.6.
        QTest::addColumn<double>("lineFactor");
        QTest::newRow("empty") << QString() << QString() << 1.0;
        QTest::newRow("one line") << "Hall A" << "Hall A" << 1.0;
        // The line feed opens a second, empty line that counts for the height.
        QTest::newRow("trailing line feed") << "abc\n" << "abc" << 2.4;
        QTest::newRow("equal lengths: the first wins") << "iii\nWWW" << "iii" << 2.4;
        // Three narrow letters beat two wide ones because characters are counted. Measuring each
        // line instead would change the width of existing items.
        QTest::newRow("most characters, not widest") << "WW\niii" << "iii" << 2.4;
        QTest::newRow("three lines") << "a\nbb\nc" << "bb" << 3.6;
        // Only the line feed separates lines. The carriage return stays as the third character of
        // the first line, which then ties with "abc" and wins by coming first.
        QTest::newRow("carriage returns are characters") << "ab\r\nabc" << "ab\r" << 2.4;
        QTest::newRow("empty lines count") << "\n\n" << "" << 3.6;
    }
    void sizeFollowsTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, widest);
        QFETCH(double, lineFactor);
        CArrangeStaticText item;
        item.m_strText = text;
        KelTest::paintItem(&item);
        // Taken from the item's own font, so the comparison below holds whichever font the system
        // puts in place of a missing one.
        const QFontMetricsF fm(item.m_font);
        QCOMPARE(item.width(), fm.horizontalAdvance(widest));
        QCOMPARE(item.height(), fm.height() * lineFactor);
        QCOMPARE(item.boundingRect(), QRectF(0, 0, item.width(), item.height()));
    }

    void staticCopiesAndRows()
    {
        CArrangeScene scene;
        CArrangeStaticText* text = scene.addStaticText(QPointF(200, 100));
        // The point given is the centre: the item's top left corner lies half its width and height
        // before it.
        QCOMPARE(text->pos(), QPointF(200 - text->width() / 2, 100 - text->height() / 2));
        text->m_strText = QStringLiteral("主席台\nChair");
        text->m_fillColor = QColor(0, 0, 255, 200);
        text->m_nFillOpacity = 90;
        text->m_font.setBold(true);
        text->m_font.setItalic(true);

        // A clone belongs to the caller. The pointer holds it so that a failed check below doesn't
        // leak it.
        std::unique_ptr<CArrangeItem> cloned(text->clone());
        auto* copy = dynamic_cast<CArrangeStaticText*>(cloned.get());
        QVERIFY(copy);
        // Ids must stay unique, so the clone gets its own while text, font, colour, opacity and
        // position are taken over.
        QVERIFY(copy->m_nItemId != text->m_nItemId);
        QCOMPARE(copy->m_strText, text->m_strText);
        QCOMPARE(copy->m_font, text->m_font);
        QCOMPARE(copy->m_fillColor, text->m_fillColor);
        QCOMPARE(copy->m_nFillOpacity, 90);
        QCOMPARE(copy->pos(), text->pos());

        scene.addItem(copy);
        // The scene owns the item since addItem, so the pointer has to let go or the item would be
        // deleted twice.
        cloned.release();
        // Their rows (a size in pixels as -1, a normal weight never bold): tst_itemrows.
    }

    void newDynamicText()
    {
        CArrangeDynamicText text;
        QCOMPARE(text.m_strText, QStringLiteral("DynamicText"));
        QCOMPARE(text.m_strDynamicText, QStringLiteral("0"));
        QCOMPARE(text.m_nDynamicType, 0);
        // Kind, properties and flags: tst_itemdefaults.
        // "DynamicText: 0" in the known font: fourteen characters (less the
        // blank after the last one's ink), one line.
        text.m_font = monoFont();
        // Composes the line and measures it in the new font, as for static text.
        KelTest::paintItem(&text);
        QCOMPARE(text.composeLine(), QStringLiteral("DynamicText: 0"));
        // 14 * 12.04 - 1 gives 167.56 pixels, with 1.5 either way allowed.
        QVERIFY2(near(text.width(), 14 * 12.04 - 1, 1.5), qPrintable(QString::number(text.width())));
        QVERIFY2(near(text.height(), 23.3, 1), qPrintable(QString::number(text.height())));
    }

    void figureShownByModeAndScene_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("onResultScene");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        // What the item itself holds after painting, which can differ from the line shown: in the
        // first two cases it shows 0 but keeps 17.
        QTest::addColumn<QString>("storedAfter");
        // Stored figure 17, 12 seats signed in.
        QTest::newRow("scene layout") << int(USER_PROJECT) << true << 2 << "Signed: 0" << "17";
        QTest::newRow("meeting edit") << int(USER_EDIT) << true << 2 << "Signed: 0" << "17";
        // Only here do mode and scene both fit, so the live count 12 is shown and also replaces
        // the stored 17.
        QTest::newRow("control, result scene") << int(USER_CONSUMER) << true << 2 << "Signed: 12" << "12";
        // On a scene that isn't the result scene the stored figure is shown as it is and not
        // refreshed.
        QTest::newRow("control, other scene") << int(USER_CONSUMER) << false << 2 << "Signed: 17" << "17";
        // A type without a figure gives 0, and that 0 overwrites the stored 17 as a live value
        // would.
        QTest::newRow("control, unknown type") << int(USER_CONSUMER) << true << 25 << "Signed: 0" << "0";
    }
    void figureShownByModeAndScene()
    {
        QFETCH(int, mode);
        QFETCH(bool, onResultScene);
        QFETCH(int, type);
        QFETCH(QString, line);
        QFETCH(QString, storedAfter);
        CArrangeScene scene;
        CArrangeScene other;
        CArrangeDynamicText* text = scene.addDynamicText(QPointF(100, 100));
        text->m_strText = QStringLiteral("Signed");
        text->m_nDynamicType = type;
        text->m_strDynamicText = QStringLiteral("17");
        text->m_font = monoFont();
        g_pSignOpt->signedCount = 12;
        // Both scenes live until the end of the test, so the global stays valid while the item is
        // painted.
        g_pResultScene = onResultScene ? &scene : &other;
        g_pUserMgr->m_nCurrentMode = UserMode(mode);

        // Painting is what fetches the figure, so mode, count and result scene have to be set
        // before it.
        KelTest::paintItem(text);
        QCOMPARE(text->m_strDynamicText, storedAfter);
        QCOMPARE(text->composeLine(), line);
        // The item's size follows the line it shows: characters of the known
        // font (less the blank after the last one's ink), one line.
        QVERIFY2(near(text->width(), line.size() * 12.04 - 1, 1.5), qPrintable(QString::number(text->width())));
        QVERIFY2(near(text->height(), 23.3, 1), qPrintable(QString::number(text->height())));
    }

    void liveFigureIsSaved()
    {
        CArrangeScene scene;
        CArrangeDynamicText* text = scene.addDynamicText(QPointF(100, 100));
        text->m_nDynamicType = 2;
        g_pSignOpt->signedCount = 31;
        g_pResultScene = &scene;
        g_pUserMgr->m_nCurrentMode = USER_CONSUMER;
        // Replaces the starting "0" by the live 31. Without it the row would hold the figure from
        // before.
        KelTest::paintItem(text);

        QSqlQuery query(m_db);
        createTables(query);
        text->save(&query);
        QVERIFY(query.exec(QStringLiteral(
            "SELECT ADT_DynamicID, ADT_DynamicType, ADT_Text, ADT_DynamicText, ADT_Bold, ADT_SCENEID "
            "FROM CArrangeDynamicText")));
        QVERIFY(query.next());
        // The row carries the ids of the item and of its scene, which tie the text to its page
        // when it is loaded.
        QCOMPARE(query.value(0).toInt(), text->m_nItemId);
        QCOMPARE(query.value(1).toInt(), 2);
        QCOMPARE(query.value(2).toString(), QStringLiteral("DynamicText"));
        // The figure is stored as text, exactly as the item holds it after painting.
        QCOMPARE(query.value(3).toString(), QStringLiteral("31"));
        QCOMPARE(query.value(4).toInt(), 0);
        QCOMPARE(query.value(5).toInt(), scene.m_nSceneId);
    }

    void dynamicCopiesAndLiveRegistration()
    {
        CArrangeScene scene;
        CArrangeDynamicText* text = scene.addDynamicText(QPointF(100, 100));
        // A dynamic text added through the scene is registered as live straight away; clone()
        // below leaves this list alone.
        QCOMPARE(scene.liveItems(), (QList<CArrangeItem*>{text}));
        QCOMPARE(text->pos(), QPointF(100 - text->width() / 2, 100 - text->height() / 2));
        text->m_strText = QStringLiteral("赞成");
        text->m_nDynamicType = 7;
        // Set apart from the starting "0", so the check on the clone can tell a copied figure from
        // a new one.
        text->m_strDynamicText = QStringLiteral("17");
        text->m_fillColor = Qt::darkGreen;

        // A clone is neither on a scene nor live; its figure starts at "0".
        QScopedPointer<CArrangeItem> cloned(text->clone());
        auto* copy = dynamic_cast<CArrangeDynamicText*>(cloned.data());
        QVERIFY(copy);
        QCOMPARE(copy->m_strText, QStringLiteral("赞成"));
        QCOMPARE(copy->m_nDynamicType, 7);
        QCOMPARE(copy->m_strDynamicText, QStringLiteral("0"));
        QCOMPARE(copy->m_fillColor, QColor(Qt::darkGreen));
        QVERIFY(!copy->scene());
        // Still the original alone: the clone must not be refreshed while it belongs to no scene.
        QCOMPARE(scene.liveItems().size(), 1);

        // A duplicate lands on the same scene and is live from then on.
        CArrangeItem* dup = text->duplicate();
        QVERIFY(dup);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(dup->scene(), static_cast<QGraphicsScene*>(&scene));
        // The duplicate comes after the original, in the order of registration.
        QCOMPARE(scene.liveItems(), (QList<CArrangeItem*>{text, dup}));

        // A duplicate of an item on no scene is not registered anywhere.
        QScopedPointer<CArrangeItem> loose(copy->duplicate());
        QVERIFY(loose);
        // Without a scene the duplicate belongs to nobody, so the test's own pointer deletes it.
        QVERIFY(!loose->scene());
    }

    void paintsOffscreenInEveryMode()
    {
        CArrangeScene scene;
        CArrangeStaticText* fixed = scene.addStaticText(QPointF(100, 100));
        // The empty line in the middle takes up height and has to be painted without trouble.
        fixed->m_strText = QStringLiteral("第一行\n\nline three");
        CArrangeDynamicText* live = scene.addDynamicText(QPointF(100, 300));
        // Selected, so that whatever a selection adds to the painting is covered by the ink checks
        // as well.
        live->setSelected(true);
        g_pResultScene = &scene;
        for (UserMode mode : {USER_PROJECT, USER_EDIT, USER_CONSUMER}) {
            g_pUserMgr->m_nCurrentMode = mode;
            // The scale of 1.5 is passed to the ink checks too; both must agree or scene
            // rectangles would be looked up at the wrong pixels.
            const QImage image = KelTest::renderScene(&scene, 1.5);
            // Both texts leave ink in their own places, and none between them.
            QVERIFY(KelTest::inkInSceneRect(&scene, image, 1.5, fixed->sceneBoundingRect()) > 20);
            QVERIFY(KelTest::inkInSceneRect(&scene, image, 1.5, live->sceneBoundingRect()) > 20);
            // Starts 2 below the upper text and ends 2 above the lower one, hence the 4 taken off
            // the height. The margins keep smoothed edges out of the count, and the width of 5000
            // reaches far beyond both texts.
            const QRectF gap(0, fixed->sceneBoundingRect().bottom() + 2, 5000,
                             live->sceneBoundingRect().top() - fixed->sceneBoundingRect().bottom() - 4);
            QCOMPARE(KelTest::inkInSceneRect(&scene, image, 1.5, gap), 0);
        }
    }
};

// The items need fonts and painting, so the main supplied here has to set up a full application
// object.
QTEST_MAIN(TestTextItems)
#include "tst_textitems.moc"
