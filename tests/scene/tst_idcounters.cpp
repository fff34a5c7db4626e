#include "app/Globals.h"
#include "scene/CArrangeItem.h"
#include "scene/CArrangeScene.h"

#include <QtTest>

// Runs alone in its own process: the counters start with the process.
class TestIdCounters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstItemAndSceneGetIdTwo()
    {
        createGlobalObjects();
        CArrangeItem first;
        QCOMPARE(first.m_nItemId, 2);
        CArrangeItem second;
        QCOMPARE(second.m_nItemId, 3);
        CArrangeScene scene;
        QCOMPARE(scene.m_nSceneId, 2);
        CArrangeScene next;
        QCOMPARE(next.m_nSceneId, 3);

        // Loading raises the counter to the largest stored id.
        g_itemIdCounter = qMax(g_itemIdCounter, 57);
        CArrangeItem afterLoad;
        QCOMPARE(afterLoad.m_nItemId, 58);
    }
};

QTEST_MAIN(TestIdCounters)
#include "tst_idcounters.moc"
