// Layout commands on a full hall: 3999 selected seats on one shown page.
//
//   bench_layoutcmds           (all benchmarks)
//
// Each benchmark numbers, left-aligns or arcs the seats, then undoes and
// redoes the step, and prints the median time of each part over a few
// rounds after one round of warm-up: the command alone, and the command with
// the repaint that follows it in the event loop. What a command needs before
// the operator gives it (the numbering dialog) is made outside the timing.

#include "support/ViewDriver.h"

#include "app/Globals.h"
#include "app/MainWindow.h"
#include "scene/CArrangeScene.h"
#include "scene/CArrangeSeat.h"
#include "scene/CArrangeView.h"
#include "tools/CCentralWidget.h"
#include "tools/CDlgSeatSort.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QSpinBox>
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

struct Timing
{
    double alone = 0;      // ms
    double withPaint = 0;  // ms
};

Timing timeStep(const std::function<void()>& step)
{
    QElapsedTimer t;
    t.start();
    step();
    Timing out;
    out.alone = t.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    out.withPaint = t.nsecsElapsed() / 1e6;
    return out;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

class BenchLayoutCommands : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<EditingWindow> m_win;
    QList<CArrangeSeat*> m_seats;

    CArrangeScene* scene() const { return m_win->scene(); }
    CCentralWidget* central() const { return m_win->window()->centralArea(); }

    // Runs command, undo, redo and a final undo (back to the start) once
    // to warm up and then kRounds times, and prints the medians. `prepare`
    // runs untimed before each command and returns it.
    void measure(const char* name, const std::function<std::function<void()>()>& prepare)
    {
        QList<double> cmd, cmdPaint, undo, undoPaint, redo, redoPaint;
        for (int r = -1; r < kRounds; ++r) {
            const std::function<void()> command = prepare();
            QApplication::processEvents();
            const Timing c = timeStep(command);
            const Timing u = timeStep([this] { scene()->m_history.undo(); });
            const Timing d = timeStep([this] { scene()->m_history.redo(); });
            scene()->m_history.undo();
            QApplication::processEvents();
            if (r < 0)
                continue;
            cmd.append(c.alone);
            cmdPaint.append(c.withPaint);
            undo.append(u.alone);
            undoPaint.append(u.withPaint);
            redo.append(d.alone);
            redoPaint.append(d.withPaint);
        }
        qInfo("%s on %d selected seats in a shown %dx%d view, median of %d rounds:", name, kSeats,
              m_win->view()->width(), m_win->view()->height(), kRounds);
        qInfo("  command %.1f ms (%.1f ms with repaint), undo %.1f ms (%.1f ms), redo %.1f ms (%.1f ms)",
              median(cmd), median(cmdPaint), median(undo), median(undoPaint), median(redo), median(redoPaint));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_win = std::make_unique<EditingWindow>(m_dir);
        resetEditingState();
        for (int i = 0; i < kSeats; ++i) {
            CArrangeSeat* seat = scene()->addSeat(QPointF());
            // Rows slightly uneven, so the alignment really moves the seats.
            seat->setPos((i % kColumns) * kPitch + (i / kColumns) % 3, (i / kColumns) * kPitch);
            seat->setSelected(true);
            m_seats.append(seat);
        }
        QCOMPARE(int(scene()->selectedItems().size()), kSeats);
        QApplication::processEvents();
    }

    void cleanupTestCase() { m_win.reset(); }

    void seatSort()
    {
        // The dialog closes itself on OK; one left over is deleted before
        // the next is made, so none is kept.
        QPointer<CDlgSeatSort> dlg;
        measure("seat sort, left to right from 1", [this, &dlg] {
            delete dlg.data();
            dlg = new CDlgSeatSort(m_win->window());
            dlg->m_pOrderBox->setCurrentIndex(CDlgSeatSort::FromLeftToRight);
            dlg->m_pStartBox->setValue(1);
            return [&dlg] { dlg->sl_ok(); };
        });
        delete dlg.data();
        QCOMPARE(m_seats.first()->m_nSeatId, 0);
        QCOMPARE(m_win->window()->findChildren<CDlgSeatSort*>().size(), 0);
    }

    void leftAlignment()
    {
        measure("left alignment", [this] { return [this] { central()->sl_leftAlign(); }; });
    }

    void arc()
    {
        measure("horizontal arc, half circle",
                [this] { return [this] { central()->sl_hRadian(true, 3.1415926); }; });
    }
};

QTEST_MAIN(BenchLayoutCommands)
#include "bench_layoutcmds.moc"
