// Loading a meeting's members while the hall is shown: every seat repaints,
// and the tooltip the pointer finds on a seat names the member loaded onto
// it, with that member's photo, never the one who sat there before.

#include "support/KelTestSupport.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "members/CMember.h"
#include "members/CMemberMgr.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"

#include <QFile>
#include <QGraphicsSceneHoverEvent>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestMemberLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tooltipNamesTheLoadedMember();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<KelTest::EditingWindow> m_win;
};

void TestMemberLoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_win = std::make_unique<KelTest::EditingWindow>(m_dir);
}

void TestMemberLoad::cleanupTestCase()
{
    g_pMemberMgr->clear();
    m_win.reset();
}

void TestMemberLoad::tooltipNamesTheLoadedMember()
{
    CArrangeScene* scene = m_win->scene();
    for (int id : {1, 2}) {
        CArrangeSeat* seat = scene->addSeat(QPointF(id * 80, 40));
        scene->setSeatId(id, seat);
    }
    for (const char* name : {"new.jpg", "old.jpg"}) {
        QFile f(g_strPhotoDir + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Seat 1 shows its earlier member.
    CMember* old = g_pMemberMgr->createMember();
    old->m_strName = QStringLiteral("Earlier Member");
    old->m_strPhotoName = QStringLiteral("old.JPG");
    g_pMemberMgr->linkMember(1, old);
    QVERIFY(scene->seatById(1)->toolTip().contains(QStringLiteral("Earlier Member")));
    g_pMemberMgr->clear();

    QCoreApplication::processEvents(); // the binding's repaints are behind us
    QSignalSpy changed(scene, &QGraphicsScene::changed);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("members"));
    db.setDatabaseName(m_dir.filePath(QStringLiteral("members.db")));
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE CMember (MB_ID INTEGER PRIMARY KEY,MB_Name VCHAR, MB_Career VCHAR,"
                                      "MB_PhotoName VCHAR,MB_SeatID INTEGER,MB_Other VCHAR)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO CMember VALUES (7, 'Loaded Member', 'Clerk', 'new.JPG', 1, 'Row 1')")));
        g_pMemberMgr->loadAll(&q);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("members"));
    QCOMPARE(g_pMemberMgr->memberBySeat(1)->m_strName, QStringLiteral("Loaded Member"));
    // The seat shows its new member.
    QTRY_VERIFY(!changed.isEmpty());
    const QRectF seatArea = scene->seatById(1)->sceneBoundingRect();
    bool repainted = false;
    for (const QList<QVariant>& signal : qAsConst(changed)) {
        for (const QRectF& area : signal.at(0).value<QList<QRectF>>())
            repainted = repainted || area.contains(seatArea);
    }
    QVERIFY(repainted);

    // Whatever the seat holds before the pointer comes, it is not the
    // earlier member; coming over the seat gives the loaded one.
    CArrangeSeat* seat = scene->seatById(1);
    QVERIFY(!seat->toolTip().contains(QStringLiteral("Earlier Member")));
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene->sendEvent(seat, &enter);
    const QString tip = seat->toolTip();
    QVERIFY2(tip.contains(QStringLiteral("Loaded Member")), qPrintable(tip));
    QVERIFY(tip.contains(QStringLiteral("Clerk")));
    QVERIFY(tip.contains(QStringLiteral("<img src='") + g_strPhotoDir + QStringLiteral("new.jpg'")));
    QCOMPARE(tip, seat->toolTipHtml());
}

QTEST_MAIN(TestMemberLoad)
#include "tst_memberload.moc"
