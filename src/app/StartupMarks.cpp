#include "app/StartupMarks.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void writeLine(const char* moment, qint64 value)
{
    std::printf("kel-mark %s %lld\n", moment, static_cast<long long>(value));
    std::fflush(stdout);
}

void writeMark(const char* moment)
{
    writeLine(moment, monotonicNs());
}

// The longest turn of the event loop from the first paint until the program
// answers: a zero timer notes every turn, those of nested loops included.
class TurnWatch
{
public:
    void start()
    {
        m_last = monotonicNs();
        QObject::connect(&m_turns, &QTimer::timeout, [this] {
            const qint64 now = monotonicNs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_turns.start(0);
    }

    qint64 stop()
    {
        if (!m_turns.isActive())
            return 0;
        m_turns.stop();
        return std::max(m_longest, monotonicNs() - m_last);
    }

private:
    QTimer m_turns;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

TurnWatch& turnWatch()
{
    static TurnWatch watch;
    return watch;
}

class PaintMark : public QObject
{
public:
    explicit PaintMark(QWidget* page)
        : QObject(page)
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event comes before the widget paints; the line comes
            // once the whole window has been painted and shown.
            QTimer::singleShot(0, [] {
                writeMark("painted");
                turnWatch().start();
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

namespace StartupMarks {

bool wanted()
{
    static const bool marks = qEnvironmentVariableIsSet("KEL_STARTUP_MARKS");
    return marks;
}

void watchFirstPaint(QWidget* page)
{
    if (wanted() && page)
        new PaintMark(page);
}

void answering()
{
    if (wanted())
        QTimer::singleShot(0, [] {
            writeLine("longest-turn", turnWatch().stop());
            writeMark("answering");
        });
}

}
