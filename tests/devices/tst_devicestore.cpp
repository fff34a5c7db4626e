// Keypads and design buttons written into a real SQLite project file and
// read back, and the picture copies of picture buttons.

#include "support/DeviceTestSupport.h"

#include "devices/CArrangeBtnEllipse.h"
#include "devices/CArrangeBtnPixmap.h"
#include "devices/CArrangeBtnRect.h"
#include "devices/CArrangeKBCamera.h"
#include "devices/CArrangeKBDvd.h"
#include "devices/CArrangeKBProjection.h"
#include "scene/CArrangeScene.h"
#include "scene/CDatabaseProject.h"
#include "scene/FontWeight.h"
#include "scene/PictureFiles.h"
#include "scene/SceneErrors.h"
#include "scene/SceneGlobals.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Saves scenes with keypads and buttons into an SQLite project file, loads them into a second
// scene with the same id and compares the two. A raw connection to the same file checks what the
// columns really hold, or plants tables, rows and triggers that the program must then cope with.
// The template picks the items of one class out of a scene, lowest in the stack first; asked for a
// base class, it returns all kinds derived from it. The last two tests need no database: they
// clone picture buttons and look at the files that appear in the image folder.
template <class T>
QList<T*> itemsOf(CArrangeScene* scene)
{
    QList<T*> out;
    for (QGraphicsItem* gi : scene->items(Qt::AscendingOrder)) {
        if (auto* t = dynamic_cast<T*>(gi))
            out.append(t);
    }
    return out;
}

} // namespace

class TestDeviceStore : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Set anew by init for each test; save, load and sql all open this same file.
    QString m_dbPath;
    // Raised by the reporter that initTestCase installs. It tells a silent failure from one that
    // was reported to the user.
    int m_nReports = 0;

    // The id ties stored rows to their scene, so a load finds only what was saved under the same
    // number.
    std::unique_ptr<CArrangeScene> newScene(int id)
    {
        auto scene = std::make_unique<CArrangeScene>();
        scene->m_nSceneId = id;
        return scene;
    }

    // Returns whether the commit went through. With clear set the tables are emptied first, as for
    // a full rewrite of the project; without it the existing rows stay and saving has to update
    // them. The database object lives only for this call, so it is gone before sql opens the file.
    bool save(CArrangeScene* scene, bool clear = true)
    {
        CDatabaseProject db(m_dbPath);
        if (clear)
            db.clearTables();
        db.saveSceneItems(scene);
        return db.commit();
    }

    // Gives back a new scene that shares no items with the saved one, so whatever matches must
    // have come through the file. The caller owns it.
    std::unique_ptr<CArrangeScene> load(int id)
    {
        auto scene = newScene(id);
        CDatabaseProject db(m_dbPath);
        db.loadSceneItems(scene.get());
        return scene;
    }

    // Runs one statement straight on the file, outside the program.
    QList<QVariantList> sql(const QString& statement)
    {
        // Statements without result rows, such as INSERT, give an empty list, and so does a
        // statement that fails or a file that does not open. A mistake in a planting statement
        // thus shows only in the checks that follow it.
        QList<QVariantList> out;
        {
            // The named connection keeps clear of the default one. The inner block matters: the
            // query and the database handle must be destroyed before removeDatabase, or Qt warns
            // that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(m_dbPath);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(statement)) {
                    while (q.next()) {
                        QVariantList row;
                        for (int i = 0; i < q.record().count(); ++i)
                            row.append(q.value(i));
                        out.append(row);
                    }
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return out;
    }

    QStringList columnsOf(const QString& table)
    {
        QStringList names;
        for (const QVariantList& r : sql(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            names.append(r.value(1).toString());
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initDevices(m_dir);
        // The reporter counts instead of showing anything, so a failing save cannot stop the run
        // with a message.
        setSceneErrorReporter([this](const QString&, const QString&) { ++m_nReports; });
    }

    void init()
    {
        // The file is named after the test function, and all data rows of boldFlagTwo share that
        // name. Removing it first gives each row an empty project again.
        m_dbPath = m_dir.filePath(QStringLiteral("project-%1.db").arg(QTest::currentTestFunction()));
        QFile::remove(m_dbPath);
        m_nReports = 0;
    }

    // All three keypads are resized before saving, yet must come back at their design size.
    // Position, commands and item id are kept, including a negative x for the DVD keypad.
    void keypadsReloadAtDesignSize()
    {
        auto scene = newScene(7);
        auto* cam = new CArrangeKBCamera;
        scene->addItem(cam);
        cam->setPos(10, 20);
        cam->setWidth(450);
        cam->setHeight(100);
        cam->m_strUp = QStringLiteral("U1,U0");
        cam->m_strAll = QStringLiteral("ALL");
        cam->m_strReduce = QStringLiteral("R1,R0");
        cam->m_strStop = QStringLiteral("STOP");
        cam->m_nComIndex = 1;
        auto* prj = new CArrangeKBProjection;
        scene->addItem(prj);
        prj->setPos(300, 5);
        prj->setWidth(100);
        prj->m_strOff = QStringLiteral("OFF");
        prj->m_strHDMI = QStringLiteral("HDMI");
        prj->m_nComIndex = 1;
        auto* dvd = new CArrangeKBDvd;
        scene->addItem(dvd);
        dvd->setPos(-40, 600);
        dvd->setWidth(300);
        dvd->setHeight(400);
        dvd->m_strCommands[DVD_CMD_PLAY] = QStringLiteral("PLAY");
        dvd->m_strCommands[DVD_CMD_MUTE] = QStringLiteral("MUTE");
        dvd->m_strCommands[DVD_CMD_OK] = QStringLiteral("OK");
        QVERIFY(save(scene.get()));
        QCOMPARE(m_nReports, 0);

        // The All text is stored under its own column, wherever it stands.
        QCOMPARE(sql(QStringLiteral("SELECT ABC_All, ABC_Up, ABC_Stop, ABC_COM FROM CArrangeKBCamera")),
                 (QList<QVariantList>{{"ALL", "U1,U0", "STOP", 1}}));
        // A table created by this save has the Play column from the start; the next test covers a
        // table without it.
        QVERIFY(columnsOf(QStringLiteral("CArrangeKBDvd")).contains(QStringLiteral("ABD_Play")));

        auto loaded = load(7);
        const auto cams = itemsOf<CArrangeKBCamera>(loaded.get());
        QCOMPARE(cams.size(), 1);
        QCOMPARE(cams[0]->boundingRect(), QRectF(0, 0, 225, 265));
        // The key areas must be back at design scale as well, not stretched to the width of 450
        // set above.
        QCOMPARE(cams[0]->keyArea(CAMERA_KEY_UP), QRectF(72, 8, 78, 40));
        QCOMPARE(cams[0]->pos(), QPointF(10, 20));
        QVERIFY(cams[0]->commands() == cam->commands());
        QCOMPARE(cams[0]->m_nItemId, cam->m_nItemId);
        const auto prjs = itemsOf<CArrangeKBProjection>(loaded.get());
        QCOMPARE(prjs.size(), 1);
        QCOMPARE(prjs[0]->boundingRect(), QRectF(0, 0, 225, 265));
        QVERIFY(prjs[0]->commands() == prj->commands());
        const auto dvds = itemsOf<CArrangeKBDvd>(loaded.get());
        QCOMPARE(dvds.size(), 1);
        QCOMPARE(dvds[0]->boundingRect(), QRectF(0, 0, 226, 354));
        QCOMPARE(dvds[0]->pos(), QPointF(-40, 600));
        QVERIFY(dvds[0]->commands() == dvd->commands());
        // The counter must not lie below an id that is in use.
        QVERIFY(g_itemIdCounter >= dvd->m_nItemId);
    }

    void oldDvdTableLoadsEmptyPlayAndGetsTheColumnOnSave()
    {
        // A file from before the Play key: the table without its column.
        sql(QStringLiteral("CREATE TABLE CArrangeKBDvd (ABD_DvdID INTEGER PRIMARY KEY,ABD_X DOUBLE,ABD_Y DOUBLE,"
                           "ABD_Power VCHAR,ABD_Mute VCHAR,ABD_InOut VCHAR,ABD_Menu VCHAR,ABD_Back VCHAR,"
                           "ABD_Set VCHAR,ABD_Next VCHAR,ABD_Previous VCHAR,ABD_Stop VCHAR,ABD_Pause VCHAR,"
                           "ABD_Up VCHAR,ABD_Down VCHAR,ABD_Left VCHAR,ABD_Right VCHAR,ABD_Ok VCHAR,"
                           "ABD_COM INTEGER,ABD_SCENEID INTEGER)"));
        // The values go in by column position: 900 is the key, 1 and 2 the place, then fifteen
        // commands in the order of the table above, the port index 1 and the scene id 3. That last
        // number is why the load below asks for scene 3.
        sql(QStringLiteral("INSERT INTO CArrangeKBDvd VALUES (900, 1, 2, 'pw', 'mu', 'io', 'me', 'ba', 'se', "
                           "'ne', 'pr', 'st', 'pa', 'up', 'do', 'le', 'ri', 'ok', 1, 3)"));
        auto loaded = load(3);
        const auto dvds = itemsOf<CArrangeKBDvd>(loaded.get());
        QCOMPARE(dvds.size(), 1);
        // The old file is read although a column is missing. The commands must still land in their
        // own slots, and only Play stays empty.
        const CKBDvdCmd c = dvds[0]->commands();
        QCOMPARE(c.m_strCommands[DVD_CMD_POWER], QStringLiteral("pw"));
        QCOMPARE(c.m_strCommands[DVD_CMD_MUTE], QStringLiteral("mu"));
        QCOMPARE(c.m_strCommands[DVD_CMD_INOUT], QStringLiteral("io"));
        QCOMPARE(c.m_strCommands[DVD_CMD_STOP], QStringLiteral("st"));
        QCOMPARE(c.m_strCommands[DVD_CMD_PAUSE], QStringLiteral("pa"));
        QCOMPARE(c.m_strCommands[DVD_CMD_OK], QStringLiteral("ok"));
        QVERIFY(c.m_strCommands[DVD_CMD_PLAY].isEmpty());
        QCOMPARE(c.m_nComIndex, 1);

        dvds[0]->m_strCommands[DVD_CMD_PLAY] = QStringLiteral("pl");
        // Saving without clearing keeps the old table and its row, so the save itself has to add
        // the missing column. The item kept 900 as its id, which is why the query below still
        // finds it under that key.
        QVERIFY(save(loaded.get(), false));
        QCOMPARE(sql(QStringLiteral("SELECT ABD_Play FROM CArrangeKBDvd WHERE ABD_DvdID = 900")),
                 (QList<QVariantList>{{"pl"}}));
    }

    void failedPlayUpdateKeepsTheFile()
    {
        auto scene = newScene(4);
        auto* dvd = new CArrangeKBDvd;
        scene->addItem(dvd);
        dvd->m_strCommands[DVD_CMD_POWER] = QStringLiteral("first");
        QVERIFY(save(scene.get()));
        // From here on any UPDATE of a row in this table aborts, which makes a save fail halfway,
        // after the tables were cleared.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CArrangeKBDvd BEGIN SELECT RAISE(ABORT, 'no'); END"));
        dvd->m_strCommands[DVD_CMD_POWER] = QStringLiteral("second");
        QVERIFY(!save(scene.get()));
        QCOMPARE(m_nReports, 1);
        // Clearing the tables was part of the failed save, so finding "first" again proves that
        // everything was rolled back and not just the refused statement. The failure must also
        // have been reported exactly once.
        QCOMPARE(sql(QStringLiteral("SELECT ABD_Power FROM CArrangeKBDvd")), (QList<QVariantList>{{"first"}}));
    }

    // The rectangle gets a value other than the default in each field compared below, so a column
    // that is not written or not read shows up. The ellipse is left as created and only has to
    // come back.
    void buttonsKeepTheirFieldsAndMacros()
    {
        auto scene = newScene(5);
        auto* rect = new CArrangeBtnRect;
        scene->addItem(rect);
        rect->setPos(5, 6);
        rect->setWidth(120);
        rect->setHeight(40);
        rect->m_strText = QStringLiteral("Lights");
        rect->m_font = QFont(QStringLiteral("宋体"), 20);
        rect->m_font.setItalic(true);
        // Bold is set and read through FontWeight, which turns the font's weight into the 0 or 1
        // flag that the bold column holds.
        FontWeight::applyBoldFlag(rect->m_font, true);
        rect->m_textColor = QColor(10, 20, 30);
        rect->m_nTextOpacity = 128;
        rect->m_fillColor = QColor(1, 2, 3);
        rect->m_nFillOpacity = 77;
        rect->m_listMacro = {{5, QStringLiteral("A")}, {0, QStringLiteral("B")}};
        auto* ell = new CArrangeBtnEllipse;
        scene->addItem(ell);
        auto* pix = new CArrangeBtnPixmap;
        scene->addItem(pix);
        pix->m_strText = QStringLiteral("Pic");
        pix->m_font.setUnderline(true);
        pix->m_listMacro = {{1, QStringLiteral("P")}};
        // Set only to show that it is lost: this colour must not return after loading.
        pix->m_fillColor = QColor(9, 9, 9);
        QVERIFY(save(scene.get()));

        auto loaded = load(5);
        const auto rects = itemsOf<CArrangeBtnRect>(loaded.get());
        QCOMPARE(rects.size(), 1);
        const CArrangeBtnRect* r = rects[0];
        QCOMPARE(r->pos(), QPointF(5, 6));
        QCOMPARE(r->boundingRect(), QRectF(0, 0, 120, 40));
        QCOMPARE(r->m_strText, QStringLiteral("Lights"));
        QCOMPARE(r->m_font.family(), QStringLiteral("宋体"));
        QCOMPARE(r->m_font.pointSize(), 20);
        QVERIFY(r->m_font.italic());
        QCOMPARE(FontWeight::boldFlag(r->m_font), 1);
        QCOMPARE(r->m_textColor, QColor(10, 20, 30));
        QCOMPARE(r->m_nTextOpacity, 128);
        QCOMPARE(r->m_fillColor, QColor(1, 2, 3));
        QCOMPARE(r->m_nFillOpacity, 77);
        // The list must match in order as well as in content, and the entry with a delay of 0 must
        // not be dropped.
        QCOMPARE(r->m_listMacro, rect->m_listMacro);
        QCOMPARE(itemsOf<CArrangeBtnEllipse>(loaded.get()).size(), 1);
        const auto pixes = itemsOf<CArrangeBtnPixmap>(loaded.get());
        QCOMPARE(pixes.size(), 1);
        QCOMPARE(pixes[0]->m_strPicture, CArrangeBtnPixmap::defaultPicture());
        QCOMPARE(pixes[0]->m_strText, QStringLiteral("Pic"));
        QVERIFY(pixes[0]->m_font.underline());
        QCOMPARE(pixes[0]->m_listMacro, pix->m_listMacro);
        // The picture button stores no fill: it comes back as the default.
        QCOMPARE(pixes[0]->m_fillColor, QColor(255, 0, 0));
    }

    void twoSavesKeepTwoRows()
    {
        auto scene = newScene(6);
        auto* b = new CArrangeBtnRect;
        scene->addItem(b);
        b->m_listMacro = {{5, QStringLiteral("A")}, {0, QStringLiteral("B")}};
        // Neither save clears the tables, so the second meets the rows of the first. Appending the
        // macro again would leave four rows; two are expected, numbered 0 and 1 in list order.
        QVERIFY(save(scene.get(), false));
        QVERIFY(save(scene.get(), false));
        QCOMPARE(sql(QStringLiteral("SELECT CMD_Command, CMD_RepeatDelay, CMD_Order FROM CmdMacroList "
                                    "WHERE CMD_BtnID = %1 ORDER BY CMD_Order").arg(b->m_nItemId)),
                 (QList<QVariantList>{{"A", 5, 0}, {"B", 0, 1}}));
    }

    void macroRowsLoadByOrder()
    {
        auto scene = newScene(8);
        auto* b = new CArrangeBtnEllipse;
        scene->addItem(b);
        // This first save creates the tables and the button's row, so that the macro rows planted
        // below have a button to belong to. The button's own list is empty and adds none.
        QVERIFY(save(scene.get()));
        const int id = b->m_nItemId;
        // The values are button id, command, delay and order. The rows go in with the orders 2, 0,
        // 1, so reading them in the order of insertion would put "third" first.
        sql(QStringLiteral("INSERT INTO CmdMacroList VALUES (%1, 'third', 3, 2)").arg(id));
        // SQLite keeps a text even in a number column. Such a delay must load as 0 without losing
        // the command.
        sql(QStringLiteral("INSERT INTO CmdMacroList VALUES (%1, 'first', 'x', 0)").arg(id));
        sql(QStringLiteral("INSERT INTO CmdMacroList VALUES (%1, 'second', 1, 1)").arg(id));
        auto loaded = load(8);
        const auto buttons = itemsOf<CArrangeBtnEllipse>(loaded.get());
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->m_listMacro,
                 (QList<CCmdMacroItem>{{0, QStringLiteral("first")}, {1, QStringLiteral("second")},
                                       {3, QStringLiteral("third")}}));
    }

    // A stored bold flag of 2 is read differently by the button kinds: rectangle and ellipse take
    // any value but 0 as bold, the picture button only 1. The rows pin this difference down, so
    // merging the three readers into one would break a row.
    void boldFlagTwo_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("bold");
        QTest::newRow("rectangle: non-zero") << "CArrangeBtnRect" << "BAR_Bold" << true;
        QTest::newRow("ellipse: non-zero") << "CArrangeBtnEllipse" << "BAE_Bold" << true;
        QTest::newRow("picture: exactly 1") << "CArrangeBtnPixmap" << "BPM_Bold" << false;
    }

    void boldFlagTwo()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(bool, bold);
        auto scene = newScene(9);
        scene->addItem(new CArrangeBtnRect);
        scene->addItem(new CArrangeBtnEllipse);
        scene->addItem(new CArrangeBtnPixmap);
        QVERIFY(save(scene.get()));
        // Changes one table only; the class and its table bear the same name, which the loop below
        // uses to find the matching button.
        sql(QStringLiteral("UPDATE %1 SET %2 = 2").arg(table, column));
        auto loaded = load(9);
        // Asking for the base class returns all three buttons. Those of the other kinds are passed
        // over, as their flag was not touched.
        for (CArrangeDesignButton* b : itemsOf<CArrangeDesignButton>(loaded.get())) {
            const bool isThisKind = QString::fromLatin1(b->metaObject()->className()) == table;
            if (isThisKind)
                QCOMPARE(FontWeight::boldFlag(b->m_font) == 1, bold);
        }
    }

    void cloneCopiesThePictureByContent()
    {
        const QString folder = PictureFiles::currentImageFolder();
        QDir().mkpath(folder);
        // A PNG named logo.png elsewhere inside the project; logo.png and
        // logo(1).png are taken in the picture folder.
        const QString source = QDir(g_strProjectDir).filePath(QStringLiteral("elsewhere/logo.png"));
        QDir().mkpath(QFileInfo(source).path());
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(source, "PNG"));
        // Occupies the first two names the clone would try, so the free one must be logo(2).png.
        // The files already there must not be overwritten.
        QFile::copy(source, folder + QStringLiteral("logo.png"));
        QFile::copy(source, folder + QStringLiteral("logo(1).png"));

        CArrangeBtnPixmap b;
        b.setPos(3, 4);
        b.setWidth(60);
        b.m_strPicture = source;
        b.m_strText = QStringLiteral("not copied");
        b.m_listMacro = {{1, QStringLiteral("not copied")}};
        // The clone belongs to the caller, since it is in no scene yet.
        std::unique_ptr<CArrangeItem> copy(b.clone());
        auto* c = dynamic_cast<CArrangeBtnPixmap*>(copy.get());
        QVERIFY(c);
        QCOMPARE(c->m_strPicture, folder + QStringLiteral("logo(2).png"));
        QVERIFY(QFile::exists(c->m_strPicture));
        QCOMPARE(c->pos(), QPointF(3, 4));
        // Place and size are carried over: the width is the 60 set above, the height the 100 a
        // picture button starts with. Text and macro are not, so the clone has the default text
        // and an empty list.
        QCOMPARE(c->boundingRect(), QRectF(0, 0, 60, 100));
        QCOMPARE(c->m_strText, QStringLiteral("Button"));
        QVERIFY(c->m_listMacro.isEmpty());

        // A JPEG under a .png name is copied under ".jpg".
        const QString jpegNamedPng = QDir(g_strProjectDir).filePath(QStringLiteral("elsewhere/photo.png"));
        QVERIFY(img.save(jpegNamedPng, "JPG"));
        b.m_strPicture = jpegNamedPng;
        std::unique_ptr<CArrangeItem> copy2(b.clone());
        // The ending follows the format found in the data, not the source's name. No photo file
        // was in the folder before, so the name gets no number.
        QCOMPARE(dynamic_cast<CArrangeBtnPixmap*>(copy2.get())->m_strPicture, folder + QStringLiteral("photo.jpg"));

        b.m_strPicture.clear();
        // Without a picture path there is nothing to clone, and the result is null; callers have
        // to check for that.
        QVERIFY(!b.clone());
    }

    void clonePathOutsideTheProjectCopiesNothing()
    {
        QTemporaryDir outside;
        const QString source = outside.filePath(QStringLiteral("secret.png"));
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QVERIFY(img.save(source, "PNG"));
        const QString folder = PictureFiles::currentImageFolder();
        // Tests before this one may have left pictures in the folder, so it is compared with its
        // own earlier listing and not expected to be empty.
        const QStringList before = QDir(folder).entryList(QDir::Files);
        CArrangeBtnPixmap b;
        b.m_strPicture = source;
        // A path outside the project counts as having no picture to show.
        QVERIFY(b.shownPicturePath().isEmpty());
        std::unique_ptr<CArrangeItem> copy(b.clone());
        // Here, unlike with an empty path, a clone is made, but it falls back to the default
        // picture and the outside file is not copied in.
        QCOMPARE(dynamic_cast<CArrangeBtnPixmap*>(copy.get())->m_strPicture, CArrangeBtnPixmap::defaultPicture());
        QCOMPARE(QDir(folder).entryList(QDir::Files), before);
    }
};

// Makes this a test program separate from the dialog tests, with its own main function.
QTEST_MAIN(TestDeviceStore)
#include "tst_devicestore.moc"
