#include "support/KelTestSupport.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CAction_Move.h"
#include "scene/CActionHistory.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "scene/CTaskTab.h"
#include "scene/IActionBase.h"
#include "scene/SceneNotices.h"

#include <QSignalSpy>

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A command that only counts how often it was applied and freed.
struct Counters {
    int redos = 0;
    int undos = 0;
    int deleted = 0;
};

class CountingAction : public IActionBase
{
public:
    CountingAction(Counters* c, const QString& text, int tag)
        : m_c(c)
        , m_tag(tag)
    {
        m_strText = text;
    }
    ~CountingAction() override { ++m_c->deleted; }
    void redo() override { ++m_c->redos; }
    void undo() override { ++m_c->undos; }

    Counters* m_c;
    int m_tag;
};

// The real move command, telling when it is freed.
class ProbeMove : public CAction_Move
{
public:
    ProbeMove(const QMap<QGraphicsItem*, QPointF>& before, const QMap<QGraphicsItem*, QPointF>& after, int* freed)
        : CAction_Move(before, after)
        , m_freed(freed)
    {
    }
    ~ProbeMove() override { ++*m_freed; }
    int* m_freed;
};

int tagAt(const CActionHistory& h, int i)
{
    return static_cast<CountingAction*>(h.actions()[size_t(i)])->m_tag;
}

QList<int> tagsOf(const CActionHistory& h)
{
    QList<int> tags;
    for (int i = 0; i < h.count(); ++i)
        tags << tagAt(h, i);
    return tags;
}

// A step whose undo or redo turns the event loop, as a long one does, in
// which something else then reaches its history: `meddle` runs inside.
class MeddledAction : public CountingAction
{
public:
    MeddledAction(Counters* c, int tag, std::function<void()> meddle)
        : CountingAction(c, QStringLiteral("Long"), tag)
        , m_meddle(std::move(meddle))
    {
    }
    void redo() override
    {
        CountingAction::redo();
        if (m_bOnRedo)
            meddleOnce();
    }
    void undo() override
    {
        CountingAction::undo();
        if (!m_bOnRedo)
            meddleOnce();
    }
    void meddleOnce()
    {
        if (!m_bMeddled) {
            m_bMeddled = true;
            m_meddle();
        }
    }
    bool m_bOnRedo = false;
    bool m_bMeddled = false;
    std::function<void()> m_meddle;
};

// A step that may not run now, and says why.
class RefusingAction : public CountingAction
{
public:
    using CountingAction::CountingAction;
    QString refusal(bool undo) const override
    {
        return undo ? QStringLiteral("Undo the other page first.") : QStringLiteral("Redo the other page first.");
    }
};

// A step whose end takes another step out of its history, as a member step
// takes the member steps bound up with it.
class TakingAction : public CountingAction
{
public:
    TakingAction(Counters* c, int tag, CActionHistory* h, IActionBase* other)
        : CountingAction(c, QStringLiteral("Bound"), tag)
        , m_h(h)
        , m_other(other)
    {
    }
    ~TakingAction() override { m_h->take(m_other); }
    CActionHistory* m_h;
    IActionBase* m_other;
};

}

class TestActionHistory : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        KelTest::initGlobals(m_dir);
    }

    // The history keeps the newest 20 commands and never more.
    void limitsOfTheHistory_data()
    {
        QTest::addColumn<int>("pushes");
        QTest::addColumn<int>("undosBefore");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<int>("expectedDeleted");
        QTest::addColumn<int>("expectedOldestTag");
        QTest::newRow("25 pushes keep the last 20") << 25 << 0 << 20 << 5 << 5;
        QTest::newRow("exactly 20 drop none") << 20 << 0 << 20 << 0 << 0;
        QTest::newRow("21st drops the oldest") << 21 << 0 << 20 << 1 << 1;
    }
    void limitsOfTheHistory()
    {
        QFETCH(int, pushes);
        QFETCH(int, expectedCount);
        QFETCH(int, expectedDeleted);
        QFETCH(int, expectedOldestTag);
        Counters c;
        {
            CActionHistory h;
            for (int i = 0; i < pushes; ++i)
                h.push(new CountingAction(&c, QStringLiteral("Move Item"), i));
            QCOMPARE(h.count(), expectedCount);
            QCOMPARE(h.index(), expectedCount);
            QCOMPARE(c.deleted, expectedDeleted);
            QCOMPARE(tagAt(h, 0), expectedOldestTag);
        }
        // The history frees what it still held.
        QCOMPARE(c.deleted, pushes);
    }

    void twentyFiveMovesGiveTwentyUndos()
    {
        Counters c;
        CActionHistory h;
        for (int i = 0; i < 25; ++i)
            h.push(new CountingAction(&c, QStringLiteral("Move Item"), i));
        for (int i = 0; i < 20; ++i)
            h.undo();
        QCOMPARE(c.undos, 20);
        QCOMPARE(h.index(), 0);
        h.undo(); // the 21st does nothing
        QCOMPARE(c.undos, 20);
        QCOMPARE(h.index(), 0);
        for (int i = 0; i < 25; ++i)
            h.redo();
        QCOMPARE(c.redos, 20);
        QCOMPARE(h.index(), 20);
    }

    void pushAfterUndosDropsTheRedoTail()
    {
        Counters c;
        CActionHistory h;
        for (int i = 0; i < 5; ++i)
            h.push(new CountingAction(&c, QStringLiteral("Move Item"), i));
        h.undo();
        h.undo();
        h.push(new CountingAction(&c, QStringLiteral("Move Item"), 99));
        QCOMPARE(h.count(), 4);
        QCOMPARE(h.index(), 4);
        QCOMPARE(c.deleted, 2);
        QCOMPARE(tagAt(h, 3), 99);
        h.redo();
        QCOMPARE(c.redos, 0);
    }

    void fullHistoryAfterUndosKeepsTheOldest()
    {
        Counters c;
        CActionHistory h;
        for (int i = 0; i < 20; ++i)
            h.push(new CountingAction(&c, QStringLiteral("Move Item"), i));
        for (int i = 0; i < 3; ++i)
            h.undo();
        h.push(new CountingAction(&c, QStringLiteral("Move Item"), 99));
        QCOMPARE(h.count(), 18);
        QCOMPARE(h.index(), 18);
        QCOMPARE(tagAt(h, 0), 0);
        QCOMPARE(tagAt(h, 17), 99);
        QCOMPARE(c.deleted, 3);
    }

    void undoAndRedoTexts()
    {
        Counters c;
        CActionHistory h;
        QStringList undo, redo;
        h.undoTexts(undo);
        h.redoTexts(redo);
        QVERIFY(undo.isEmpty());
        QVERIFY(redo.isEmpty());

        h.push(new CountingAction(&c, QStringLiteral("Move Item"), 0));
        h.push(new CountingAction(&c, QStringLiteral("Set Item FillColor"), 1));
        h.push(new CountingAction(&c, QStringLiteral("Move Item"), 2));
        h.undo();
        h.undoTexts(undo);
        h.redoTexts(redo);
        QCOMPARE(undo, QStringList({"Move Item", "Set Item FillColor"}));
        QCOMPARE(redo, QStringList({"Move Item"}));

        // Redo texts run from the newest down to the next redo.
        h.undo();
        QStringList redo2;
        h.redoTexts(redo2);
        QCOMPARE(redo2, QStringList({"Move Item", "Set Item FillColor"}));
        // The lists are appended to, not replaced.
        QStringList appended = {"x"};
        h.undoTexts(appended);
        QCOMPARE(appended, QStringList({"x", "Move Item"}));
    }

    void clearFreesEverything()
    {
        Counters c;
        CActionHistory h;
        for (int i = 0; i < 4; ++i)
            h.push(new CountingAction(&c, QStringLiteral("Move Item"), i));
        h.undo();
        h.clear();
        QCOMPARE(c.deleted, 4);
        QCOMPARE(h.count(), 0);
        QCOMPARE(h.index(), 0);
        h.undo();
        h.redo();
        QCOMPARE(c.undos, 1);
        QCOMPARE(c.redos, 0);
    }


    // A step taken out of the middle (as the member steps are when the
    // member list is replaced): the steps around it keep their order against
    // the index, the taken step is neither run nor freed, and the page is
    // saved exactly where its content is the saved one, if that can still
    // be reached.
    void takingAStepOut_data()
    {
        QTest::addColumn<int>("pushes");
        QTest::addColumn<int>("savedAt"); // the index when the page was saved
        QTest::addColumn<int>("undos");
        QTest::addColumn<int>("taken"); // -1: a step the history does not hold
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("cleanAt"); // -1: the saved page cannot come back
        QTest::addColumn<QList<int>>("tags");
        QTest::newRow("done before the save") << 4 << 3 << 0 << 1 << 3 << 2 << QList<int>{0, 2, 3};
        QTest::newRow("the saved page's last step") << 3 << 3 << 0 << 2 << 2 << 2 << QList<int>{0, 1};
        QTest::newRow("done after the save") << 4 << 2 << 0 << 3 << 3 << -1 << QList<int>{0, 1, 2};
        QTest::newRow("first step after the save") << 4 << 2 << 1 << 2 << 2 << -1 << QList<int>{0, 1, 3};
        QTest::newRow("undone after the save") << 4 << 2 << 2 << 3 << 2 << 2 << QList<int>{0, 1, 2};
        QTest::newRow("undone, the save had it") << 4 << 4 << 2 << 3 << 2 << -1 << QList<int>{0, 1, 2};
        QTest::newRow("next to redo, saved before it") << 4 << 1 << 2 << 2 << 2 << 1 << QList<int>{0, 1, 3};
        QTest::newRow("not held") << 4 << 2 << 1 << -1 << 3 << 2 << QList<int>{0, 1, 2, 3};
    }

    void takingAStepOut()
    {
        QFETCH(int, pushes);
        QFETCH(int, savedAt);
        QFETCH(int, undos);
        QFETCH(int, taken);
        QFETCH(int, index);
        QFETCH(int, cleanAt);
        QFETCH(QList<int>, tags);
        Counters c;
        CActionHistory h;
        for (int i = 0; i < pushes; ++i) {
            if (i == savedAt)
                h.setClean();
            h.push(new CountingAction(&c, QStringLiteral("Step %1").arg(i), i));
        }
        if (savedAt == pushes)
            h.setClean();
        for (int i = 0; i < undos; ++i)
            h.undo();
        const Counters before = c;
        CountingAction stranger(&c, QStringLiteral("Elsewhere"), 99);
        IActionBase* step = taken < 0 ? &stranger : h.actions()[size_t(taken)];
        std::unique_ptr<IActionBase> out = h.take(step);
        QCOMPARE(out.get(), taken < 0 ? nullptr : step);
        QCOMPARE(c.undos, before.undos);
        QCOMPARE(c.redos, before.redos);
        QCOMPARE(c.deleted, before.deleted);
        QCOMPARE(h.index(), index);
        QList<int> left;
        for (int i = 0; i < h.count(); ++i)
            left << tagAt(h, i);
        QCOMPARE(left, tags);
        // Walked over every place the history can be at, the page is saved
        // at one place only, or at none.
        while (h.canUndo())
            h.undo();
        for (int at = 0;; ++at) {
            QCOMPARE(h.isClean(), at == cleanAt);
            if (!h.canRedo())
                break;
            h.redo();
        }
        out.reset();
        QCOMPARE(c.deleted, before.deleted + (taken < 0 ? 0 : 1));
    }
    // Whatever reaches a history while one of its steps runs (a push, a
    // clear, a take, another undo or redo) waits until the step returns or
    // is refused; the index and the steps are then as if it had come after,
    // and the next undo and redo work.
    void changesWhileAStepRuns_data()
    {
        QTest::addColumn<bool>("onRedo");
        QTest::addColumn<QString>("meddle");
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("freed");
        for (bool onRedo : {false, true}) {
            const char* run = onRedo ? "redo" : "undo";
            // Steps 0, 1 and the long one (2); a step pushed meanwhile is 7.
            QTest::addRow("%s, push", run) << onRedo << "push"
                                           << (onRedo ? QList<int>{0, 1, 2, 7} : QList<int>{0, 1, 7})
                                           << (onRedo ? 4 : 3) << (onRedo ? 0 : 1);
            QTest::addRow("%s, clear", run) << onRedo << "clear" << QList<int>{} << 0 << 3;
            QTest::addRow("%s, take the running step", run) << onRedo << "take running" << QList<int>{0, 1} << 2 << 1;
            QTest::addRow("%s, take another step", run) << onRedo << "take other" << QList<int>{1, 2}
                                                        << (onRedo ? 2 : 1) << 1;
            QTest::addRow("%s, push then take it", run) << onRedo << "take pushed" << QList<int>{0, 1, 2}
                                                        << (onRedo ? 3 : 2) << 1;
            QTest::addRow("%s, undo", run) << onRedo << "undo" << QList<int>{0, 1, 2} << (onRedo ? 3 : 2) << 0;
            QTest::addRow("%s, redo", run) << onRedo << "redo" << QList<int>{0, 1, 2} << (onRedo ? 3 : 2) << 0;
        }
    }

    void changesWhileAStepRuns()
    {
        QFETCH(bool, onRedo);
        QFETCH(QString, meddle);
        QFETCH(QList<int>, tags);
        QFETCH(int, index);
        QFETCH(int, freed);
        Counters c;
        CActionHistory h;
        h.push(new CountingAction(&c, QStringLiteral("Step 0"), 0));
        h.push(new CountingAction(&c, QStringLiteral("Step 1"), 1));
        bool runningSeen = false;
        bool handedBack = false;
        MeddledAction* longStep = nullptr;
        longStep = new MeddledAction(&c, 2, [&] {
            runningSeen = h.running() == longStep;
            if (meddle == "push") {
                h.push(new CountingAction(&c, QStringLiteral("Pushed"), 7));
            } else if (meddle == "clear") {
                h.clear();
            } else if (meddle == "take running") {
                std::unique_ptr<IActionBase> out = h.take(longStep);
                handedBack = out != nullptr;
                (void)out.release();
            } else if (meddle == "take other") {
                std::unique_ptr<IActionBase> out = h.take(h.actions()[0]);
                handedBack = out != nullptr;
                (void)out.release();
            } else if (meddle == "take pushed") {
                auto* pushed = new CountingAction(&c, QStringLiteral("Pushed"), 7);
                h.push(pushed);
                std::unique_ptr<IActionBase> out = h.take(pushed);
                handedBack = out.get() == pushed;
            } else if (meddle == "undo") {
                h.undo();
            } else if (meddle == "redo") {
                h.redo();
            }
            QCOMPARE(h.count(), 3);
        });
        h.push(longStep);
        longStep->m_bOnRedo = onRedo;
        if (onRedo)
            h.undo();
        const Counters before = c;
        if (onRedo)
            h.redo();
        else
            h.undo();
        QVERIFY(runningSeen);
        QCOMPARE(h.running(), nullptr);
        QCOMPARE(h.heldCount(), 0);
        QCOMPARE(tagsOf(h), tags);
        QCOMPARE(h.index(), index);
        // Only the long step ran; the other steps neither ran nor went twice.
        QCOMPARE(c.undos + c.redos, before.undos + before.redos + 1);
        QCOMPARE(c.deleted - before.deleted, freed);
        QCOMPARE(handedBack, meddle == "take pushed");
        // The next undo and redo run the steps the index names.
        if (h.canUndo()) {
            const int undos = c.undos;
            h.undo();
            QCOMPARE(h.index(), index - 1);
            QCOMPARE(c.undos, undos + 1);
            h.redo();
            QCOMPARE(h.index(), index);
        }
    }

    // A step that may not run now is not run: the index stays and the
    // status line says why.
    void aStepMayRefuseToRun()
    {
        Counters c;
        CActionHistory h;
        h.push(new RefusingAction(&c, QStringLiteral("Bound"), 0));
        QSignalSpy told(SceneNotices::instance(), &SceneNotices::operatorNotice);
        h.undo();
        QCOMPARE(h.index(), 1);
        QCOMPARE(c.undos, 0);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("Undo the other page first."));
        h.push(new CountingAction(&c, QStringLiteral("Free"), 1));
        h.undo();
        QCOMPARE(h.index(), 1);
        QCOMPARE(c.undos, 1);
        // The step that ran says so; the refused one below only says why.
        QCOMPARE(told.count(), 2);
        QVERIFY(told.at(1).at(0).toString().startsWith(QStringLiteral("Undone on page ")));
        h.undo();
        QCOMPARE(h.index(), 1);
        QCOMPARE(told.count(), 3);
        QCOMPARE(told.at(2).at(0).toString(), QStringLiteral("Undo the other page first."));
    }

    // A step whose end takes another step of the same history out: a clear,
    // a push that drops the redo tail and a push that drops the oldest step
    // free every step once.
    void aStepsEndMayTakeAnotherStep_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("clear") << "clear";
        QTest::newRow("redo tail") << "redo tail";
        QTest::newRow("oldest") << "oldest";
    }

    void aStepsEndMayTakeAnotherStep()
    {
        QFETCH(QString, how);
        Counters c;
        {
            CActionHistory h;
            if (how == "oldest") {
                // The oldest takes the one after it along.
                auto* second = new CountingAction(&c, QStringLiteral("Second"), 1);
                h.push(new TakingAction(&c, 0, &h, second));
                h.push(second);
                for (int i = 2; i < CActionHistory::kMaxActions; ++i)
                    h.push(new CountingAction(&c, QStringLiteral("Step"), i));
                h.push(new CountingAction(&c, QStringLiteral("Newest"), 99));
                QCOMPARE(c.deleted, 2);
                QCOMPARE(h.count(), CActionHistory::kMaxActions - 1);
                QCOMPARE(h.index(), h.count());
                QCOMPARE(tagAt(h, 0), 2);
            } else {
                auto* first = new CountingAction(&c, QStringLiteral("First"), 0);
                h.push(first);
                h.push(new CountingAction(&c, QStringLiteral("Kept"), 1));
                h.push(new TakingAction(&c, 2, &h, first));
                if (how == "clear") {
                    h.clear();
                    QCOMPARE(c.deleted, 3);
                    QCOMPARE(h.count(), 0);
                } else {
                    h.undo();
                    h.push(new CountingAction(&c, QStringLiteral("New"), 3));
                    QCOMPARE(c.deleted, 2);
                    QCOMPARE(tagsOf(h), (QList<int>{1, 3}));
                    QCOMPARE(h.index(), 2);
                }
            }
        }
        QCOMPARE(c.deleted, how == "oldest" ? CActionHistory::kMaxActions + 1 : how == "clear" ? 3 : 4);
    }

    // A move of three items records itself on the current scene; undo puts
    // each item back and keeps the selection, redo moves them again.
    void moveCommandOnTheCurrentScene()
    {
        MainWindow window;
        g_pMainWindow = &window;
        CArrangeView* view = window.sceneTabWidget()->addScene(QStringLiteral("s"));
        CArrangeScene* scene = view->arrangeScene();
        QCOMPARE(currentScene(), scene);

        QList<CArrangeSeat*> seats;
        QMap<QGraphicsItem*, QPointF> oldPos, newPos;
        for (int i = 0; i < 3; ++i) {
            CArrangeSeat* s = scene->addSeat(QPointF(100 + 60 * i, 100));
            seats.append(s);
            oldPos[s] = s->pos();
            s->setPos(s->pos() + QPointF(5, 7 * i));
            newPos[s] = s->pos();
        }
        seats[1]->setSelected(true);

        auto* move = new CAction_Move(oldPos, newPos);
        QCOMPARE(move->m_strText, QStringLiteral("Move Item"));
        QCOMPARE(scene->m_history.count(), 1);
        QCOMPARE(scene->m_history.actions()[0], move);

        scene->m_history.undo();
        for (CArrangeSeat* s : seats)
            QCOMPARE(s->pos(), oldPos[s]);
        QCOMPARE(scene->selectedItems(), QList<QGraphicsItem*>{seats[1]});
        scene->m_history.redo();
        for (CArrangeSeat* s : seats)
            QCOMPARE(s->pos(), newPos[s]);

        // Twenty-five moves through the real command keep twenty.
        for (int i = 0; i < 25; ++i)
            new CAction_Move(oldPos, newPos);
        QCOMPARE(scene->m_history.count(), 20);
        g_pMainWindow = nullptr;
    }

    void moveWithoutCurrentSceneIsNotRecorded()
    {
        QVERIFY(!g_pMainWindow);
        CArrangeView view;
        CArrangeSeat* seat = view.arrangeScene()->addSeat(QPointF(10, 10));
        QMap<QGraphicsItem*, QPointF> a{{seat, QPointF(0, 0)}}, b{{seat, QPointF(1, 1)}};
        int freed = 0;
        new ProbeMove(a, b, &freed);
        QCOMPARE(view.arrangeScene()->m_history.count(), 0);
        // The orphan is freed once control returns to the event loop, not
        // while the constructor that recorded it may still be running.
        QCOMPARE(freed, 0);
        QTRY_COMPARE(freed, 1);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestActionHistory)
#include "tst_actionhistory.moc"
