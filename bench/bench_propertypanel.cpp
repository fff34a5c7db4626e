// The property panel on a full hall: 3999 selected seats on one shown page.
//
//   bench_propertypanel
//
// Prints the median time of a refill of the panel from the selection, of a
// "Left" edit applied to every selected seat, and of its undo and redo.

#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "platform/propertybrowser/QtPropertyManagers.h"
#include "properties/CPropertyList_General.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace KelTest;

namespace {

constexpr int kSeats = 3999;
constexpr int kColumns = 80;
constexpr double kPitch = 60.0;
constexpr int kRounds = 5;

double timeMs(const std::function<void()>& step)
{
    QElapsedTimer t;
    t.start();
    step();
    return t.nsecsElapsed() / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

class BenchPropertyPanel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;

    CArrangeScene* scene() const { return m_win->scene(); }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<EditingWindow>(m_dir);
        resetEditingState();
        for (int i = 0; i < kSeats; ++i) {
            CArrangeSeat* seat = scene()->addSeat(QPointF());
            seat->setPos((i % kColumns) * kPitch + 10, (i / kColumns) * kPitch);
            seat->setSelected(true);
        }
        QCOMPARE(int(scene()->selectedItems().size()), kSeats);
        QApplication::processEvents();
    }

    void cleanupTestCase() { m_win.reset(); }

    void leftOnAllSeats()
    {
        CPropertyList_General* panel = CPropertyList_General::instance();
        QVERIFY(panel);
        QList<double> refill, edit, undo, redo;
        for (int r = 0; r < kRounds; ++r) {
            refill.append(timeMs([this] { m_win->view()->updatePropertyPanel(); }));
            QtProperty* left = panel->row(CPropertyList_General::RowLeft);
            const int before = scene()->m_history.index();
            // As the spin box gives it: one value, applied to every seat.
            edit.append(timeMs([&] { panel->intManager()->setValue(left, 500 + r); }));
            QCOMPARE(scene()->m_history.index(), before + 1);
            undo.append(timeMs([this] { scene()->m_history.undo(); }));
            redo.append(timeMs([this] { scene()->m_history.redo(); }));
            scene()->m_history.undo();
            QApplication::processEvents();
        }
        qInfo("Property panel on %d selected seats, median of %d rounds:", kSeats, kRounds);
        qInfo("  refill %.1f ms, \"Left\" on all %.1f ms, undo %.1f ms, redo %.1f ms", median(refill), median(edit),
              median(undo), median(redo));
    }
};

QTEST_MAIN(BenchPropertyPanel)
#include "bench_propertypanel.moc"
