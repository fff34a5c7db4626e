/*
 * Checks how new items and scenes are numbered, first in a fresh process and then after a project
 * database has been read back. Items and scenes count separately, and both start at 2. Everything
 * sits in one test method because each expected number depends on the objects built before it, so
 * an extra construction earlier on would shift the later values.
 */
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QTemporaryDir>
#include <QtTest>

// Runs alone in its own process: the counters start with the process.
class TestIdCounters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstItemAndSceneGetIdTwo()
    {
        CArrangeItem first;
        QCOMPARE(first.m_nItemId, 2);
        CArrangeItem second;
        QCOMPARE(second.m_nItemId, 3);
        CArrangeScene scene;
        QCOMPARE(scene.m_nSceneId, 2);
        CArrangeScene next;
        QCOMPARE(next.m_nSceneId, 3);

        // Loading a file whose largest stored item id is 57 (and scene id 9)
        // makes the next new ones 58 and 10.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("project.db"));
        {
            CDatabaseProject db(path);
            QVERIFY(db.exec(QStringLiteral("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (9, 'p')")));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO CArrangeRect (DAR_RectID, DAR_SCENEID) VALUES (57, 9)")));
            // The smaller id goes in last, so a counter that followed the last inserted row would
            // give 13 instead of 58.
            QVERIFY(db.exec(QStringLiteral("INSERT INTO CArrangeRect (DAR_RectID, DAR_SCENEID) VALUES (12, 9)")));
            QVERIFY(db.commit());
        }
        // The writing object went out of scope above, so the committed rows are read through a
        // second one.
        CDatabaseProject db(path);
        const QList<CArrangeView*> views = db.loadScenes();
        QCOMPARE(views.size(), 1);
        db.loadSceneItems(views.first()->arrangeScene());
        CArrangeItem afterLoad;
        QCOMPARE(afterLoad.m_nItemId, 58);
        CArrangeScene sceneAfterLoad;
        QCOMPARE(sceneAfterLoad.m_nSceneId, 10);
        qDeleteAll(views);
    }
};

QTEST_MAIN(TestIdCounters)
#include "tst_idcounters.moc"
