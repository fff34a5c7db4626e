// Name plates that answer: after an upload, a display switch or a MAC frame
// the status bar says what each plate answered, and the MAC address given to
// a plate stays with its item in the project. Test plates on loopback
// addresses of this test's own. The plate time-out is shortened (the link
// test reads its real 2000 ms), but stays long enough for a plate that
// answers; a report that must come before the time-out is checked against
// the real one.

#include "peers/CTestPlate.h"
#include "support/KelTestSupport.h"
#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "devices/CArrangeEtextDialog.h"
#include "devices/CDlgEtextIP.h"
#include "devices/CETextRevCell.h"
#include "devices/CEtextHost.h"
#include "host/MyMacAddrEdit.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeText.h"
#include "scene/CArrangeView.h"
#include "scene/CDatabaseProject.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(CTestPlate::Answer)

namespace {
const QString kLink = KelTest::loopbackAddress(75);
const QString kPlateA = KelTest::loopbackAddress(76);
const QString kPlateB = KelTest::loopbackAddress(77);
const QString kPlateC = KelTest::loopbackAddress(78);
// Three round trips to a plate that refuses twice fit well inside it.
const int kTimeoutMs = 400;
// The real plate time-out and a margin for a busy machine.
const int kAnswerWait = CETextRevCell::kTimeoutMs * 4 + 5000;
}

class TestPlateAnswers : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<KelTest::EditingWindow> m_win;
    std::unique_ptr<CTestPlate> m_plates[3];

    CArrangeScene* scene() const { return m_win->scene(); }

    CArrangeText* addPlate(const QPointF& at, const QString& ip, int cabinets)
    {
        CArrangeText* plate = scene()->addText(at);
        plate->m_strIP = ip;
        plate->setBoxCount(cabinets);
        plate->setSelected(true);
        return plate;
    }

    // The one report an action brings (for an upload, the last: the lines
    // on its way come before it), and the status bar showing it.
    QString reportOf(const std::function<void()>& action, bool upload = false)
    {
        QSignalSpy reports(g_pEtextHost, &CEtextHost::si_report);
        action();
        const auto last = [&reports, upload]() -> QString {
            for (const QList<QVariant>& r : reports) {
                const QString text = r.first().toString();
                if (!upload || text.contains(QLatin1String(" cabinets accepted, ")))
                    return text;
            }
            return QString();
        };
        if (!QTest::qWaitFor([&last] { return !last().isEmpty(); }, kAnswerWait))
            return QStringLiteral("no report");
        const QString text = last();
        if (m_win->window()->statusBar()->currentMessage() != text)
            return QStringLiteral("not in the status bar: ") + text;
        return text;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
        // The program's link binds every address; here it binds the test's
        // own, before the window connects its status bar to it.
        delete g_pEtextHost;
        g_pEtextHost = new CEtextHost(QHostAddress(kLink));
        QVERIFY(g_pEtextHost->isBound());
        m_win = std::make_unique<KelTest::EditingWindow>(m_dir);
        CETextRevCell::setTimeoutMs(kTimeoutMs);
    }

    void cleanupTestCase()
    {
        CETextRevCell::setTimeoutMs(CETextRevCell::kTimeoutMs);
        m_win.reset();
    }

    void init()
    {
        KelTest::resetEditingState();
        m_win->addPage(QStringLiteral("plates"));
        const QString addresses[3] = {kPlateA, kPlateB, kPlateC};
        for (int i = 0; i < 3; ++i) {
            m_plates[i] = std::make_unique<CTestPlate>();
            m_plates[i]->setLifetime(120000);
            QVERIFY(m_plates[i]->bind(addresses[i]));
        }
    }

    void cleanup()
    {
        QList<QPointer<QWidget>> open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<CArrangeEtextDialog*>(w) || qobject_cast<CDlgEtextIP*>(w))
                open.append(w);
        }
        for (const QPointer<QWidget>& w : open)
            delete w.data();
        QTRY_COMPARE_WITH_TIMEOUT(g_pEtextHost->pendingCommands(), 0, kAnswerWait);
        // An upload a failed test left going would send into the next one.
        for (CETextRevCell* cell : g_pEtextHost->cells())
            QTRY_VERIFY_WITH_TIMEOUT(cell->queue().isEmpty(), kAnswerWait);
        for (auto& plate : m_plates)
            plate.reset();
    }

    void uploadAnswer_data()
    {
        QTest::addColumn<CTestPlate::Answer>("answer");
        QTest::addColumn<int>("cabinets");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("accepted at once") << CTestPlate::AnswerAtOnce << 3
                                          << "3 of 3 cabinets accepted, 0 refused, 0 without answer.";
        QTest::newRow("accepted after two refusals")
            << CTestPlate::AnswerReject << 2 << "2 of 2 cabinets accepted, 0 refused, 0 without answer.";
        QTest::newRow("refused, then silent")
            << CTestPlate::AnswerRefuseOnce << 2 << "0 of 2 cabinets accepted, 2 refused, 0 without answer.";
        QTest::newRow("never answers") << CTestPlate::AnswerNever << 2
                                       << "0 of 2 cabinets accepted, 0 refused, 2 without answer.";
    }

    // "Upload" in the text dialog: one report when the plate's queue has run
    // empty, counting each cabinet once however often it was sent.
    void uploadAnswer()
    {
        QFETCH(CTestPlate::Answer, answer);
        QFETCH(int, cabinets);
        QFETCH(QString, outcome);
        m_plates[0]->setAnswer(answer);
        m_plates[0]->setRefusals(2);
        // A name to show: a blank plate would be asked about first.
        addPlate(QPointF(100, 100), kPlateA, cabinets)->m_strText = QStringLiteral("Chair");
        CArrangeEtextDialog* dialog = CArrangeEtextDialog::openFromSelection(g_pMainWindow);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QString text = reportOf([dialog] { QTest::mouseClick(dialog->uploadButton(), Qt::LeftButton); }, true);
        QCOMPARE(text, QStringLiteral("Upload to name plate %1: %2").arg(kPlateA, outcome));
        QCOMPARE(g_pEtextHost->findCell(kPlateA)->queue().size(), 0);
    }

    void uploadOnItsWay_data()
    {
        QTest::addColumn<CTestPlate::Answer>("answer");
        QTest::addColumn<int>("cabinets");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("accepted at once")
            << CTestPlate::AnswerAtOnce << 3
            << QStringList{"cabinet 1 of 3.", "cabinet 2 of 3.", "cabinet 3 of 3.",
                           "3 of 3 cabinets accepted, 0 refused, 0 without answer."};
        QTest::newRow("never answers")
            << CTestPlate::AnswerNever << 3
            << QStringList{"cabinet 1 of 3.", "cabinet 1 without answer; cabinet 2 of 3.",
                           "cabinet 2 without answer; cabinet 3 of 3.",
                           "0 of 3 cabinets accepted, 0 refused, 3 without answer."};
        QTest::newRow("refused, then silent")
            << CTestPlate::AnswerRefuseOnce << 2
            << QStringList{"cabinet 1 of 2.", "cabinet 1 refused; cabinet 2 of 2.",
                           "0 of 2 cabinets accepted, 2 refused, 0 without answer."};
    }

    // An upload says in the status bar which cabinet is on its way, from the
    // click on: what an earlier upload reported does not stay there while a
    // silent plate is waited for. A cabinet that goes without answer is
    // named when its own time-out has passed, with the next one.
    void uploadOnItsWay()
    {
        QFETCH(CTestPlate::Answer, answer);
        QFETCH(int, cabinets);
        QFETCH(QStringList, lines);
        m_plates[0]->setAnswer(answer);
        addPlate(QPointF(100, 100), kPlateA, cabinets)->m_strText = QStringLiteral("Chair");
        CArrangeEtextDialog* dialog = CArrangeEtextDialog::openFromSelection(g_pMainWindow);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        m_win->window()->statusBar()->showMessage(QStringLiteral("an earlier upload's outcome"));
        QSignalSpy reports(g_pEtextHost, &CEtextHost::si_report);
        QStringList shown;
        connect(g_pEtextHost, &CEtextHost::si_report, &reports,
                [this, &shown] { shown << m_win->window()->statusBar()->currentMessage(); });
        QTest::mouseClick(dialog->uploadButton(), Qt::LeftButton);
        QCOMPARE(reports.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(reports.size(), lines.size(), kAnswerWait);
        QStringList expected;
        for (const QString& line : lines)
            expected << QStringLiteral("Upload to name plate %1: %2").arg(kPlateA, line);
        QStringList got;
        for (const QList<QVariant>& r : reports)
            got << r.first().toString();
        QCOMPARE(got, expected);
        QCOMPARE(shown, expected);
    }

    // "Open Device" on three plates that answer three ways: one line naming
    // each, when the last has answered or the time-out has passed.
    void switchAnswers()
    {
        m_plates[0]->setAnswer(CTestPlate::AnswerAtOnce);
        m_plates[1]->setAnswer(CTestPlate::AnswerReject);
        m_plates[2]->setAnswer(CTestPlate::AnswerNever);
        addPlate(QPointF(100, 100), kPlateA, 1);
        addPlate(QPointF(200, 100), kPlateB, 1);
        addPlate(QPointF(300, 100), kPlateC, 1);
        QElapsedTimer clock;
        clock.start();
        const QString text = reportOf([this] { scene()->sl_prop_elescreenOpen(); });
        QCOMPARE(text, QStringLiteral("Open Device: name plate %1 accepted, name plate %2 refused, name plate %3 did "
                                      "not answer.")
                           .arg(kPlateA, kPlateB, kPlateC));
        // The silent plate had the whole time-out.
        QVERIFY2(clock.elapsed() >= kTimeoutMs - 50, qPrintable(QString::number(clock.elapsed())));
        for (auto& plate : m_plates)
            QCOMPARE(plate->count(CTestPlate::FrameSwitchOn), 1);
    }

    // When every plate has answered, the line comes at once.
    void answeredSwitchReportsAtOnce()
    {
        CETextRevCell::setTimeoutMs(CETextRevCell::kTimeoutMs);
        const auto restore = qScopeGuard([] { CETextRevCell::setTimeoutMs(kTimeoutMs); });
        addPlate(QPointF(100, 100), kPlateA, 1);
        addPlate(QPointF(200, 100), kPlateB, 1);
        QElapsedTimer clock;
        clock.start();
        const QString text = reportOf([this] { scene()->sl_prop_elescreenClose(); });
        QCOMPARE(text, QStringLiteral("Close Device: name plate %1 accepted, name plate %2 accepted.").arg(kPlateA, kPlateB));
        QVERIFY2(clock.elapsed() < CETextRevCell::kTimeoutMs, qPrintable(QString::number(clock.elapsed())));
    }

    // A switch answer is about no cabinet: an upload under way neither
    // advances nor sends again for it.
    void switchAnswerLeavesAnUploadAlone()
    {
        // The upload must still wait for its cabinet when the second switch
        // frame goes out: a slow machine may take longer than the short time
        // the other cases wait between those steps.
        CETextRevCell::setTimeoutMs(3000);
        const auto restore = qScopeGuard([] { CETextRevCell::setTimeoutMs(kTimeoutMs); });
        m_plates[0]->setAnswer(CTestPlate::AnswerNever);
        CEtextPacket packet;
        g_pEtextHost->queuePacket(kPlateA, packet);
        g_pEtextHost->startSending(kPlateA);
        QTRY_COMPARE(m_plates[0]->count(CTestPlate::FrameData), 1);
        // The switch answer closes a switch frame of its own, so its report
        // shows the link has read it; a second switch frame then reaches
        // the plate after anything the answer made the link send.
        QSignalSpy reports(g_pEtextHost, &CEtextHost::si_report);
        g_pEtextHost->sendDisplaySwitch(kPlateA, true);
        QTRY_COMPARE(m_plates[0]->count(CTestPlate::FrameSwitchOn), 1);
        m_plates[0]->sendTo(CTestPlate::reply(0xAC, true), kLink, CEtextHost::kLocalPort);
        auto switchReport = [&reports] {
            for (const QList<QVariant>& r : reports) {
                if (r.first().toString().startsWith(QLatin1String("Open Device")))
                    return r.first().toString();
            }
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!switchReport().isEmpty(), kAnswerWait);
        QCOMPARE(switchReport(), QStringLiteral("Open Device: name plate %1 accepted.").arg(kPlateA));
        g_pEtextHost->sendDisplaySwitch(kPlateA, true);
        QTRY_COMPARE(m_plates[0]->count(CTestPlate::FrameSwitchOn), 2);
        QCOMPARE(m_plates[0]->count(CTestPlate::FrameData), 1);
        QCOMPARE(g_pEtextHost->findCell(kPlateA)->queue().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(g_pEtextHost->findCell(kPlateA)->queue().size(), 0, kAnswerWait);
    }

    void macAnswer_data()
    {
        QTest::addColumn<CTestPlate::Answer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("accepted") << CTestPlate::AnswerAtOnce << "accepted";
        QTest::newRow("refused") << CTestPlate::AnswerReject << "refused";
        QTest::newRow("silent") << CTestPlate::AnswerNever << "did not answer";
    }

    // "Alter" in the network dialog: the plate's answer to its MAC frame.
    void macAnswer()
    {
        QFETCH(CTestPlate::Answer, answer);
        QFETCH(QString, outcome);
        m_plates[0]->setAnswer(answer);
        CArrangeText* plate = addPlate(QPointF(100, 100), kPlateA, 1);
        auto* dialog = new CDlgEtextIP(g_pMainWindow);
        dialog->loadFromSelection();
        dialog->show();
        dialog->macEdit()->setText(QStringLiteral("02:1A:2B:3C:4D:5E"));
        const QString text = reportOf([dialog] { QTest::mouseClick(dialog->alterButton(), Qt::LeftButton); });
        QCOMPARE(text, QStringLiteral("Alter MAC address: name plate %1 %2.").arg(kPlateA, outcome));
        QCOMPARE(m_plates[0]->count(CTestPlate::FrameMac), 1);
        QCOMPARE(plate->m_strMac, QStringLiteral("02:1A:2B:3C:4D:5E"));
        dialog->close();
    }

    // The MAC address goes into the project with its plate and comes back;
    // a file written before the address was kept loads with the default, and
    // takes the address at its next save.
    void macSurvivesSaveAndLoad()
    {
        const QString path = m_dir.path() + QStringLiteral("/plates.db");
        auto loadPlates = [&path] {
            QMap<int, QString> macs;
            CDatabaseProject db(path);
            const QList<CArrangeView*> views = db.loadScenes();
            for (CArrangeView* view : views) {
                db.loadSceneItems(view->arrangeScene());
                for (QGraphicsItem* gi : view->arrangeScene()->items())
                    if (auto* t = dynamic_cast<CArrangeText*>(gi))
                        macs.insert(t->m_nItemId, t->m_strMac);
                delete view;
            }
            return macs;
        };
        {
            // The file as an older program left it: no MAC column.
            CDatabaseProject db(path);
            QVERIFY(db.exec("INSERT INTO CArrangeScene (SCENE_ID, SCENE_Name) VALUES (?, 'p')",
                            {scene()->m_nSceneId}));
            QVERIFY(db.exec("INSERT INTO CArrangeText VALUES (900001, 1, 2, 48, 48, '127.0.0.5', 1, 't', 'Sans', 0, 0, "
                            "9, ?)",
                            {scene()->m_nSceneId}));
            QVERIFY(db.commit());
        }
        QCOMPARE(loadPlates(), (QMap<int, QString>{{900001, QStringLiteral("FF:FF:FF:FF:FF:FF")}}));

        CArrangeText* plate = addPlate(QPointF(100, 100), kPlateA, 2);
        plate->m_strMac = QStringLiteral("02:1A:2B:3C:4D:5E");
        {
            CDatabaseProject db(path);
            plate->save(db.query());
            QVERIFY(db.check(QStringLiteral("plate")));
            QVERIFY(db.commit());
        }
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("macs"));
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            QVERIFY(q.exec(QStringLiteral("SELECT * FROM CArrangeText WHERE TEXT_ID = 900001")));
            QVERIFY(q.next());
            // The new column comes last, after the columns older programs
            // read; the older row has no address in it.
            QCOMPARE(q.record().count(), 14);
            QCOMPARE(q.record().indexOf(QStringLiteral("TEXT_MAC")), 13);
            QVERIFY(q.value(13).isNull());
            QVERIFY(q.exec(QStringLiteral("SELECT TEXT_MAC FROM CArrangeText WHERE TEXT_ID = %1").arg(plate->m_nItemId)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("02:1A:2B:3C:4D:5E"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("macs"));
        QCOMPARE(loadPlates(), (QMap<int, QString>{{900001, QStringLiteral("FF:FF:FF:FF:FF:FF")},
                                                   {plate->m_nItemId, QStringLiteral("02:1A:2B:3C:4D:5E")}}));
    }
};

QTEST_MAIN(TestPlateAnswers)
#include "tst_plateanswers.moc"
